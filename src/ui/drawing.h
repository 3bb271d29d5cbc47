#pragma once
// Every drawing routine the game calls: portraits, unit boxes, names and icons, the status panels,
// the cities of the main map, the army-marker animation, refreshing and scrolling.
#include "ui/anim_marker.h"
#include "ui/draw_commanders.h"
#include "ui/draw_kao.h"
#include "ui/draw_mmap.h"
#include "ui/draw_names.h"
#include "ui/draw_strips.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/refresh.h"
