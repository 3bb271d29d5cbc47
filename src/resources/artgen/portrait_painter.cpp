// Puts a portrait together, back to front: backdrop, followers, what lies behind the head, the
// dress, the face, hair, features, beard, headgear and what is held before the chest.
#include "resources/artgen/portrait_parts.h"
#include "resources/artgen/portraits.h"

namespace artgen {

void PaintPortrait(platform::Bitmap& cell, const Look& look) {
  using namespace portrait;
  const Head head = HeadOf(look);
  PaintBackdrop(cell, look);
  PaintCrowd(cell, look);
  PaintHeadgearBehind(cell, look, head);
  PaintDress(cell, look, head);
  PaintFace(cell, look, head);
  PaintHair(cell, look, head);
  PaintFeatures(cell, look, head);
  if (!BeardCoversMouth(look.beard)) PaintMouth(cell, look, head);
  PaintBeard(cell, look, head);
  PaintHeadgear(cell, look, head);
  PaintProps(cell, look, head);
}

}  // namespace artgen
