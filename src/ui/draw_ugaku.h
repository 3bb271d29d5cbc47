#pragma once
// The status panel of a warlord: ruler's portrait, camp emblem, fame, cities, vassals, farm rate,
// administration grade, national power, policy, troops and food, camp city and rank sign, over
// the panel's background picture. Kind 1 is the main window's panel, kind 5 the warlord window's.
#include <string_view>

#include "platform/color.h"
#include "platform/image.h"

inline constexpr int UGakuMain = 1;
inline constexpr int UGakuWarlord = 5;

// The panel picture of a kind: the main window's imgUGaku (kind 1), the warlord window's while its
// toggle is down (kind 5); nullptr otherwise.
platform::Image* UGakuPanel(int kind);

// The administration grade of TGun.Admin: 無 below 10, 劣 10..19, 良 20..39, 優 40..49, "－" above.
std::string_view AdminGradeName(int admin);

// The two characters of a rank sign and their colour.
struct RankSign {
  std::string_view first;
  std::string_view second;
  platform::Color color;
};
RankSign RankSignOf(int rank);

// Paints warlord w's (1..7) status panel of the given kind; anything else draws nothing.
void DrawUGaku(int kind, int w);
