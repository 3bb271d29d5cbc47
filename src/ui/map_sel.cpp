/*
 * Holds the shared pick entries; hit tests start with entry 0.
 */
#include "ui/map_sel.h"

RangedArray<TMapSel, 0, 1> MapSel;
std::int16_t MapSelIdx = 0;
