#pragma once
// The game's help file: topics looked up by the context number a screen sets. The file is UTF-8
// text in the layout described in docs/help-format.md; topics come back as Shift-JIS (CP932) text
// like all game text. A file that is missing, empty, cut short or garbled, and a context the file
// lacks, give a message for the player instead of a topic.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HelpTopic {
  int context = 0;
  std::string title;                    // CP932
  std::vector<std::string> paragraphs;  // CP932, one string a paragraph, no line breaks
};

struct HelpFile {
  std::vector<HelpTopic> topics;  // in the order of the file
  std::string error;              // CP932 message for the player; empty when the file loaded
  bool ok() const { return error.empty(); }
};

struct HelpLookup {
  const HelpTopic* topic = nullptr;  // points into the HelpFile searched
  std::string error;                 // CP932 message when there is no topic
};

inline constexpr std::size_t kMaxHelpFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxHelpLineBytes = 4096;
inline constexpr std::size_t kMaxHelpTitleBytes = 80;  // in CP932
inline constexpr int kMaxHelpContext = 99999;

// Loads the file; the messages name it by its file name.
HelpFile LoadHelpFile(const std::filesystem::path& path);
// Parses the text of a help file; `file_name` (UTF-8) is what the messages call it.
HelpFile ParseHelpFile(std::string_view text, std::string_view file_name);

HelpLookup FindTopic(const HelpFile& file, int context);

}  // namespace platform
