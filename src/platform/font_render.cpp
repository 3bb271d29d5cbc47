#include "platform/font_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/unfilled_allocator.h"

namespace platform::font_render {

struct FontFile {
  FT_Face face = nullptr;
  // The whole file, inflated, for a compressed font; it outlives the face.
  std::vector<FT_Byte, UnfilledAllocator<FT_Byte>> bytes;
  ~FontFile() { FT_Done_Face(face); }
};

namespace {

struct Library {
  FT_Library handle = nullptr;
  bool failed = false;
  ~Library() {
    files.clear();  // faces go before the library that made them
    if (handle) FT_Done_FreeType(handle);
  }
  std::map<std::string, std::unique_ptr<FontFile>> files;  // nullptr: reported missing
};

Library& Lib() {
  static Library library;
  if (!library.handle && !library.failed) {
    if (FT_Init_FreeType(&library.handle) != 0) {
      library.handle = nullptr;
      library.failed = true;
      std::fprintf(stderr, "vantrel: the font renderer could not start; text is not drawn\n");
    }
  }
  return library;
}

// Copies a rendered FreeType bitmap into a coverage image of 0..255.
void CopyBitmap(const FT_Bitmap& bitmap, Glyph& out) {
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
  const int grays = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 1;
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::size_t>(y) * pitch;
    std::uint8_t* dst = out.coverage.data() + static_cast<std::size_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
          dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
          break;
        case FT_PIXEL_MODE_GRAY:
          dst[x] = static_cast<std::uint8_t>(row[x] * 255 / grays);
          break;
        default:
          dst[x] = row[x] ? 255 : 0;
          break;
      }
    }
  }
}

bool IsCompressed(const std::string& path) { return path.size() > 3 && path.ends_with(".gz"); }

// The size a gzip file inflates to as its last four bytes give it (modulo 4 GB: a hint only, and
// none past a size no font file reaches); 0 when they cannot be read.
std::size_t InflatedSizeHint(const std::string& path) {
  constexpr std::size_t kLargestHint = std::size_t{64} << 20;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return 0;
  unsigned char tail[4] = {};
  const bool read = std::fseek(file, -4, SEEK_END) == 0 && std::fread(tail, 1, 4, file) == 4;
  std::fclose(file);
  if (!read) return 0;
  const std::size_t size = static_cast<std::size_t>(tail[0]) | static_cast<std::size_t>(tail[1]) << 8 |
                           static_cast<std::size_t>(tail[2]) << 16 | static_cast<std::size_t>(tail[3]) << 24;
  return size <= kLargestHint ? size : 0;
}

// A gzip-compressed file inflated whole into `out`; false when it cannot be read to its end.
bool Inflate(const std::string& path, std::vector<FT_Byte, UnfilledAllocator<FT_Byte>>& out) {
  constexpr unsigned kChunk = 1 << 16;
  // Room for the whole file and the last, empty read: the bytes are not copied as the vector grows.
  out.reserve(InflatedSizeHint(path) + kChunk);
  gzFile in = gzopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  bool complete = false;
  for (;;) {
    const std::size_t had = out.size();
    out.resize(had + kChunk);
    const int got = gzread(in, out.data() + had, kChunk);
    if (got < 0) break;
    out.resize(had + static_cast<std::size_t>(got));
    if (got == 0) {
      complete = gzeof(in) != 0;
      break;
    }
  }
  gzclose(in);
  return complete && !out.empty();
}

// FreeType reads a compressed font through a stream that inflates from the file's start again for
// every backward seek, and a bitmap font seeks for each glyph: such a file is inflated into memory
// once and read from there.
FT_Error OpenFace(FT_Library library, const std::string& path, FontFile& file) {
  if (!IsCompressed(path)) return FT_New_Face(library, path.c_str(), 0, &file.face);
  if (!Inflate(path, file.bytes)) return FT_Err_Cannot_Open_Resource;
  return FT_New_Memory_Face(library, file.bytes.data(), static_cast<FT_Long>(file.bytes.size()), 0, &file.face);
}

}  // namespace

FontFile* Open(const std::string& path) {
  Library& lib = Lib();
  if (!lib.handle) return nullptr;
  auto found = lib.files.find(path);
  if (found != lib.files.end()) return found->second.get();
  auto file = std::make_unique<FontFile>();
  if (OpenFace(lib.handle, path, *file) != 0) {
    file->face = nullptr;
    std::fprintf(stderr, "vantrel: font file %s is missing or unreadable; text in its face is not drawn\n",
                 path.c_str());
    lib.files.emplace(path, nullptr);
    return nullptr;
  }
  FT_Face face = file->face;
  // A bitmap font's only character map holds its native codes (JIS or the single bytes), which
  // FreeType leaves unselected.
  if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
  if (!FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0) FT_Select_Size(face, 0);
  return lib.files.emplace(path, std::move(file)).first->second.get();
}

void CloseAll() { Lib().files.clear(); }

unsigned GlyphIndex(FontFile* file, std::uint32_t char_code) {
  if (!file || !file->face->charmap) return 0;
  return FT_Get_Char_Index(file->face, char_code);
}

int Baseline(FontFile* file, int pixel_height) {
  if (!file) return pixel_height * 5 / 6;
  FT_Face face = file->face;
  if (!FT_IS_SCALABLE(face)) return static_cast<int>(face->size->metrics.ascender >> 6);
  const double span = static_cast<double>(face->ascender) - face->descender;
  if (span <= 0) return pixel_height * 5 / 6;
  return static_cast<int>(std::lround(pixel_height * face->ascender / span));
}

bool Render(FontFile* file, unsigned glyph_index, const RenderOptions& options, Glyph& out) {
  out.width = out.height = 0;
  out.coverage.clear();
  if (!file || glyph_index == 0) return false;
  FT_Face face = file->face;
  if (FT_IS_SCALABLE(face) && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(options.pixel_height)) != 0) {
    return false;
  }
  const FT_Int32 flags = options.mono ? FT_LOAD_TARGET_MONO : (FT_LOAD_TARGET_NORMAL | FT_LOAD_NO_BITMAP);
  if (FT_Load_Glyph(face, glyph_index, flags) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (options.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The strength FreeType's own synthetic bold uses: a 24th of the em.
    const FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
    FT_Outline_Embolden(&slot->outline, strength);
  }
  if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(slot, options.mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
    return false;
  }
  CopyBitmap(slot->bitmap, out);
  out.left = slot->bitmap_left;
  out.top = options.baseline - slot->bitmap_top;
  return true;
}

}  // namespace platform::font_render
