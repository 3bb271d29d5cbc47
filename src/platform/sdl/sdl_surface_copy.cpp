#include "platform/sdl/sdl_surface_copy.h"

#include <SDL2/SDL_pixels.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/sdl/wide_vectors.h"

namespace platform {

namespace {

// Bitmap pixels are 0x00BBGGRR: in memory R, G, B, unused, which SDL calls XBGR8888.
constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_XBGR8888;

int PitchOf(const Bitmap& picture) { return static_cast<int>(picture.Stride() * sizeof(Color)); }

// How a row of bitmap pixels becomes a row of the display's 32-bit pixels: red and blue swapped
// where the display keeps red in the high bits, an opaque alpha where the display keeps one (as
// SDL's own converter makes it: a window with an alpha channel would otherwise show through), and
// each colour widened to 10 bits on a deep-colour display.
struct RowFormat {
  bool swap_red_blue = false;
  Uint32 alpha = 0;
  bool ten_bits = false;
};

// The 32-bit layouts met in practice, converted here at memory speed; SDL's general converter
// takes several times as long, and knows no 10-bit layout without alpha. False for any other.
bool RowFormatOf(const PixelLayout& layout, RowFormat& row) {
  if (layout.bits != 32) return false;
  const auto is = [&](Uint32 red, Uint32 green, Uint32 blue) {
    return layout.red == red && layout.green == green && layout.blue == blue;
  };
  const bool opaque_alpha = layout.alpha == 0xFF000000u;
  if (layout.alpha != 0 && !opaque_alpha) return false;
  if (is(0xFFu, 0xFF00u, 0xFF0000u)) row = {false, layout.alpha, false};
  else if (is(0xFF0000u, 0xFF00u, 0xFFu)) row = {true, layout.alpha, false};
  else if (is(0x3FF00000u, 0xFFC00u, 0x3FFu) && layout.alpha == 0) row = {true, 0, true};
  else if (is(0x3FFu, 0xFFC00u, 0x3FF00000u) && layout.alpha == 0) row = {false, 0, true};
  else return false;
  return true;
}

// SDL's name for a layout it converts itself; SDL_PIXELFORMAT_UNKNOWN for none.
Uint32 SdlFormatOf(const PixelLayout& layout) {
  if (layout.red == 0 || layout.green == 0 || layout.blue == 0) return SDL_PIXELFORMAT_UNKNOWN;  // a colour map
  return SDL_MasksToPixelFormatEnum(layout.bits, layout.red, layout.green, layout.blue, layout.alpha);
}

// Red and blue swapped: a bitmap pixel as a display keeping 0x00RRGGBB words wants it.
constexpr Uint32 SwappedRedBlue(Uint32 c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

// An 8-bit colour spread over 10 bits, so that black and white stay black and white.
constexpr Uint32 TenBits(Uint32 value) { return (value << 2) | (value >> 6); }

constexpr Uint32 TenBitPixel(Color c, bool red_high) {
  const Uint32 red = TenBits(c & 0xFFu);
  const Uint32 green = TenBits((c >> 8) & 0xFFu);
  const Uint32 blue = TenBits((c >> 16) & 0xFFu);
  return red_high ? (red << 20) | (green << 10) | blue : (blue << 20) | (green << 10) | red;
}

// One bitmap pixel as an 8-bit display layout keeps it.
template <bool Swap>
constexpr Uint32 Converted(Color c, Uint32 alpha) {
  return (Swap ? SwappedRedBlue(c) : c) | alpha;
}

#if VANTREL_WIDE_VECTORS
using Bytes = std::uint8_t __attribute__((vector_size(32)));
using Words = Uint32 __attribute__((vector_size(32)));

// Eight pixels converted at a time on the wide vector registers: red and blue swapped in one
// shuffle of their bytes, and the alpha added.
template <bool Swap>
__attribute__((target("avx2"), always_inline)) inline Words ConvertedEight(const Color* from, const Words& alpha) {
  Words pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  if constexpr (Swap) {
    constexpr Bytes kOrder = {2,  1,  0,  3,  6,  5,  4,  7,  10, 9,  8,  11, 14, 13, 12, 15,
                              18, 17, 16, 19, 22, 21, 20, 23, 26, 25, 24, 27, 30, 29, 28, 31};
    pixels = reinterpret_cast<Words>(__builtin_shuffle(reinterpret_cast<Bytes>(pixels), kOrder));
  }
  return pixels | alpha;
}

// The pixels of `count` that fill whole groups of eight converted at a time; the number converted.
template <bool Swap>
__attribute__((target("avx2"))) int ConvertRowWide(const Color* __restrict from, int count, Uint32 alpha,
                                                    Uint32* __restrict to) {
  const Words opaque = {alpha, alpha, alpha, alpha, alpha, alpha, alpha, alpha};
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const Words converted = ConvertedEight<Swap>(from + x, opaque);
    std::memcpy(to + x, &converted, sizeof converted);
  }
  return x;
}
#endif

// `count` bitmap pixels converted into the display's row `to`.
template <bool Swap>
void ConvertRow(const Color* __restrict from, int count, Uint32 alpha, Uint32* __restrict to) {
  int x = 0;
#if VANTREL_WIDE_VECTORS
  if (ProcessorIsWide()) x = ConvertRowWide<Swap>(from, count, alpha, to);
#endif
  for (; x < count; ++x) to[x] = Converted<Swap>(from[x], alpha);
}

void CopyRow(const Color* from, int count, const RowFormat& format, Uint32* to) {
  if (format.ten_bits) {
    for (int x = 0; x < count; ++x) to[x] = TenBitPixel(from[x], format.swap_red_blue);
  } else if (format.swap_red_blue) {
    ConvertRow<true>(from, count, format.alpha, to);
  } else if (format.alpha != 0) {
    ConvertRow<false>(from, count, format.alpha, to);
  } else {
    std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Color));
  }
}

