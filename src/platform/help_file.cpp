/*
 * Reads a help file, checks it strictly line by line and builds its topics in CP932. LoadHelpFile
 * turns a failed read into a message or passes the bytes to ParseHelpFile, which runs a HelpParser
 * once over them. The parser expects the signature, then topics that each have a title and at
 * least one paragraph, then the end directive. The first fault ends the parse with a result that
 * holds only an error. FindTopic searches a loaded result and passes on its error if loading
 * failed.
 */
#include "platform/help_file.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <set>

#include "platform/cp932.h"
#include "platform/file_read.h"

namespace platform {
namespace {

constexpr std::string_view kSignature = "KORVA-HELP 1";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kTopicDirective = "@topic";
constexpr std::string_view kTitleDirective = "@title";
constexpr std::string_view kEndDirective = "@end";

// The player's messages. Each takes the file's name (CP932) in front.
std::string Message(std::string_view cp932_name, std::string_view what) {
  // Nothing is put between the name and `what`, so each text passed in brings its own leading
  // space.
  return "ヘルプファイル " + std::string(cp932_name) + std::string(what);
}

// Length of the well-formed UTF-8 character at the start of `text`; 0 when it is not one (cut off,
// overlong, a surrogate, beyond U+10FFFF, or a control character other than the tab).
std::size_t Utf8CharLength(std::string_view text) {
  // The text must not be empty; IsCleanUtf8 makes sure of that before each call.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return (lead >= 0x20 && lead != 0x7F) || lead == '\t' ? 1 : 0;
  std::size_t length = 0;
  std::uint32_t code = 0;
  // The lead bytes C0 and C1 could only start overlong forms, so they are left out here and the
  // overlong test below needs to cover just three and four bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which reads up to `length` bytes without checking again.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each further byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (next & 0x3F);
  }
  // E0 80 AF decodes to 0x2F, which fits in one byte, so it is refused as overlong.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF || (code >= 0x80 && code < 0xA0)) return 0;
  return length;
}

bool IsCleanUtf8(std::string_view line) {
  while (!line.empty()) {
    const std::size_t length = Utf8CharLength(line);
    if (length == 0) return false;
    line.remove_prefix(length);
  }
  return true;
}

std::string_view TrimEnd(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// The argument of "@word argument" when `line` is that directive; nullopt otherwise.
std::optional<std::string_view> DirectiveArgument(std::string_view line, std::string_view word) {
  // The word has to end at a blank or at the end of the line. "@topics 5" is not "@topic", while
  // "@topic" alone gives an empty argument, which the caller must judge.
  if (!line.starts_with(word)) return std::nullopt;
  std::string_view rest = line.substr(word.size());
  if (rest.empty()) return rest;
  if (rest.front() != ' ' && rest.front() != '\t') return std::nullopt;
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  return rest;
}

// Accepts 1 to kMaxHelpContext in plain digits. "0" and "007" fail on the leading zero, "12a"
// because the number stops before the end, and "100000" on the limit.
std::optional<int> ParseContext(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.front() == '-' || text.front() == '0' || error != std::errc() ||
      end != text.data() + text.size() || value > kMaxHelpContext) {
    return std::nullopt;
  }
  return value;
}

// Reads the lines of a help file one by one, keeping the line number for messages.
class HelpParser {
 public:
  // The text is only viewed, so the caller's bytes must outlive the parser; the topics own their
  // strings.
  HelpParser(std::string_view text, std::string_view file_name)
      : text_(text), name_(cp932::FromUtf8(file_name)) {}

