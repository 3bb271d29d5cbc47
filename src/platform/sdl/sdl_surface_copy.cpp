#include "platform/sdl/sdl_surface_copy.h"

#include <SDL2/SDL_pixels.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Bitmap pixels are 0x00BBGGRR: in memory R, G, B, unused, which SDL calls XBGR8888.
constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_XBGR8888;

int PitchOf(const Bitmap& picture) { return picture.Width() * static_cast<int>(sizeof(Color)); }

// Red and blue swapped: a bitmap pixel as a display keeping 0x00RRGGBB words wants it.
constexpr Uint32 SwappedRedBlue(Uint32 c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

// The swap for the wide vector registers that most processors have: eight pixels at a time, their
// bytes reordered in one shuffle.
__attribute__((target("avx2"))) void SwapRedBlueWide(const Color* __restrict from, int count, Uint32* __restrict to) {
  using Bytes = std::uint8_t __attribute__((vector_size(32)));
  constexpr Bytes kOrder = {2,  1,  0,  3,  6,  5,  4,  7,  10, 9,  8,  11, 14, 13, 12, 15,
                            18, 17, 16, 19, 22, 21, 20, 23, 26, 25, 24, 27, 30, 29, 28, 31};
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    Bytes pixels;
    std::memcpy(&pixels, from + x, sizeof pixels);
    pixels = __builtin_shuffle(pixels, kOrder);
    std::memcpy(to + x, &pixels, sizeof pixels);
  }
  for (; x < count; ++x) to[x] = SwappedRedBlue(from[x]);
}

// The same on any processor, in blocks of a fixed length that the compiler turns into vector
// instructions.
void SwapRedBlue(const Color* __restrict from, int count, Uint32* __restrict to) {
  constexpr int kBlock = 16;
  int x = 0;
  for (; x + kBlock <= count; x += kBlock) {
    for (int i = 0; i < kBlock; ++i) to[x + i] = SwappedRedBlue(from[x + i]);
  }
  for (; x < count; ++x) to[x] = SwappedRedBlue(from[x]);
}

// A row of bitmap pixels in the display formats met in practice: as they are when the display
// keeps R, G, B in memory order, red and blue swapped when it keeps 0x00RRGGBB words. Both run at
// memory speed; SDL's general converter takes several times as long.
void CopyRow(const Color* from, int count, Uint32 format, Uint32* to) {
  if (format == kBitmapFormat || format == SDL_PIXELFORMAT_ABGR8888) {
    std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Color));
    return;
  }
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) {
    SwapRedBlueWide(from, count, to);
  } else {
    SwapRedBlue(from, count, to);
  }
}

bool CopiesRows(Uint32 format) {
  return format == kBitmapFormat || format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_RGB888 ||
         format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

bool PutOnSurface(const Bitmap& picture, const Rect& area, SDL_Surface& screen) {
  if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return false;
  const Uint32 format = screen.format->format;
  auto* to = static_cast<Uint8*>(screen.pixels) + static_cast<std::ptrdiff_t>(area.top) * screen.pitch +
             static_cast<std::ptrdiff_t>(area.left) * screen.format->BytesPerPixel;
  int failed = 0;
  if (CopiesRows(format)) {
    for (int y = area.top; y < area.bottom; ++y, to += screen.pitch) {
      CopyRow(picture.Row(y) + area.left, area.Width(), format, reinterpret_cast<Uint32*>(to));
    }
  } else {
    failed = SDL_ConvertPixels(area.Width(), area.Height(), kBitmapFormat, picture.Row(area.top) + area.left,
                               PitchOf(picture), format, to, screen.pitch);
  }
  if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
  return failed == 0;
}

// SDL's nearest-pixel stretch, converting as it goes.
bool PutOnSurfaceScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& screen) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(picture.Row(0)), picture.Width(),
                                                           picture.Height(), 32, PitchOf(picture), kBitmapFormat);
  if (source == nullptr) return false;
  SDL_Rect from{area.left, area.top, area.Width(), area.Height()};
  SDL_Rect to{area.left * scale, area.top * scale, area.Width() * scale, area.Height() * scale};
  const int failed = SDL_BlitScaled(source, &from, &screen, &to);
  SDL_FreeSurface(source);
  return failed == 0;
}

}  // namespace platform
