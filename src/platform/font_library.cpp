#include "platform/font_library.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/cp932.h"
#include "platform/font_render.h"

namespace platform {
namespace {

constexpr int kGridHeight = 12;  // the height of the 12-dot face
constexpr int kMaxPixelHeight = 400;

enum class Family { Gothic, GothicProportional, Mincho, MinchoProportional };

bool ContainsChar(std::string_view text, std::string_view ch) {
  for (std::size_t pos = 0; pos < text.size(); pos += cp932::CharLength(text, pos)) {
    if (text.substr(pos, ch.size()) == ch) return true;
  }
  return false;
}

// The Mincho faces are the ones named 明朝, the proportional ones carry a Ｐ; any other name is
// drawn in the Gothic face.
Family ReadFamily(std::string_view face_name) {
  const bool mincho = ContainsChar(face_name, "明朝");
  const bool proportional = ContainsChar(face_name, "Ｐ");
  if (mincho) return proportional ? Family::MinchoProportional : Family::Mincho;
  return proportional ? Family::GothicProportional : Family::Gothic;
}

// A face is looked up for every text drawn, by one of a handful of names: each is read once.
Family FamilyOf(std::string_view face_name) {
  static std::map<std::string, Family, std::less<>> known;
  auto found = known.find(face_name);
  if (found == known.end()) found = known.emplace(std::string(face_name), ReadFamily(face_name)).first;
  return found->second;
}

FontFiles& Files() {
  static FontFiles files = DefaultFontFiles();
  return files;
}

// Caches each character's glyph on first use. Every character drawn is looked up, so the glyphs
// made are found through a table of 256 pages by the code's high byte, each page 256 glyphs by its
// low byte, made when a first character of it is drawn.
class CachedFace : public TypeFace {
 public:
  const Glyph& GlyphOf(std::uint16_t code) final {
    std::unique_ptr<Page>& page = pages_[code >> 8];
    if (!page) page = std::make_unique<Page>();
    std::unique_ptr<Glyph>& glyph = (*page)[code & 0xFF];
    if (!glyph) {
      glyph = std::make_unique<Glyph>(Make(code));
      FindInkRuns(*glyph);
    }
    return *glyph;
  }

 protected:
  virtual Glyph Make(std::uint16_t code) = 0;

 private:
  using Page = std::array<std::unique_ptr<Glyph>, 256>;
  std::array<std::unique_ptr<Page>, 256> pages_;
};

// The 12-dot Gothic face: double-byte glyphs from the 12x12 set by JIS code, single-byte glyphs
// from the 6x12 set by byte, characters outside JIS X 0208 from the outline Gothic at 12 px, all
// 1-bit and on the 6 / 12 pixel grid.
class GridFace final : public CachedFace {
 public:
  // The grid's baseline is read from the 6x12 file, which is small (both 12-dot sets put it at the
  // same height); the 12x12 set inflates to half a megabyte and the outline font is large, so each
  // is opened when a first glyph needs it: a bold face often draws single-byte text only.
  explicit GridFace(bool bold)
      : bold_(bold),
        half_(font_render::Open(bold ? Files().half12_bold : Files().half12)),
        baseline_(font_render::Baseline(half_ ? half_ : Full(), kGridHeight)) {}

  int LineHeight() const override { return kGridHeight; }

 private:
  // Open keeps each file, and a missing one, once found: asking again costs a lookup, once a glyph.
  font_render::FontFile* Full() const { return font_render::Open(bold_ ? Files().gothic12_bold : Files().gothic12); }

  Glyph Make(std::uint16_t code) override {
    Glyph glyph;
    const font_render::RenderOptions options{kGridHeight, true, false, baseline_};
    if (code > 0xFF) {
      const std::uint16_t jis = cp932::JisCode(code);
      font_render::FontFile* full = Full();
      const unsigned index = jis ? font_render::GlyphIndex(full, jis) : 0;
      if (index) {
        font_render::Render(full, index, options, glyph);
      } else {
        font_render::RenderOptions fallback = options;
        fallback.embolden = bold_;
        font_render::FontFile* outline = font_render::Open(Files().gothic);
        font_render::Render(outline, font_render::GlyphIndex(outline, cp932::DecodeCode(code)), fallback, glyph);
        // The outline font's baseline differs a little: its glyphs are kept inside the 12-dot cell.
        glyph.top = std::clamp(glyph.top, 0, std::max(kGridHeight - glyph.height, 0));
      }
      glyph.advance = kGridHeight;
    } else {
      if (code >= 0x20) font_render::Render(half_, font_render::GlyphIndex(half_, code), options, glyph);
      glyph.advance = kGridHeight / 2;
    }
    return glyph;
  }

  bool bold_;
  font_render::FontFile* half_;
  int baseline_;
};

// An outline face at any height, anti-aliased. The fixed-pitch faces keep a single-byte character
// at exactly half a double-byte one, so that text stays on a grid at every size.
class OutlineFace final : public CachedFace {
 public:
  OutlineFace(const std::string& path, int pixel_height, bool bold, bool fixed_pitch)
      : file_(font_render::Open(path)),
        pixel_height_(pixel_height),
        bold_(bold),
        fixed_pitch_(fixed_pitch),
        baseline_(font_render::Baseline(file_, pixel_height)) {}

