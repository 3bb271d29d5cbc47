#include "platform/sdl/sdl_surface_copy.h"

#include <SDL2/SDL_pixels.h>
#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Bitmap pixels are 0x00BBGGRR: in memory R, G, B, unused, which SDL calls XBGR8888.
constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_XBGR8888;

int PitchOf(const Bitmap& picture) { return static_cast<int>(picture.Stride() * sizeof(Color)); }

// How a row of bitmap pixels becomes a row of the display's: red and blue swapped where the display
// keeps 0x00RRGGBB words, and an opaque alpha where the display keeps one (as SDL's own converter
// makes it: a window with an alpha channel would otherwise show through).
struct RowFormat {
  bool swap_red_blue;
  Uint32 alpha;
};

// The display formats met in practice, converted here at memory speed; SDL's general converter
// takes several times as long. False for any other format.
bool RowFormatOf(Uint32 format, RowFormat& row) {
  switch (format) {
    case kBitmapFormat: row = {false, 0}; return true;
    case SDL_PIXELFORMAT_ABGR8888: row = {false, 0xFF000000u}; return true;
    case SDL_PIXELFORMAT_RGB888: row = {true, 0}; return true;
    case SDL_PIXELFORMAT_ARGB8888: row = {true, 0xFF000000u}; return true;
    default: return false;
  }
}

// Red and blue swapped: a bitmap pixel as a display keeping 0x00RRGGBB words wants it.
constexpr Uint32 SwappedRedBlue(Uint32 c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

// The swap for the wide vector registers that most processors have: eight pixels at a time, their
// bytes reordered in one shuffle.
__attribute__((target("avx2"))) void SwapRedBlueWide(const Color* __restrict from, int count, Uint32 alpha,
                                                    Uint32* __restrict to) {
  using Bytes = std::uint8_t __attribute__((vector_size(32)));
  using Words = Uint32 __attribute__((vector_size(32)));
  constexpr Bytes kOrder = {2,  1,  0,  3,  6,  5,  4,  7,  10, 9,  8,  11, 14, 13, 12, 15,
                            18, 17, 16, 19, 22, 21, 20, 23, 26, 25, 24, 27, 30, 29, 28, 31};
  const Words opaque = {alpha, alpha, alpha, alpha, alpha, alpha, alpha, alpha};
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    Bytes pixels;
    std::memcpy(&pixels, from + x, sizeof pixels);
    const Words swapped = reinterpret_cast<Words>(__builtin_shuffle(pixels, kOrder)) | opaque;
    std::memcpy(to + x, &swapped, sizeof swapped);
  }
  for (; x < count; ++x) to[x] = SwappedRedBlue(from[x]) | alpha;
}

// The same on any processor, in blocks of a fixed length that the compiler turns into vector
// instructions.
void SwapRedBlue(const Color* __restrict from, int count, Uint32 alpha, Uint32* __restrict to) {
  constexpr int kBlock = 16;
  int x = 0;
  for (; x + kBlock <= count; x += kBlock) {
    for (int i = 0; i < kBlock; ++i) to[x + i] = SwappedRedBlue(from[x + i]) | alpha;
  }
  for (; x < count; ++x) to[x] = SwappedRedBlue(from[x]) | alpha;
}

void AddAlpha(const Color* __restrict from, int count, Uint32 alpha, Uint32* __restrict to) {
  for (int x = 0; x < count; ++x) to[x] = from[x] | alpha;
}

// `count` bitmap pixels converted into the display's row `to`.
void CopyRow(const Color* from, int count, const RowFormat& format, Uint32* to) {
  if (!format.swap_red_blue) {
    if (format.alpha == 0) {
      std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Color));
    } else {
      AddAlpha(from, count, format.alpha, to);
    }
    return;
  }
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) {
    SwapRedBlueWide(from, count, format.alpha, to);
  } else {
    SwapRedBlue(from, count, format.alpha, to);
  }
}

// Each of the `count` pixels of `from` repeated `Scale` times into `to`; a fixed factor lets the
// compiler unroll the repeat.
template <int Scale>
void WidenBlocks(const Uint32* __restrict from, int count, Uint32* __restrict to) {
  for (int x = 0; x < count; ++x) {
    for (int i = 0; i < Scale; ++i) to[x * Scale + i] = from[x];
  }
}

using Words = Uint32 __attribute__((vector_size(32)));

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

// The same eight pixels at a time on the wide vector registers: each eight become `Scale` full
// stores of eight words, each word picked by one permutation.
template <int Scale, Stores kStores>
__attribute__((target("avx2"))) void WidenBlocksWide(const Uint32* __restrict from, int count, Uint32* __restrict to) {
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    Words pixels;
    std::memcpy(&pixels, from + x, sizeof pixels);
    WidenEight<Scale, kStores>(pixels, to + static_cast<std::ptrdiff_t>(x) * Scale,
                               std::make_integer_sequence<int, Scale>{});
  }
  WidenBlocks<Scale>(from + x, count - x, to + static_cast<std::ptrdiff_t>(x) * Scale);
}

template <int Scale>
void WidenBlocksOnThisProcessor(const Uint32* from, int count, Uint32* to, Stores stores) {
  static const bool wide = __builtin_cpu_supports("avx2");
  if (!wide) {
    WidenBlocks<Scale>(from, count, to);
  } else if (stores == Stores::kPastTheCache) {
    WidenBlocksWide<Scale, Stores::kPastTheCache>(from, count, to);
  } else {
    WidenBlocksWide<Scale, Stores::kCached>(from, count, to);
  }
}