// Each of the `count` pixels of `from` converted and repeated `Scale` times into `to`; a fixed
// factor lets the compiler unroll the repeat.
template <int Scale, bool Swap>
void WidenBlocks(const Color* __restrict from, int count, Uint32 alpha, Uint32* __restrict to) {
  for (int x = 0; x < count; ++x) {
    const Uint32 pixel = Converted<Swap>(from[x], alpha);
    for (int i = 0; i < Scale; ++i) to[x * Scale + i] = pixel;
  }
}

#if VANTREL_WIDE_VECTORS
// Which of eight pixels go into the eight words of part `Part` of their widened run.
template <int Scale, int Part>
constexpr Words kWidenOrder = {(8 * Part + 0) / Scale, (8 * Part + 1) / Scale, (8 * Part + 2) / Scale,
                               (8 * Part + 3) / Scale, (8 * Part + 4) / Scale, (8 * Part + 5) / Scale,
                               (8 * Part + 6) / Scale, (8 * Part + 7) / Scale};

// Eight widened words stored at `to`; past the cache where `to` lies on a boundary of their size,
// as such stores want.
template <Stores kStores>
__attribute__((target("avx2"), always_inline)) inline void StoreEight(const Words& words, Uint32* to) {
  if (kStores == Stores::kPastTheCache && reinterpret_cast<std::uintptr_t>(to) % sizeof words == 0) {
    _mm256_stream_si256(reinterpret_cast<__m256i*>(to), reinterpret_cast<__m256i>(words));
  } else {
    std::memcpy(to, &words, sizeof words);
  }
}

template <int Scale, int Part, Stores kStores>
__attribute__((target("avx2"), always_inline)) inline void WidenPart(const Words& pixels, Uint32* to) {
  StoreEight<kStores>(__builtin_shuffle(pixels, kWidenOrder<Scale, Part>), to + 8 * Part);
}

template <int Scale, Stores kStores, int... Part>
__attribute__((target("avx2"), always_inline)) inline void WidenEight(const Words& pixels, Uint32* to,
                                                                    std::integer_sequence<int, Part...>) {
  (WidenPart<Scale, Part, kStores>(pixels, to), ...);
}

// The same eight pixels at a time on the wide vector registers: each eight are converted in
// their registers and become `Scale` full stores of eight words, each word picked by one
// permutation.
template <int Scale, bool Swap, Stores kStores>
__attribute__((target("avx2"))) void WidenBlocksWide(const Color* __restrict from, int count, Uint32 alpha,
                                                     Uint32* __restrict to) {
  const Words opaque = {alpha, alpha, alpha, alpha, alpha, alpha, alpha, alpha};
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    WidenEight<Scale, kStores>(ConvertedEight<Swap>(from + x, opaque), to + static_cast<std::ptrdiff_t>(x) * Scale,
                               std::make_integer_sequence<int, Scale>{});
  }
  WidenBlocks<Scale, Swap>(from + x, count - x, alpha, to + static_cast<std::ptrdiff_t>(x) * Scale);
}
#endif