  int LineHeight() const override { return pixel_height_; }

 private:
  Glyph Make(std::uint16_t code) override {
    Glyph glyph;
    bool drawn = false;
    if (code >= 0x20) {
      const unsigned index = font_render::GlyphIndex(file_, cp932::DecodeCode(code));
      drawn = font_render::Render(file_, index, {pixel_height_, false, bold_, baseline_}, glyph);
    }
    const int half = (pixel_height_ + 1) / 2;
    if (fixed_pitch_ || !drawn) glyph.advance = code > 0xFF ? 2 * half : half;
    return glyph;
  }

  font_render::FontFile* file_;
  int pixel_height_;
  bool bold_;
  bool fixed_pitch_;
  int baseline_;
};

using FaceKey = std::tuple<Family, int, bool>;

std::map<FaceKey, std::unique_ptr<TypeFace>>& Faces() {
  static std::map<FaceKey, std::unique_ptr<TypeFace>> faces;
  return faces;
}

// The face found last: text is drawn run after run in one font, so the name is seldom read again.
struct LastFace {
  std::string name;
  int pixel_height = 0;
  bool bold = false;
  TypeFace* face = nullptr;
};

LastFace& Last() {
  static LastFace last;
  return last;
}

std::unique_ptr<TypeFace> MakeFace(Family family, int pixel_height, bool bold) {
  const FontFiles& files = Files();
  switch (family) {
    case Family::Gothic:
    case Family::GothicProportional:
      // At 12 px both Gothic faces draw the 12-dot glyphs, the way the system drew its bitmap
      // strikes at that size.
      if (pixel_height == kGridHeight) return std::make_unique<GridFace>(bold);
      if (family == Family::Gothic) return std::make_unique<OutlineFace>(files.gothic, pixel_height, bold, true);
      return std::make_unique<OutlineFace>(files.gothic_proportional, pixel_height, bold, false);
    case Family::Mincho:
      return std::make_unique<OutlineFace>(files.mincho, pixel_height, bold, true);
    case Family::MinchoProportional:
      return std::make_unique<OutlineFace>(files.mincho_proportional, pixel_height, bold, false);
  }
  return nullptr;
}

unsigned& FontFilesChangeCount() {
  static unsigned count = 0;
  return count;
}

}  // namespace

void FindInkRuns(Glyph& glyph) {
  glyph.runs.clear();
  if (glyph.coverage.size() != static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height)) return;
  for (int y = 0; y < glyph.height; ++y) {
    const std::uint8_t* row = glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width;
    int x = 0;
    while (x < glyph.width) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const bool full = row[x] == 255;
      const int start = x;
      while (x < glyph.width && row[x] != 0 && (row[x] == 255) == full) ++x;
      glyph.runs.push_back({y, start, x - start, full});
    }
  }
}

FontFiles DefaultFontFiles() {
  const std::string misc = "/usr/share/fonts/X11/misc/";
  // The IPA fonts sit under opentype/ in current Debian releases and under truetype/ in older ones.
  const auto ipa = [](const std::string& file) {
    const std::string open_type = "/usr/share/fonts/opentype/" + file;
    const std::string true_type = "/usr/share/fonts/truetype/" + file;
    return access(open_type.c_str(), R_OK) != 0 && access(true_type.c_str(), R_OK) == 0 ? true_type : open_type;
  };
  return FontFiles{misc + "shnmk12.pcf.gz",
                   misc + "shnmk12b.pcf.gz",
                   misc + "shnm6x12r.pcf.gz",
                   misc + "shnm6x12rb.pcf.gz",
                   ipa("ipafont-gothic/ipag.ttf"),
                   ipa("ipafont-gothic/ipagp.ttf"),
                   ipa("ipafont-mincho/ipam.ttf"),
                   ipa("ipafont-mincho/ipamp.ttf")};
}

void SetFontFiles(const FontFiles& files) {
  ++FontFilesChangeCount();
  Last() = {};
  Faces().clear();
  font_render::CloseAll();
  Files() = files;
}

unsigned FontFilesChanges() { return FontFilesChangeCount(); }

TypeFace* FindTypeFace(std::string_view face_name, int pixel_height, bool bold) {
  if (pixel_height <= 0) return nullptr;
  pixel_height = std::min(pixel_height, kMaxPixelHeight);
  LastFace& last = Last();
  if (last.face && last.pixel_height == pixel_height && last.bold == bold && last.name == face_name) return last.face;
  const FaceKey key{FamilyOf(face_name), pixel_height, bold};
  auto& faces = Faces();
  auto found = faces.find(key);
  if (found == faces.end()) {
    found = faces.emplace(key, MakeFace(std::get<0>(key), pixel_height, bold)).first;
  }
  last.name.assign(face_name);
  last.pixel_height = pixel_height;
  last.bold = bold;
  last.face = found->second.get();
  return last.face;
}

}  // namespace platform
