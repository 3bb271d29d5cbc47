/*
 * Maps key paths and typed values to folders and files. ResolveKey turns a path into a list of raw
 * names, FolderOf encodes them into a folder under root_, and ValueFile adds the file of one
 * value. The public reads and writes go through ReadTyped and WriteTyped and need a key opened by
 * OpenKey first. Failures come back as false or nullopt.
 */
#include "platform/registry.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/registry_names.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kIntegerType = "integer";
constexpr std::string_view kStringType = "string";
// Encode escapes a dot, so a value's file can never have the same name as a subkey's folder.
constexpr std::string_view kValueSuffix = ".val";
// Room for the type line on top of the largest value.
constexpr std::size_t kTypeLineBytes = 16;

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  // The entry lies in storage owned by the C library; the folder is copied into the returned path
  // at once.
  const passwd* entry = ::getpwuid(::getuid());
  if (entry && entry->pw_dir && entry->pw_dir[0] == '/') return entry->pw_dir;
  return {};
}

// The value after the type line; nullopt when the type line is missing or names another type.
std::optional<std::string_view> PayloadOf(std::string_view content, std::string_view type) {
  const std::size_t end = content.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view tag = content.substr(0, end);
  // A type line that ends in CR LF is accepted too.
  if (!tag.empty() && tag.back() == '\r') tag.remove_suffix(1);
  if (tag != type) return std::nullopt;
  return content.substr(end + 1);
}

// Drops trailing blanks and line ends, such as the newline WriteInteger adds; a leading blank or
// plus sign is still refused.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                           text.back() == '\t')) {
    text.remove_suffix(1);
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must take up the whole text, so "12x" is refused and not read as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Parsing in 64 bits lets 2147483648 be seen as out of range here and not wrap.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

Registry::Registry() : root_(DefaultRoot()) {}

Registry::Registry(fs::path root) : root_(std::move(root)) {}

fs::path Registry::DefaultRoot() {
  // Only an absolute XDG_CONFIG_HOME counts; a relative one is ignored as the XDG rules say.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path base;
  if (config && config[0] == '/') {
    base = config;
  } else {
    const fs::path home = HomeFolder();
    // An empty root makes FolderOf fail, so without a home folder the store opens no key.
    if (home.empty()) return {};
    base = home / ".config";
  }
  return base / "vantrel" / "registry";
}