template <int Scale, bool Swap>
void WidenBlocksOnThisProcessor(const Color* from, int count, Uint32 alpha, Uint32* to, Stores stores) {
#if VANTREL_WIDE_VECTORS
  if (ProcessorIsWide()) {
    if (stores == Stores::kPastTheCache) {
      WidenBlocksWide<Scale, Swap, Stores::kPastTheCache>(from, count, alpha, to);
    } else {
      WidenBlocksWide<Scale, Swap, Stores::kCached>(from, count, alpha, to);
    }
    return;
  }
#endif
  (void)stores;
  WidenBlocks<Scale, Swap>(from, count, alpha, to);
}

template <bool Swap>
void WidenBlocks(const Color* from, int count, int scale, Uint32 alpha, Uint32* to, Stores stores) {
  switch (scale) {
    case 1: ConvertRow<Swap>(from, count, alpha, to); return;
    case 2: WidenBlocksOnThisProcessor<2, Swap>(from, count, alpha, to, stores); return;
    case 3: WidenBlocksOnThisProcessor<3, Swap>(from, count, alpha, to, stores); return;
    case 4: WidenBlocksOnThisProcessor<4, Swap>(from, count, alpha, to, stores); return;
    case 5: WidenBlocksOnThisProcessor<5, Swap>(from, count, alpha, to, stores); return;
    case 6: WidenBlocksOnThisProcessor<6, Swap>(from, count, alpha, to, stores); return;
    case 7: WidenBlocksOnThisProcessor<7, Swap>(from, count, alpha, to, stores); return;
    case 8: WidenBlocksOnThisProcessor<8, Swap>(from, count, alpha, to, stores); return;
    default:
      for (int x = 0; x < count; ++x) {
        std::fill_n(to + static_cast<std::ptrdiff_t>(x) * scale, scale, Converted<Swap>(from[x], alpha));
      }
  }
}

// The display pixels `first` to `last` (excluded) of a row at the factor `scale`, display pixel x
// showing unscaled pixel x / scale, converted as the 8-bit layout `Swap` and `alpha` say on the way:
// `from` starts at unscaled pixel first / scale and `to` at display pixel `first`. The blocks that
// `first` and `last` cut are filled on their own.
template <bool Swap>
void WidenRow(const Color* from, int first, int last, int scale, Uint32 alpha, Uint32* to, Stores stores) {
  const int width = last - first;
  const int lead = first % scale == 0 ? 0 : std::min(width, scale - first % scale);
  std::fill_n(to, lead, Converted<Swap>(from[0], alpha));
  if (lead > 0) ++from;
  const int whole = (width - lead) / scale;
  WidenBlocks<Swap>(from, whole, scale, alpha, to + lead, stores);
  const int done = lead + whole * scale;
  if (done < width) std::fill(to + done, to + width, Converted<Swap>(from[whole], alpha));
}

void WidenRow(const Color* from, int first, int last, int scale, const RowFormat& format, Uint32* to, Stores stores) {
  if (format.swap_red_blue) {
    WidenRow<true>(from, first, last, scale, format.alpha, to, stores);
  } else {
    WidenRow<false>(from, first, last, scale, format.alpha, to, stores);
  }
}

Uint8* PixelAt(const ScreenPixels& screen, int x, int y) {
  return static_cast<Uint8*>(screen.pixels) + static_cast<std::ptrdiff_t>(y) * screen.pitch +
         static_cast<std::ptrdiff_t>(x) * (screen.layout.bits / 8);
}

// SDL's converter, for the layouts not converted here: at the factor 1 a conversion of the area,
// scaled SDL's nearest-pixel stretch, converting as it goes.
bool PutThroughSdl(const Bitmap& picture, const Rect& area, int scale, const ScreenPixels& screen) {
  const Uint32 format = SdlFormatOf(screen.layout);
  if (format == SDL_PIXELFORMAT_UNKNOWN) return false;
  if (scale == 1) {
    const Rect part = Intersect(Intersect(area, Rect{0, 0, picture.Width(), picture.Height()}), screen.clip);
    if (part.Empty()) return true;
    return SDL_ConvertPixels(part.Width(), part.Height(), kBitmapFormat, picture.Row(part.top) + part.left,
                             PitchOf(picture), format, PixelAt(screen, part.left, part.top), screen.pitch) == 0;
  }
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(picture.Row(0)), picture.Width(),
                                                           picture.Height(), 32, PitchOf(picture), kBitmapFormat);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(screen.pixels, screen.width, screen.height,
                                                           screen.layout.bits, screen.pitch, format);
  bool put = false;
  if (source != nullptr && target != nullptr) {
    const SDL_Rect clip{screen.clip.left, screen.clip.top, screen.clip.Width(), screen.clip.Height()};
    SDL_SetClipRect(target, &clip);
    SDL_Rect from{area.left, area.top, area.Width(), area.Height()};
    SDL_Rect to{area.left * scale, area.top * scale, area.Width() * scale, area.Height() * scale};
    put = SDL_BlitScaled(source, &from, target, &to) == 0;
  }
  if (source != nullptr) SDL_FreeSurface(source);
  if (target != nullptr) SDL_FreeSurface(target);
  return put;
}

