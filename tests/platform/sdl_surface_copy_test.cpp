#include "platform/sdl/sdl_surface_copy.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace platform_test {
namespace {

using platform::Bitmap;
using platform::Rect;

constexpr int kPictureWidth = 37;
constexpr int kPictureHeight = 23;

// Every pixel of its own colour, so that a pixel taken from the wrong place shows.
Bitmap Picture() {
  Bitmap picture(kPictureWidth, kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      picture.SetPixel(x, y,
                       platform::Rgb(static_cast<std::uint8_t>(x * 7 + y * 3), static_cast<std::uint8_t>(y * 11 + x),
                                     static_cast<std::uint8_t>(x * y * 5 + 17)));
    }
  }
  return picture;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What a display pixel holds before the copy; pixels left out must still hold it.
Uint32 Untouched(const SDL_Surface& s) { return s.format->BytesPerPixel == 4 ? 0x12345678u : 0x345678u; }

// A display surface of `format` a little smaller than the picture at `scale`: its right edge cuts
// through a block of the last column but one, its bottom edge through the last row's.
Surface Screen(Uint32 format, int scale) {
  const int width = (kPictureWidth - 1) * scale - (scale - 1) / 2;
  const int height = kPictureHeight * scale - 1;
  Surface screen(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format));
  if (screen) SDL_FillRect(screen.get(), nullptr, Untouched(*screen));
  return screen;
}

// A display pixel's colour and alpha bits; a 32-bit format's unused byte is nobody's to read.
Uint32 RawPixel(const SDL_Surface& s, int x, int y) {
  const auto* at = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch +
                   static_cast<std::ptrdiff_t>(x) * s.format->BytesPerPixel;
  Uint32 value = 0;
  std::memcpy(&value, at, s.format->BytesPerPixel);
  return value & (s.format->Rmask | s.format->Gmask | s.format->Bmask | s.format->Amask);
}

// The unscaled picture enlarged: every display pixel of the scaled area that the screen's clip
// holds shows the picture's pixel beneath it, opaque; every other one is untouched.
Uint32 Enlarged(const Bitmap& picture, const Rect& area, int scale, const SDL_Surface& screen, int x, int y) {
  const Rect source = platform::Intersect(area, Rect{0, 0, picture.Width(), picture.Height()});
  const SDL_Rect& clip = screen.clip_rect;
  const bool covered = x >= source.left * scale && x < source.right * scale && y >= source.top * scale &&
                       y < source.bottom * scale && x >= clip.x && x < clip.x + clip.w && y >= clip.y &&
                       y < clip.y + clip.h;
  if (!covered) return Untouched(screen) & (screen.format->Rmask | screen.format->Gmask | screen.format->Bmask |
                                           screen.format->Amask);
  const platform::Color c = picture.Pixel(x / scale, y / scale);
  return SDL_MapRGBA(screen.format, platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c), 0xFF);
}

// The first display pixel where `screen` differs from `reference`, as text; "" when none does.
template <class Reference>
std::string FirstWrongPixel(const SDL_Surface& screen, Reference reference) {
  for (int y = 0; y < screen.h; ++y) {
    for (int x = 0; x < screen.w; ++x) {
      const Uint32 want = reference(x, y);
      const Uint32 got = RawPixel(screen, x, y);
      if (got != want) {
        char text[96];
        std::snprintf(text, sizeof text, "(%d, %d) is %08x, not %08x", x, y, got, want);
        return text;
      }
    }
  }
  return "";
}

// The display formats: the four 32-bit ones converted row by row, and one that SDL converts.
constexpr Uint32 kFormats[] = {SDL_PIXELFORMAT_XBGR8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888,
                               SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24};
// SDL's stretch of a block that the screen cuts takes its rows from a little off their place; the
// formats converted here keep every pixel where it is.
bool KeepsCutBlocks(Uint32 format) { return SDL_BYTESPERPIXEL(format) == 4; }

struct AreaCase {
  const char* what;
  Rect area;
  bool inside;  // the scaled area lies wholly on the screen at every scale
};
constexpr AreaCase kAreas[] = {
    {"one pixel", Rect{5, 3, 6, 4}, true},
    {"odd place and size", Rect{3, 7, 20, 18}, true},
    {"one row", Rect{1, 9, 30, 10}, true},
    {"one column", Rect{17, 0, 18, 22}, true},
    {"the whole picture, cut at the right and bottom", Rect{0, 0, kPictureWidth, kPictureHeight}, false},
    {"against the right edge", Rect{29, 2, 36, 9}, false},
    {"against the bottom edge", Rect{4, 20, 15, 23}, false},
    {"past the picture's corner", Rect{31, 19, 45, 30}, false},
};

