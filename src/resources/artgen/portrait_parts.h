#pragma once
// The parts a portrait is painted from, shared by the painter's files: the geometry of the head
// and the painters of the face, the hair and beard, the headgear and the dress.
#include <vector>

#include "platform/bitmap.h"
#include "resources/artgen/portrait_look.h"
#include "resources/artgen/shapes.h"

namespace artgen::portrait {

// Where the features of a head lie, in cell pixels.
struct Head {
  double cx = 50;
  double top = 20;       // the crown of the skull
  double hairline = 37;  // the top of the forehead
  double brow = 50.5;
  double eye = 57.5;
  double nose = 67.5;
  double mouth = 76.5;
  double chin = 88;
  double temple = 18.8;  // half widths
  double cheek = 21;
  double jaw = 15.6;
  double chin_width = 6.7;
  double k = 1.1;  // the size of the features against a head of 19 px half width
};

Head HeadOf(const Look& look);
std::vector<Vec> FaceOutline(const Head& head);

// The ink of the outlines.
inline constexpr platform::Color kInk = platform::Rgb(40, 28, 20);
// The gold of clasps, bells and trims, on dress and headgear alike.
inline constexpr platform::Color kGold = platform::Rgb(232, 188, 60);

// True when the point lies inside the polygon.
bool Inside(std::span<const Vec> polygon, Vec p);

// Each painter works on the whole cell.
void PaintBackdrop(platform::Bitmap& cell, const Look& look);
void PaintCrowd(platform::Bitmap& cell, const Look& look);
void PaintHeadgearBehind(platform::Bitmap& cell, const Look& look, const Head& head);
void PaintDress(platform::Bitmap& cell, const Look& look, const Head& head);
void PaintFace(platform::Bitmap& cell, const Look& look, const Head& head);
void PaintHair(platform::Bitmap& cell, const Look& look, const Head& head);
void PaintFeatures(platform::Bitmap& cell, const Look& look, const Head& head);
void PaintMouth(platform::Bitmap& cell, const Look& look, const Head& head);
// A full beard hides the mouth: its painter draws the lips and mouth over it.
bool BeardCoversMouth(Beard beard);
void PaintBeard(platform::Bitmap& cell, const Look& look, const Head& head);
void PaintHeadgear(platform::Bitmap& cell, const Look& look, const Head& head);
void PaintProps(platform::Bitmap& cell, const Look& look, const Head& head);

}  // namespace artgen::portrait
