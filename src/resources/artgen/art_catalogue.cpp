#include "resources/artgen/art_catalogue.h"

#include "resources/artgen/cursors.h"

namespace artgen {

namespace {

const ArtImage kCatalogue[] = {
    // name      width height painter                 hotspot
    {"CURSOR1", kCursorSize, kCursorSize, PaintVanguardPick, kPickHotspot},
    {"CURSOR2", kCursorSize, kCursorSize, PaintStaffPick, kPickHotspot},
    {"CURSOR3", kCursorSize, kCursorSize, PaintHorseStretched, kHorseHotspot},
    {"CURSOR4", kCursorSize, kCursorSize, PaintHorseGathered, kHorseHotspot},
};

}  // namespace

std::span<const ArtImage> Catalogue() { return kCatalogue; }

}  // namespace artgen
