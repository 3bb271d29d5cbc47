#pragma once
// Redrawing the sketch-map window (Form4) from the main map's picture.

// Least form until the sketch window draws: there is no sketch to redraw.
void DrawSketch();
