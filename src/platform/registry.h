#pragma once
// The current user's option store, a file-backed stand-in for the system registry. A key path such
// as "\Software\MOLTE\Tarn" is a folder under $XDG_CONFIG_HOME/vantrel/registry (~/.config when
// XDG_CONFIG_HOME is not set); each value is one small text file in its key's folder.
//
// One file per value, not one per key: a write replaces a single file atomically (temporary file,
// then rename) without reading or rewriting the key's other values, a damaged file costs only its
// own value, and deleting a value is removing a file.
//
// A value file holds a type line, "integer" or "string", then the value: a decimal 32-bit number,
// or the string's bytes as they are up to the end of the file. Booleans are integers 0 and 1 and
// read as true when non-zero, as the option code expects of the registry. Key and value names are
// byte strings (Shift-JIS from the game), matched byte for byte, and stored under escaped file
// names (registry_names.h), so no name can reach outside the store.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Registry {
 public:
  // A value file larger than this reads as absent, and a longer string is not written.
  static constexpr std::size_t kMaxValueBytes = 64 * 1024;

  Registry();                                     // the current user's store
  explicit Registry(std::filesystem::path root);  // a store in a folder of the caller's choice

  // $XDG_CONFIG_HOME/vantrel/registry; empty when no configuration folder can be found.
  static std::filesystem::path DefaultRoot();

  // Key paths are split at '\'; one that starts with '\' counts from the store's root, any other
  // from the open key (or the root when none is open). Empty parts are skipped.
  bool OpenKey(std::string_view path, bool create);
  void CloseKey();
  bool KeyExists(std::string_view path) const;
  // Deletes the key with its values and subkeys; the root itself is never deleted. Closes the open
  // key when it was the deleted key or lay inside it.
  bool DeleteKey(std::string_view path);
  bool HasSubKeys() const;  // of the open key

  // Values of the open key. A value that is missing, of another type or unreadable is nullopt.
  std::optional<std::int32_t> ReadInteger(std::string_view name) const;
  std::optional<bool> ReadBool(std::string_view name) const;
  std::optional<std::string> ReadString(std::string_view name) const;
  bool WriteInteger(std::string_view name, std::int32_t value);
  bool WriteBool(std::string_view name, bool value);
  bool WriteString(std::string_view name, std::string_view value);

 private:
  // Key path → names of the key's parts from the root; nullopt when a name cannot be stored.
  std::optional<std::vector<std::string>> ResolveKey(std::string_view path) const;
  std::optional<std::filesystem::path> FolderOf(const std::vector<std::string>& key) const;
  std::optional<std::filesystem::path> ValueFile(std::string_view name) const;
  std::optional<std::string> ReadTyped(std::string_view name, std::string_view type) const;
  bool WriteTyped(std::string_view name, std::string_view type, std::string_view payload);

  std::filesystem::path root_;
  std::optional<std::vector<std::string>> open_key_;
};

}  // namespace platform
