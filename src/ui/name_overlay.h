#pragma once
// Names in messages. A message leaves a run of blanks exactly as long as a name (in bytes) where the
// name belongs, and the name is painted over those blanks afterwards, as text or as a name image.
// NamedText builds such a text and finds where each run lands once a word-wrapped label of
// fixed-pitch columns has broken the text into lines. The person window, the message box and the
// battle balloons all place their names this way.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// The fixed-pitch 12-pixel Gothic: 6 pixels a single-byte column, 12 pixels a line.
inline constexpr int kColumnPixels = 6;
inline constexpr int kLinePixels = 12;

// One line of a wrapped text: where it starts in the text and how many bytes it shows.
struct WrappedLine {
  std::size_t start = 0;
  std::size_t length = 0;
};

// The lines of `text` as a word-wrapped label of `columns` byte columns shows them, with their
// places in the text (the same lines as platform::cp932::WrapByColumns).
std::vector<WrappedLine> WrapWithOffsets(std::string_view text, int columns);

class NamedText {
 public:
  void Append(std::string_view text) { text_ += text; }
  // Leaves a run of `length` blanks for a name and returns the run's number.
  int AppendBlank(std::size_t length);

  const std::string& Text() const { return text_; }
  int BlankCount() const { return static_cast<int>(blanks_.size()); }

  // Lays the text out for a word-wrapped label of `columns` byte columns and returns where each run
  // starts, in pixels from the label's top-left corner, in the order of the runs. The wrap swallows
  // a run of blanks at which it breaks a line; such a run gets a line break before it instead, so
  // that it starts the next line and its name still has its blanks. Text() then holds those breaks.
  std::vector<platform::Point> Place(int columns);

  // The text with each run's name written into it, as a reader of the log takes the line.
  // names[k] fills run k (a name longer than its run is cut at the run's end).
  std::string WithNames(const std::vector<std::string_view>& names) const;

 private:
  struct Blank {
    std::size_t offset;
    std::size_t length;
  };

  std::string text_;
  std::vector<Blank> blanks_;
};
