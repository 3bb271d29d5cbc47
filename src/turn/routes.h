#pragma once
// The links between cities as campaigns and camps see them.

// The route kind of the link from city c to city t, 0 when there is none. Mode 0 takes the first
// link to t; mode 1 only a direct link (kinds 10, 30 and 40..49), over which a field army defends
// a neighbour of its camp. Any other mode gives 0.
int GetRouteKind(int mode, int c, int t);
// The cost in percent of the route over link j (1..6) of city c, 100 for j outside 1..6.
// Least form until the route costs exist: every route costs 100.
int GetRouteCost(int c, int j);