ScreenPixels PixelsOf(SDL_Surface& surface) {
  const SDL_PixelFormat& f = *surface.format;
  return ScreenPixels{surface.pixels,
                      surface.pitch,
                      surface.w,
                      surface.h,
                      PixelLayout{f.BitsPerPixel, f.Rmask, f.Gmask, f.Bmask, f.Amask},
                      RectAt(surface.clip_rect.x, surface.clip_rect.y, surface.clip_rect.w, surface.clip_rect.h)};
}

bool PutOnLockedSurface(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& screen, Stores stores) {
  if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return false;
  const bool put = PutOnScreen(picture, area, scale, PixelsOf(screen), stores);
  if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
  return put;
}

}  // namespace

bool CanDraw(const PixelLayout& layout) {
  RowFormat row;
  return RowFormatOf(layout, row) || SdlFormatOf(layout) != SDL_PIXELFORMAT_UNKNOWN;
}

// Each row of the area is converted and widened straight into the first display row it covers,
// which is then copied into the rest of its block: a frame at the factor k costs about one copy of
// a frame k times as wide and high; stored past the cache, each row of the block is widened from
// the bitmap's row, which stays in the cache. A 10-bit layout converts each row once before
// widening it.
bool PutOnScreen(const Bitmap& picture, const Rect& area, int scale, const ScreenPixels& screen, Stores stores) {
  RowFormat row{};
  if (!RowFormatOf(screen.layout, row)) return PutThroughSdl(picture, area, scale, screen);
  const Rect source = Intersect(area, Rect{0, 0, picture.Width(), picture.Height()});
  const Rect shown = Intersect(Rect{source.left * scale, source.top * scale, source.right * scale, source.bottom * scale},
                               Intersect(screen.clip, Rect{0, 0, screen.width, screen.height}));
  if (shown.Empty()) return true;
  // The unscaled row in the display's 10-bit layout, kept from one present to the next.
  static std::vector<Uint32> converted;
  const int first_column = shown.left / scale;
  const int columns = (shown.right - 1) / scale - first_column + 1;
  // A row converted beforehand is widened as it is.
  const RowFormat widening = row.ten_bits ? RowFormat{} : row;
  if (row.ten_bits) converted.resize(static_cast<std::size_t>(columns));
  const std::size_t row_bytes = static_cast<std::size_t>(shown.Width()) * sizeof(Uint32);
  for (int y = shown.top; y < shown.bottom;) {
    const int source_row = y / scale;
    const int block_end = std::min(shown.bottom, (source_row + 1) * scale);
    const Color* from = picture.Row(source_row) + first_column;
    if (row.ten_bits) {
      CopyRow(from, columns, row, converted.data());
      from = converted.data();
    }
    if (stores == Stores::kCached) {
      auto* widened = reinterpret_cast<Uint32*>(PixelAt(screen, shown.left, y));
      WidenRow(from, shown.left, shown.right, scale, widening, widened, stores);
      for (++y; y < block_end; ++y) std::memcpy(PixelAt(screen, shown.left, y), widened, row_bytes);
    } else {
      // A row stored past the cache is not there to be copied: each row of the block is widened.
      for (; y < block_end; ++y) {
        WidenRow(from, shown.left, shown.right, scale, widening, reinterpret_cast<Uint32*>(PixelAt(screen, shown.left, y)),
                 stores);
      }
    }
  }
#if VANTREL_WIDE_VECTORS
  // The stores past the cache reach memory before the server is told to read it.
  if (stores == Stores::kPastTheCache) _mm_sfence();
#endif
  return true;
}

bool PutOnSurface(const Bitmap& picture, const Rect& area, SDL_Surface& screen) {
  return PutOnLockedSurface(picture, area, 1, screen, Stores::kCached);
}

bool PutOnSurfaceScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& screen, Stores stores) {
  return PutOnLockedSurface(picture, area, scale, screen, stores);
}

}  // namespace platform
