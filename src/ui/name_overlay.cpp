#include "ui/name_overlay.h"

#include <algorithm>

#include "platform/cp932.h"

namespace {

// The line end at `pos` as the label counts it: CR LF is one, a lone CR or LF is one.
std::size_t LineEndLength(std::string_view text, std::size_t pos) {
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return 2;
  return 1;
}

// The lines of one stretch without line ends, placed in the text from `base` on. The wrap ends a
// line either between characters (the next line follows at once) or at a run of blanks, which the
// break swallows.
void PlaceSegment(std::string_view segment, std::size_t base, int columns, std::vector<WrappedLine>& out) {
  if (segment.empty()) {
    out.push_back({base, 0});
    return;
  }
  std::size_t pos = 0;
  for (const std::string& line : platform::cp932::WrapByColumns(segment, columns)) {
    std::size_t at = pos;
    while (at < segment.size() && segment.compare(at, line.size(), line) != 0 && segment[at] == ' ') ++at;
    out.push_back({base + at, line.size()});
    pos = at + line.size();
  }
}

}  // namespace

std::vector<WrappedLine> WrapWithOffsets(std::string_view text, int columns) {
  std::vector<WrappedLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    PlaceSegment(text.substr(start, end - start), start, columns, lines);
    if (end == text.size()) break;
    start = end + LineEndLength(text, end);
  }
  return lines;
}

int NamedText::AppendBlank(std::size_t length) {
  blanks_.push_back({text_.size(), length});
  text_.append(length, ' ');
  return static_cast<int>(blanks_.size()) - 1;
}

std::vector<platform::Point> NamedText::Place(int columns) {
  std::vector<platform::Point> places;
  for (std::size_t k = 0; k < blanks_.size(); ++k) {
    const Blank& blank = blanks_[k];
    std::vector<WrappedLine> lines = WrapWithOffsets(text_, columns);
    auto found = std::find_if(lines.begin(), lines.end(), [&blank](const WrappedLine& line) {
      return line.start <= blank.offset && blank.offset + blank.length <= line.start + line.length;
    });
    if (found == lines.end() && blank.length > 0) {
      // Swallowed by a break: a line break before the run makes it start the next line, where
      // leading blanks stay. The runs placed already lie before it and do not move.
      text_.insert(blank.offset, "\r\n");
      for (std::size_t later = k; later < blanks_.size(); ++later) blanks_[later].offset += 2;
      lines = WrapWithOffsets(text_, columns);
      found = std::find_if(lines.begin(), lines.end(),
                           [&blank](const WrappedLine& line) { return line.start == blank.offset; });
    }
    if (found == lines.end()) {
      places.push_back({0, 0});  // an empty name where the text shows no line
      continue;
    }
    const int column = static_cast<int>(blank.offset - found->start);
    const int line = static_cast<int>(found - lines.begin());
    places.push_back({column * kColumnPixels, line * kLinePixels});
  }
  return places;
}

std::string NamedText::WithNames(const std::vector<std::string_view>& names) const {
  std::string text = text_;
  for (std::size_t k = 0; k < blanks_.size() && k < names.size(); ++k) {
    const std::string_view name = platform::cp932::CutToBytes(names[k], blanks_[k].length);
    text.replace(blanks_[k].offset, name.size(), name);
  }
  return text;
}
