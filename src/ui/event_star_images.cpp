#include "ui/event_star_images.h"

#include "platform/image.h"
#include "state/tables.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"

void HideEventStarImg(int kind) {
  TForm1* form = MainWindow();
  if (form == nullptr || !form->EventStarImg.Contains(kind)) return;
  if (platform::Image* image = form->EventStarImg[kind]) image->Hide();
}

void DeriveEventStarImgs() {
  for (int kind = StarLuck; kind <= StarKindLast; ++kind) HideEventStarImg(kind);
  // The city drawing places and shows the image of a star in the shown state.
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].EventStar > StarNone && Tosi[c].EventState == EvShown) DrawMMapTosi(MMapQuiet, c);
  }
}