std::optional<std::vector<std::string>> Registry::ResolveKey(std::string_view path) const {
  std::vector<std::string> key;
  // With A\B open, "C" gives A, B, C and "\C" gives just C. There is no way up: ".." is taken as
  // an ordinary name.
  if (!path.starts_with('\\') && open_key_) key = *open_key_;
  while (!path.empty()) {
    const std::size_t cut = path.find('\\');
    const std::string_view part = path.substr(0, cut);
    if (!part.empty()) {
      // Encoded only to check that the name can be stored; the list keeps the raw bytes, which
      // FolderOf encodes again.
      if (!registry_names::Encode(part)) return std::nullopt;
      key.emplace_back(part);
    }
    if (cut == std::string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
  return key;
}

std::optional<fs::path> Registry::FolderOf(const std::vector<std::string>& key) const {
  if (root_.empty()) return std::nullopt;
  fs::path folder = root_;
  for (const std::string& part : key) {
    const std::optional<std::string> file_name = registry_names::Encode(part);
    if (!file_name) return std::nullopt;
    folder /= *file_name;
  }
  return folder;
}

bool Registry::OpenKey(std::string_view path, bool create) {
  const auto key = ResolveKey(path);
  if (!key) return false;
  const auto folder = FolderOf(*key);
  if (!folder) return false;
  std::error_code error;
  // An error here is not looked at, because the folder test that follows decides. A failed call
  // leaves the key opened before still open.
  if (create) fs::create_directories(*folder, error);
  if (!fs::is_directory(*folder, error)) return false;
  open_key_ = *key;
  return true;
}

void Registry::CloseKey() { open_key_.reset(); }

bool Registry::KeyExists(std::string_view path) const {
  const auto key = ResolveKey(path);
  if (!key) return false;
  const auto folder = FolderOf(*key);
  std::error_code error;
  return folder && fs::is_directory(*folder, error);
}

bool Registry::DeleteKey(std::string_view path) {
  // A path that names no key at all never stands for the open key (nor the root) here.
  if (path.find_first_not_of('\\') == std::string_view::npos) return false;
  const auto key = ResolveKey(path);
  if (!key || key->empty()) return false;
  const auto folder = FolderOf(*key);
  std::error_code error;
  // The link itself is examined, so a key folder that is a symbolic link is not deleted, although
  // OpenKey would follow it.
  if (!folder || !fs::is_directory(fs::symlink_status(*folder, error))) return false;
  fs::remove_all(*folder, error);
  // A removal that fails part way may already have taken some contents; the open key stays open
  // then.
  if (error) return false;
  // The size test must come first, as std::equal reads key->size() parts of the open key. Whole
  // parts are compared: deleting A\B closes A\B\C but not A\BC.
  if (open_key_ && open_key_->size() >= key->size() &&
      std::equal(key->begin(), key->end(), open_key_->begin())) {
    CloseKey();
  }
  return true;
}

bool Registry::HasSubKeys() const {
  if (!open_key_) return false;
  const auto folder = FolderOf(*open_key_);
  if (!folder) return false;
  std::error_code error;
  for (fs::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
    // Kept apart from error, so an entry whose kind cannot be read is skipped without ending the
    // scan.
    std::error_code kind_error;
    if (it->is_directory(kind_error) && registry_names::Decode(it->path().filename().string())) {
      return true;
    }
  }
  return false;
}

std::optional<fs::path> Registry::ValueFile(std::string_view name) const {
  if (!open_key_) return std::nullopt;
  const auto folder = FolderOf(*open_key_);
  const std::optional<std::string> file_name = registry_names::Encode(name);
  if (!folder || !file_name) return std::nullopt;
  // The suffix comes on top of Encode's limit, so a file name can reach 240 + 4 = 244 bytes.
  return *folder / (*file_name + std::string(kValueSuffix));
}

std::optional<std::string> Registry::ReadTyped(std::string_view name, std::string_view type) const {
  const auto file = ValueFile(name);
  if (!file) return std::nullopt;
  // The extra 16 bytes cover "string" and its newline, 7 bytes, so a string of exactly
  // kMaxValueBytes still fits.
  FileReadResult read = ReadWholeFile(*file, kMaxValueBytes + kTypeLineBytes);
  if (read.status != FileReadStatus::kOk) return std::nullopt;
  const auto payload = PayloadOf(read.bytes, type);
  if (!payload) return std::nullopt;
  // Copied because the payload is a view into read.bytes, which ends with this call.
  return std::string(*payload);
}

bool Registry::WriteTyped(std::string_view name, std::string_view type, std::string_view payload) {
  const auto file = ValueFile(name);
  if (!file) return false;
  std::string content(type);
  content += '\n';
  content += payload;
  return ReplaceFileAtomically(*file, content);
}

std::optional<std::int32_t> Registry::ReadInteger(std::string_view name) const {
  const auto payload = ReadTyped(name, kIntegerType);
  if (!payload) return std::nullopt;
  return ParseInteger(*payload);
}

std::optional<bool> Registry::ReadBool(std::string_view name) const {
  const auto value = ReadInteger(name);
  if (!value) return std::nullopt;
  return *value != 0;
}

std::optional<std::string> Registry::ReadString(std::string_view name) const {
  // Nothing is trimmed, so line ends at the end of a string survive a write and a read.
  return ReadTyped(name, kStringType);
}

bool Registry::WriteInteger(std::string_view name, std::int32_t value) {
  return WriteTyped(name, kIntegerType, std::to_string(value) + "\n");
}

bool Registry::WriteBool(std::string_view name, bool value) { return WriteInteger(name, value ? 1 : 0); }

bool Registry::WriteString(std::string_view name, std::string_view value) {
  // Measured without the type line, to match the limit in ReadTyped.
  if (value.size() > kMaxValueBytes) return false;
  return WriteTyped(name, kStringType, value);
}

}  // namespace platform