void WidenBlocks(const Uint32* from, int count, int scale, Uint32* to, Stores stores) {
  switch (scale) {
    case 1: std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Uint32)); return;
    case 2: WidenBlocksOnThisProcessor<2>(from, count, to, stores); return;
    case 3: WidenBlocksOnThisProcessor<3>(from, count, to, stores); return;
    case 4: WidenBlocksOnThisProcessor<4>(from, count, to, stores); return;
    case 5: WidenBlocksOnThisProcessor<5>(from, count, to, stores); return;
    case 6: WidenBlocksOnThisProcessor<6>(from, count, to, stores); return;
    case 7: WidenBlocksOnThisProcessor<7>(from, count, to, stores); return;
    case 8: WidenBlocksOnThisProcessor<8>(from, count, to, stores); return;
    default:
      for (int x = 0; x < count; ++x) std::fill_n(to + static_cast<std::ptrdiff_t>(x) * scale, scale, from[x]);
  }
}

// The display pixels `first` to `last` (excluded) of a row at the factor `scale`, display pixel x
// showing unscaled pixel x / scale; `from` starts at unscaled pixel first / scale and `to` at display
// pixel `first`. The blocks that `first` and `last` cut are filled on their own.
void WidenRow(const Uint32* from, int first, int last, int scale, Uint32* to, Stores stores) {
  const int width = last - first;
  const int lead = first % scale == 0 ? 0 : std::min(width, scale - first % scale);
  std::fill_n(to, lead, from[0]);
  if (lead > 0) ++from;
  const int whole = (width - lead) / scale;
  WidenBlocks(from, whole, scale, to + lead, stores);
  const int done = lead + whole * scale;
  if (done < width) std::fill(to + done, to + width, from[whole]);
}

Uint8* PixelAt(SDL_Surface& screen, int x, int y) {
  return static_cast<Uint8*>(screen.pixels) + static_cast<std::ptrdiff_t>(y) * screen.pitch +
         static_cast<std::ptrdiff_t>(x) * screen.format->BytesPerPixel;
}

// SDL's nearest-pixel stretch, converting as it goes, for the display formats not converted here.
bool BlitScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& screen) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(picture.Row(0)), picture.Width(),
                                                           picture.Height(), 32, PitchOf(picture), kBitmapFormat);
  if (source == nullptr) return false;
  SDL_Rect from{area.left, area.top, area.Width(), area.Height()};
  SDL_Rect to{area.left * scale, area.top * scale, area.Width() * scale, area.Height() * scale};
  const int failed = SDL_BlitScaled(source, &from, &screen, &to);
  SDL_FreeSurface(source);
  return failed == 0;
}

}  // namespace

bool PutOnSurface(const Bitmap& picture, const Rect& area, SDL_Surface& screen) {
  if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return false;
  RowFormat row{};
  int failed = 0;
  if (RowFormatOf(screen.format->format, row)) {
    Uint8* to = PixelAt(screen, area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y, to += screen.pitch) {
      CopyRow(picture.Row(y) + area.left, area.Width(), row, reinterpret_cast<Uint32*>(to));
    }
  } else {
    failed = SDL_ConvertPixels(area.Width(), area.Height(), kBitmapFormat, picture.Row(area.top) + area.left,
                               PitchOf(picture), screen.format->format, PixelAt(screen, area.left, area.top),
                               screen.pitch);
  }
  if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
  return failed == 0;
}

// Each row of the area is converted once and widened straight into the first display row it
// covers, which is then copied into the rest of its block: a frame at the factor k costs about one
// copy of a frame k times as wide and high; stored past the cache, each row of the block is widened
// from the converted row, which stays in the cache. What falls outside the screen's clip is left out.
bool PutOnSurfaceScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& screen, Stores stores) {
  RowFormat row{};
  if (!RowFormatOf(screen.format->format, row)) return BlitScaled(picture, area, scale, screen);
  const Rect source = Intersect(area, Rect{0, 0, picture.Width(), picture.Height()});
  const SDL_Rect& clip = screen.clip_rect;
  const Rect shown = Intersect(Rect{source.left * scale, source.top * scale, source.right * scale, source.bottom * scale},
                               RectAt(clip.x, clip.y, clip.w, clip.h));
  if (shown.Empty()) return true;
  if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return false;
  // The unscaled row in the display's format, kept from one present to the next.
  static std::vector<Uint32> converted;
  const int first_column = shown.left / scale;
  const int columns = (shown.right - 1) / scale - first_column + 1;
  converted.resize(static_cast<std::size_t>(columns));
  const std::size_t row_bytes = static_cast<std::size_t>(shown.Width()) * sizeof(Uint32);
  for (int y = shown.top; y < shown.bottom;) {
    const int source_row = y / scale;
    const int block_end = std::min(shown.bottom, (source_row + 1) * scale);
    CopyRow(picture.Row(source_row) + first_column, columns, row, converted.data());
    if (stores == Stores::kCached) {
      auto* widened = reinterpret_cast<Uint32*>(PixelAt(screen, shown.left, y));
      WidenRow(converted.data(), shown.left, shown.right, scale, widened, stores);
      for (++y; y < block_end; ++y) std::memcpy(PixelAt(screen, shown.left, y), widened, row_bytes);
    } else {
      // A row stored past the cache is not there to be copied: each row of the block is widened.
      for (; y < block_end; ++y) {
        WidenRow(converted.data(), shown.left, shown.right, scale, reinterpret_cast<Uint32*>(PixelAt(screen, shown.left, y)),
                 stores);
      }
    }
  }
  // The stores past the cache reach memory before the server is told to read it.
  if (stores == Stores::kPastTheCache) _mm_sfence();
  if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
  return true;
}

}  // namespace platform
