#pragma once
// The game's type faces: glyph images and advances looked up by CP932 character code, cached.
// The fixed-pitch 12-pixel Gothic face draws crisp 12-dot glyphs at exactly 6 px a single-byte and
// 12 px a double-byte character; other sizes and the serif face come from outline fonts.
// Everything here runs on the GUI thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The font files behind the faces. Missing files are reported once on stderr; their text draws
// nothing.
struct FontFiles {
  std::string gothic12;       // 12-dot double-byte glyphs keyed by JIS X 0208 code
  std::string gothic12_bold;
  std::string half12;         // 6x12 single-byte glyphs keyed by the CP932 byte
  std::string half12_bold;
  std::string gothic;         // fixed-pitch outline Gothic, also for characters the 12-dot set lacks
  std::string gothic_proportional;
  std::string mincho;         // fixed-pitch outline Mincho
  std::string mincho_proportional;
};

FontFiles DefaultFontFiles();  // the files of the Debian font packages
// Uses other files from now on; every cached face and glyph is dropped.
void SetFontFiles(const FontFiles& files);
// Counts the calls of SetFontFiles: a picture of text kept by a caller was drawn from the files
// still in use while this number is as it was then.
unsigned FontFilesChanges();

// A stretch of inked pixels along one row of a glyph's image: all of full ink, or all partly inked.
struct InkRun {
  int y = 0;
  int x = 0;
  int length = 0;
  bool full = false;
};

// One glyph: its advance and its image, placed relative to the top-left corner of its text cell.
struct Glyph {
  int advance = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, row by row: 0 none .. 255 full ink
  // The inked pixels of `coverage` as runs, row by row: text is drawn run by run, the blank
  // pixels never visited.
  std::vector<InkRun> runs;
};

// Fills the glyph's runs from its coverage image.
void FindInkRuns(Glyph& glyph);

// A face at one pixel height and weight.
class TypeFace {
 public:
  virtual ~TypeFace() = default;
  // `code` is a cp932::CharCode. The reference stays valid until SetFontFiles.
  virtual const Glyph& GlyphOf(std::uint16_t code) = 0;
  virtual int LineHeight() const = 0;
};

// The face for a face name as the game writes it (CP932), a pixel height and a weight; nullptr when
// the height is not positive. Heights above 400 pixels are drawn at 400.
TypeFace* FindTypeFace(std::string_view face_name, int pixel_height, bool bold);

}  // namespace platform
