#pragma once
// The drawing kit of the battle picture sheet: sixteen colours, ordered dithering between two of
// them, filled shapes with ink outlines, small pixel sprites and thresholded text, all painted on one
// 161 x 119 picture. Shapes take fractional coordinates so that figures can be drawn at any size.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace artgen::tiles {

inline constexpr int kTileWidth = 161;
inline constexpr int kTileHeight = 119;

// The sheet's sixteen colours.
enum Colour : std::uint8_t {
  kBlack,
  kWhite,
  kSilver,
  kGray,
  kNight,   // night sky, deep water
  kBlue,    // water, distant hills
  kSky,     // day sky
  kPine,    // dark green: forests, shade of the grass
  kGrass,
  kUmber,   // dark brown: wood, tree trunks, shade of the earth
  kEarth,   // tan: roads, dust, parchment
  kSkin,
  kRed,
  kMaroon,
  kGold,
  kFlame,   // orange
  kColourCount,
  kNoEdge = kColourCount,  // a shape without an outline
};

platform::Color ColourValue(Colour c);
// The palette colour closest to `c`.
Colour NearestColour(platform::Color c);
// Every pixel of `image` replaced by its nearest palette colour.
void KeepToPalette(platform::Bitmap& image);

// What a shape is filled with: one colour, or `second` mixed into `first` by an ordered 4 x 4
// dither, `level` of 16 pixels taking `second`.
struct Ink {
  Colour first;
  Colour second;
  int level;
  constexpr Ink(Colour c) : first(c), second(c), level(0) {}  // NOLINT: a colour is an ink
  constexpr Ink(Colour a, Colour b, int mix) : first(a), second(b), level(mix) {}
  Colour At(int x, int y) const;
};

struct Pt {
  double x = 0;
  double y = 0;
};

// Where a figure stands: local coordinates (u, v), v upwards negative, are scaled by `scale`,
// mirrored when `mirror` is set (the figure then faces left) and moved to (x, y).
struct Place {
  double x = 0;
  double y = 0;
  double scale = 1;
  bool mirror = false;
  Pt operator()(double u, double v) const { return {x + (mirror ? -u : u) * scale, y + v * scale}; }
  Pt operator()(Pt p) const { return (*this)(p.x, p.y); }
  double Len(double d) const { return d * scale; }
};

// A small picture written as rows of characters; '.' is transparent, the other keys name colours.
struct SpriteKey {
  char key;
  Colour colour;
};

class Tile {
 public:
  explicit Tile(platform::Bitmap& picture) : picture_(&picture) {}

  platform::Bitmap& Picture() { return *picture_; }
  int Width() const { return picture_->Width(); }
  int Height() const { return picture_->Height(); }

  void Plot(int x, int y, Ink ink);
  void Fill(Ink ink);
  // [left, right) x [top, bottom).
  void Box(int left, int top, int right, int bottom, Ink ink);
  // Rows top..bottom - 1 passing from `from` to `to` by dithering.
  void Gradient(int top, int bottom, Colour from, Colour to);

  // Filled at pixel centres, even-odd; the outline is drawn over the edge pixels.
  void Polygon(std::span<const Pt> points, Ink fill, Colour edge = kBlack);
  void Polygon(std::initializer_list<Pt> points, Ink fill, Colour edge = kBlack);
  // The points of `local` placed by `at`.
  void Polygon(const Place& at, std::initializer_list<Pt> local, Ink fill, Colour edge = kBlack);
  void Ellipse(double cx, double cy, double rx, double ry, Ink fill, Colour edge = kBlack);
  // A round-ended stroke of `width`; width 1 or less draws a one-pixel line.
  void Line(Pt a, Pt b, Ink ink, double width = 1);
  void Polyline(std::initializer_list<Pt> points, Ink ink, double width = 1);

  void Sprite(int x, int y, std::span<const std::string_view> rows, std::span<const SpriteKey> keys,
              bool mirror = false);

  // Text in a font of the platform, thresholded to one colour; `outline` rings it in another.
  void Text(int x, int y, std::string_view text, const platform::Font& font, Colour ink,
            Colour outline = kNoEdge);
  int TextWidth(std::string_view text, const platform::Font& font) const;
  // The caption plate in the picture's top left corner: white 12-pixel text on maroon, a gold rim.
  void Caption(std::string_view text);

 private:
  platform::Bitmap* picture_;
};

// Repeatable pseudo-random numbers for scattering details (grass tufts, stars, rain); the same seed
// always gives the same picture.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  int Next(int n);  // 0..n-1, 0 for n <= 0
 private:
  std::uint32_t state_;
};

}  // namespace artgen::tiles
