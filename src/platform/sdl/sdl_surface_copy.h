#pragma once
// Copying a part of a bitmap into display pixels in memory, at the window's scale: the last step of
// presenting a frame. The display's memory is an X image of the game's own or SDL's window surface.
#include <SDL2/SDL_surface.h>

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

// How the scaled pixels reach the memory: through the processor's cache, or past it (where the
// processor has the wide vector registers), for memory that another process, the X server, reads
// at once: stored through the cache, each line of a large frame would be handed over to the
// server's processor on its own, and the frame would push the game's own data out.
enum class Stores { kCached, kPastTheCache };

// How a display keeps a pixel: its size in bits and the bits of red, green, blue and alpha.
struct PixelLayout {
  int bits = 0;
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;
};

// Display pixels in memory: `height` rows of `pitch` bytes, `width` pixels each, as `layout` says;
// only the part `clip` is drawn on.
struct ScreenPixels {
  void* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  PixelLayout layout;
  Rect clip;
};

// Whether pixels of `layout` can be drawn: the game converts 32-bit pixels of 8 or 10 bits a colour
// itself, and SDL converts the other layouts it knows (16 and 24 bits).
bool CanDraw(const PixelLayout& layout);

// Converts the part `area` of `picture` into the same place of `screen`, each pixel a `scale` x
// `scale` block, stored as `stores` says; what falls outside the picture or the screen's clip is
// left out. False when the layout cannot be drawn. A layout with alpha gets opaque pixels; 10 bits
// a colour take each 8-bit value spread over the 10 (0xFF becomes 0x3FF).
bool PutOnScreen(const Bitmap& picture, const Rect& area, int scale, const ScreenPixels& screen,
                 Stores stores = Stores::kCached);

// The same into SDL's surface `screen`, within its clip: at the factor 1, and scaled.
bool PutOnSurface(const Bitmap& picture, const Rect& area, SDL_Surface& screen);
bool PutOnSurfaceScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& screen,
                        Stores stores = Stores::kCached);

}  // namespace platform
