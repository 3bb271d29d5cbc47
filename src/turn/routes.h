#pragma once
// The links between cities as campaigns and camps see them.

// The route kind of the link from city c to city t, 0 when there is none. Mode 0 takes the first
// link to t; mode 1 only a direct link (kinds 10, 30 and 40..49), over which a field army defends
// a neighbour of its camp. Any other mode gives 0.
int GetRouteKind(int mode, int c, int t);
// The cost in percent of marching over link j (1..6) of city c, by the link's route kind: 100 for a
// road, more for unpaved and remote routes, passes, plank roads and river crossings; 100 for a link
// index outside 1..6 or a kind outside the classes.
int GetRouteCost(int c, int j);
