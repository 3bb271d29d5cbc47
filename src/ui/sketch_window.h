#pragma once
// The sketch-map window TForm4: the whole main map scaled down in a small tool window; a click in
// it centres the main map on that point.
#include <cstdint>

#include "platform/form.h"
#include "platform/image.h"

class TForm4 : public platform::Form {
 public:
  TForm4();

  platform::Image imgSRW{this, "imgSRW"};

  std::int8_t FRate = 1;    // scale index 0..5 (15, 20, 30, 40, 50, 60 percent)
  std::int8_t FRedraw = 1;  // redraw level 0..2 (しない(手動), 支配変更時, 変更時常に)

  // The scale in percent of FRate; 20 for any index without a scale of its own.
  int GetRatePercent() const;
  // Caption and client size from the scale, the main map's picture stretched into imgSRW.
  void DrawSketch();
  // Any button: unless the game is busy, a point on the scaled map centres the main map there.
  void imgSRWMouseDown(int x, int y);

 private:
  // Caption and client size from the scale.
  void SizeToRate();
};

// Redraws the sketch window, when there is one.
void DrawSketch();
