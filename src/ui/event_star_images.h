#pragma once
// The event-star images over the main map (imgEventStar_1 .. _6, one per kind).

// Hides the image of star kind 1..6; any other kind does nothing.
void HideEventStarImg(int kind);
// Shows the image of every star the player sees (state shown) over its city and hides the others,
// from the cities' stars alone: what a loaded game needs before its first redraw.
void DeriveEventStarImgs();
