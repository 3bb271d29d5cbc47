#pragma once
// Person portraits: 100 x 120 cells of the four portrait sheets, and the frame drawn around them.
#include "platform/canvas.h"
#include "resources/art_layout.h"

using resources::kKaoHeight;
using resources::kKaoWidth;

// What a person's portrait is drawn from.
enum class KaoCaption {
  None,
  Name,     // the person's own name over the picture (local powers, rebels, bandits, city soldiers)
  Emperor,  // one of the emperor's two names
  Guise,    // the figure that person 135's portrait stands for
};
struct KaoCell {
  int sheet = 0;  // PicKao1..4 as 1..4; 0 no portrait
  int cell = 0;   // cell n lies at ((n mod 6) x 100, (n div 6) x 120)
  KaoCaption caption = KaoCaption::None;
};
KaoCell FindKaoCell(int person);

// Copies the person's portrait to (x, y) with its caption, if any; nothing for a person without a
// portrait or whose sheet is not loaded.
void DrawKao(int person, int x, int y, platform::Canvas& canvas);
// The frame around a portrait at (x, y): red outline filled olive when who is -1, yellow
// otherwise, then a maroon line one pixel outside; the canvas is left with a silver brush and a
// black pen.
void DrawKaoFrame(int who, int x, int y, platform::Canvas& canvas);
// The box that the frame around a portrait at (x, y) paints whole, its outline and its fill.
platform::Rect KaoFrameBox(int x, int y);
