#pragma once
// The picture sheets loaded when the player accepts a title-menu entry: the four portrait sheets
// (100 x 120 portraits, six to a row) and the city-picture strip (five 98 x 99 pictures by
// development). An empty sheet is one not loaded (or missing from the art); it draws nothing.
#include "platform/bitmap.h"

extern platform::Bitmap PicKao1;  // BM_KAO1, 600 x 720
extern platform::Bitmap PicKao2;  // BM_KAO2, 600 x 600
extern platform::Bitmap PicKao3;  // BM_KAO3, 600 x 720
extern platform::Bitmap PicKao4;  // BM_KAO4, 600 x 600
extern platform::Bitmap PicTosi;  // BM_TOSI, 490 x 99

// Loads the five sheets from the embedded art; a sheet that is missing or does not decode stays
// empty. Returns whether all five loaded.
bool LoadPictureSheets();
// Frees the five sheets (freeing one never loaded does nothing).
void FreePictureSheets();