// Both ways of storing the pixels: through the cache, and past it (the rows' heads and tails that
// do not lie on the stores' boundaries are stored through it).
constexpr platform::Stores kStores[] = {platform::Stores::kCached, platform::Stores::kPastTheCache};
const char* NameOf(platform::Stores stores) { return stores == platform::Stores::kCached ? "cached" : "past the cache"; }

TEST(SurfaceCopyTest, EveryScaleShowsTheUnscaledPictureEnlarged) {
  const Bitmap picture = Picture();
  for (const platform::Stores stores : kStores) {
    for (const Uint32 format : kFormats) {
      for (int scale = 1; scale <= 8; ++scale) {
        for (const AreaCase& c : kAreas) {
          if (!c.inside && !KeepsCutBlocks(format)) continue;
          Surface screen = Screen(format, scale);
          ASSERT_TRUE(screen) << SDL_GetError();
          EXPECT_TRUE(platform::PutOnSurfaceScaled(picture, c.area, scale, *screen, stores));
          EXPECT_EQ(
              FirstWrongPixel(*screen, [&](int x, int y) { return Enlarged(picture, c.area, scale, *screen, x, y); }), "")
              << SDL_GetPixelFormatName(format) << ", scale " << scale << ", " << c.what << ", " << NameOf(stores);
        }
      }
    }
  }
}

// Only the clip's part of the screen is drawn on: the rest keeps what it had.
TEST(SurfaceCopyTest, TheScreensClipIsKept) {
  const Bitmap picture = Picture();
  for (const platform::Stores stores : kStores) {
    for (const Uint32 format : kFormats) {
      if (!KeepsCutBlocks(format)) continue;
      for (int scale = 1; scale <= 8; ++scale) {
        Surface screen = Screen(format, scale);
        ASSERT_TRUE(screen) << SDL_GetError();
        const SDL_Rect clip{2 * scale + 1, 3 * scale - 1, 9 * scale + 1, 7 * scale + 2};
        SDL_SetClipRect(screen.get(), &clip);
        const Rect area{1, 1, 30, 20};
        EXPECT_TRUE(platform::PutOnSurfaceScaled(picture, area, scale, *screen, stores));
        EXPECT_EQ(FirstWrongPixel(*screen, [&](int x, int y) { return Enlarged(picture, area, scale, *screen, x, y); }),
                  "")
            << SDL_GetPixelFormatName(format) << ", scale " << scale << ", " << NameOf(stores);
      }
    }
  }
}

// Where the scaled area lies on the screen, the pixels are those SDL's own stretch gives.
TEST(SurfaceCopyTest, EveryScaleShowsWhatSdlsStretchShows) {
  const Bitmap picture = Picture();
  Surface source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<platform::Color*>(picture.Row(0)), picture.Width(),
                                                    picture.Height(), 32, picture.Width() * 4,
                                                    SDL_PIXELFORMAT_XBGR8888));
  ASSERT_TRUE(source) << SDL_GetError();
  for (const Uint32 format : kFormats) {
    for (int scale = 1; scale <= 8; ++scale) {
      for (const AreaCase& c : kAreas) {
        if (!c.inside) continue;
        Surface screen = Screen(format, scale);
        Surface stretched = Screen(format, scale);
        ASSERT_TRUE(screen && stretched) << SDL_GetError();
        SDL_Rect from{c.area.left, c.area.top, c.area.Width(), c.area.Height()};
        SDL_Rect to{c.area.left * scale, c.area.top * scale, c.area.Width() * scale, c.area.Height() * scale};
        ASSERT_EQ(SDL_BlitScaled(source.get(), &from, stretched.get(), &to), 0) << SDL_GetError();
        EXPECT_TRUE(platform::PutOnSurfaceScaled(picture, c.area, scale, *screen));
        EXPECT_EQ(FirstWrongPixel(*screen, [&](int x, int y) { return RawPixel(*stretched, x, y); }), "")
            << SDL_GetPixelFormatName(format) << ", scale " << scale << ", " << c.what;
      }
    }
  }
}

// The copy at the factor 1 gives the same pixels as the scaled one does at 1.
TEST(SurfaceCopyTest, TheUnscaledCopyShowsThePicture) {
  const Bitmap picture = Picture();
  for (const Uint32 format : kFormats) {
    for (const AreaCase& c : kAreas) {
      if (!c.inside) continue;
      Surface screen = Screen(format, 1);
      ASSERT_TRUE(screen) << SDL_GetError();
      EXPECT_TRUE(platform::PutOnSurface(picture, c.area, *screen));
      EXPECT_EQ(FirstWrongPixel(*screen, [&](int x, int y) { return Enlarged(picture, c.area, 1, *screen, x, y); }), "")
          << SDL_GetPixelFormatName(format) << ", " << c.what;
    }
  }
}

}  // namespace
}  // namespace platform_test
