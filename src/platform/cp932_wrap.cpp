// The word wrap of the toolkit's word-wrapped label, by byte columns of a fixed-pitch font.
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp932.h"

namespace platform::cp932 {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Breaks one line without line ends into lines of at most `columns` bytes.
void WrapLine(std::string_view line, std::size_t columns, std::vector<std::string>& out) {
  std::size_t pos = 0;
  while (true) {
    std::size_t col = 0;
    std::size_t i = pos;
    std::size_t break_end = kNone;   // where the current line would end at the last opportunity
    std::size_t break_next = kNone;  // where the next line would begin
    bool after_double = false;
    while (i < line.size()) {
      const std::size_t len = CharLength(line, i);
      if (line[i] == ' ') {
        if (i > pos && line[i - 1] != ' ') {
          // A blank run: the line may end before it, and the next line begins after it.
          std::size_t run_end = i;
          while (run_end < line.size() && line[run_end] == ' ') ++run_end;
          break_end = i;
          break_next = run_end;
        }
      } else if (i > pos && (len == 2 || after_double) && line[i - 1] != ' ') {
        // Japanese text has no blanks: a line may end on either side of a double-byte character.
        break_end = break_next = i;
      }
      if (col + len > columns) break;
      col += len;
      i += len;
      after_double = len == 2;
    }
    if (i >= line.size()) {
      out.emplace_back(line.substr(pos));
      return;
    }
    if (break_end == kNone) {
      // One word wider than the line: it breaks between characters, at least one to a line.
      break_end = break_next = i > pos ? i : pos + CharLength(line, pos);
    }
    out.emplace_back(line.substr(pos, break_end - pos));
    pos = break_next;
    if (pos >= line.size()) return;  // the break swallowed the blanks that ended the text
  }
}

}  // namespace

std::vector<std::string> WrapByColumns(std::string_view text, int columns) {
  std::vector<std::string> lines;
  const std::size_t width = columns > 0 ? static_cast<std::size_t>(columns) : 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == kNone) end = text.size();
    WrapLine(text.substr(start, end - start), width, lines);
    if (end == text.size()) break;
    // CR LF is one line end; a lone CR or LF is one too.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

}  // namespace platform::cp932