  // Good for one call, since it uses up text_ and moves file_ out.
  HelpFile Run() {
    if (text_.starts_with(kUtf8Bom)) text_.remove_prefix(kUtf8Bom.size());
    bool signed_file = false;
    bool ended = false;
    bool expect_title = false;
    bool in_paragraph = false;
    std::set<int> seen;
    std::string_view line;
    while (NextLine(line)) {
      // Checked before comments are skipped, so a comment with a bad byte or too many bytes also
      // fails the file.
      if (line.size() > kMaxHelpLineBytes || !IsCleanUtf8(line)) {
        // A last line broken off in the middle of a character is a file cut short.
        return last_line_open_ ? Fail(" は途中で切れています。") : Garbled();
      }
      line = TrimEnd(line);
      // A comment leaves in_paragraph alone, so a paragraph goes on across it; a blank line ends
      // the paragraph. Only a '#' in the first column counts.
      if (line.starts_with('#')) continue;
      if (line.empty()) {
        in_paragraph = false;
        continue;
      }
      // The first line that is neither blank nor a comment must be exactly the signature, apart
      // from blanks at its end.
      if (!signed_file) {
        if (line != kSignature) return Fail(" は、このゲームのヘルプファイルではありません。");
        signed_file = true;
        continue;
      }
      if (ended) return Garbled();
      if (expect_title) {
        const auto title = DirectiveArgument(line, kTitleDirective);
        if (!title || title->empty()) return Garbled();
        std::string converted = cp932::FromUtf8(*title);
        // Measured after conversion because the limit is in CP932 bytes: 80 bytes hold 40 two-byte
        // characters.
        if (converted.size() > kMaxHelpTitleBytes) return Garbled();
        file_.topics.back().title = std::move(converted);
        expect_title = false;
        continue;
      }
      if (const auto number = DirectiveArgument(line, kTopicDirective)) {
        const std::optional<int> context = ParseContext(*number);
        // Refuses a bad number, a number used before, and a new topic while the previous one has
        // no paragraph.
        if (!context || !seen.insert(*context).second || !LastTopicComplete()) return Garbled();
        file_.topics.push_back(HelpTopic{*context, {}, {}});
        expect_title = true;
        in_paragraph = false;
        continue;
      }
      if (const auto rest = DirectiveArgument(line, kEndDirective)) {
        // With no topics at all LastTopicComplete is true, so a signature followed by "@end"
        // passes here and gets the message about missing topics after the loop.
        if (!rest->empty() || !LastTopicComplete()) return Garbled();
        ended = true;
        continue;
      }
      // Any other line is text; a line that starts with '@' is a directive this file does not know.
      if (line.starts_with('@') || file_.topics.empty()) return Garbled();
      std::vector<std::string>& paragraphs = file_.topics.back().paragraphs;
      if (!in_paragraph) paragraphs.emplace_back();
      // Lines of one paragraph are joined with nothing between them: "ABC" and "DEF" become
      // "ABCDEF".
      paragraphs.back() += cp932::FromUtf8(line);
      in_paragraph = true;
    }
    // The order picks the message: a file of blanks and comments is empty, and one without "@end"
    // counts as cut short whatever topics it has.
    if (!signed_file) return Fail(" は空です。");
    if (!ended) return Fail(" は途中で切れています。");
    if (file_.topics.empty()) return Fail(" には項目がありません。");
    return std::move(file_);
  }

 private:
  bool NextLine(std::string_view& line) {
    if (text_.empty()) return false;
    const std::size_t end = text_.find('\n');
    line = text_.substr(0, end);
    // "a\n" gives one closed line and no empty one after it; "a" gives one open line.
    last_line_open_ = end == std::string_view::npos;
    text_.remove_prefix(last_line_open_ ? text_.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Blank and comment lines count too, so the number in a message matches the file, starting at
    // 1.
    ++line_number_;
    return true;
  }

  bool LastTopicComplete() const {
    return file_.topics.empty() || !file_.topics.back().paragraphs.empty();
  }

  HelpFile Fail(std::string_view what) {
    // A fresh result, so topics read before the fault are not handed out.
    HelpFile failed;
    failed.error = Message(name_, what);
    return failed;
  }

  HelpFile Garbled() {
    return Fail(" の " + std::to_string(line_number_) + " 行目が正しくありません。");
  }

  std::string_view text_;
  std::string name_;
  int line_number_ = 0;
  bool last_line_open_ = false;  // the line read last has no line break after it
  HelpFile file_;
};

}  // namespace

HelpFile ParseHelpFile(std::string_view text, std::string_view file_name) {
  return HelpParser(text, file_name).Run();
}

HelpFile LoadHelpFile(const std::filesystem::path& path) {
  const std::string file_name = path.filename().string();
  const FileReadResult read = ReadWholeFile(path, kMaxHelpFileBytes);
  const std::string name = cp932::FromUtf8(file_name);
  HelpFile failed;
  switch (read.status) {
    case FileReadStatus::kOk:
      return ParseHelpFile(read.bytes, file_name);
    case FileReadStatus::kMissing:
      failed.error = Message(name, " が見つかりません。");
      break;
    case FileReadStatus::kTooBig:
      failed.error = Message(name, " が大きすぎます。");
      break;
    case FileReadStatus::kNotAFile:
    case FileReadStatus::kUnreadable:
      failed.error = Message(name, " を読み込めません。");
      break;
  }
  return failed;
}

// The file must outlive the lookup and its topics must stay unchanged while the pointer is in use,
// so a temporary must not be passed.
HelpLookup FindTopic(const HelpFile& file, int context) {
  HelpLookup lookup;
  if (!file.ok()) {
    lookup.error = file.error;
    return lookup;
  }
  for (const HelpTopic& topic : file.topics) {
    if (topic.context == context) {
      lookup.topic = &topic;
      return lookup;
    }
  }
  lookup.error = "この画面のヘルプ(番号 " + std::to_string(context) + ")は、ヘルプファイルにありません。";
  return lookup;
}

}  // namespace platform
