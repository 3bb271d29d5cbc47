#pragma once
// The land, water, buildings and weather of the battle pictures.
#include <cstdint>

#include "resources/artgen/battle_tiles_kit.h"

namespace artgen::tiles {

// Sky from the top of the picture down to `horizon`, light towards the horizon.
void DaySky(Tile& t, int horizon);
void DuskSky(Tile& t, int horizon);
void NightSky(Tile& t, int horizon, std::uint32_t seed);
// A few flat clouds.
void Clouds(Tile& t, int top, int bottom, std::uint32_t seed);

// Ground from `top` to the bottom: grass fading into the distance, with tufts.
void Meadow(Tile& t, int top, std::uint32_t seed);
void Earth(Tile& t, int top, std::uint32_t seed);

// A mountain with its foot from `left` to `right` on `base` and its peak at `peak_x`, `peak_y`;
// lit from the left, snow on a high peak.
void Mountain(Tile& t, double left, double right, double base, double peak_x, double peak_y, Colour rock,
              bool snow);
// A sharp needle of rock.
void Peak(Tile& t, double x, double base, double width, double height);
// A rounded hill whose crest is at (`x`, `top`), `half_width` wide each way, down to `base`.
void Hill(Tile& t, double x, double top, double half_width, double base, Ink grass);
// A cliff face filling the picture from its left (or right) edge, its edge running through `edge`.
void CliffWall(Tile& t, std::initializer_list<Pt> edge, bool from_left, Colour rock);

void Tree(Tile& t, double x, double base, double height);
void Pine(Tile& t, double x, double base, double height);

// Water from `top` to the bottom with rows of wave crests.
void River(Tile& t, int top, std::uint32_t seed);
// A war boat seen from the side, its hull's middle at (x, waterline), facing right, flying a
// pennant of its army's colour.
void WarBoat(Tile& t, double x, double waterline, double length, Colour sail, Colour pennant, bool leftward);

// A city wall from `left` to `right`, its top at `top` and its foot at `base`, with battlements.
void CityWall(Tile& t, int left, int right, int top, int base);
// A gate tower on the wall: a gate opening and a roofed watch house above it.
void GateTower(Tile& t, int x, int wall_top, int base, int width);
// A roof with up-turned eaves, its ridge from `left` to `right` at `ridge`, the eaves at `eaves`.
void Roof(Tile& t, double left, double right, double ridge, double eaves, double overhang, Colour tiles);
// A palace hall: platform, red columns, a roof of gold tiles.
void PalaceHall(Tile& t, int left, int right, int base, int height);
// A tent of a field camp, its ridge at (x, top).
void Tent(Tile& t, double x, double base, double half_width, double top, Colour cloth);

// A tongue of flame rising `height` above (x, base).
void Flame(Tile& t, double x, double base, double width, double height);
// Slanting streaks of rain over the whole picture.
void Rain(Tile& t, std::uint32_t seed, int count);

}  // namespace artgen::tiles
