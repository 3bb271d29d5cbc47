#include "resources/artgen/map_geography.h"


namespace artgen {

namespace {

using platform::Rgb;

// Walking the coast with the sea on the right: the Gulf of Bohai under the northern shore, the
// Liaodong peninsula, then out along the right edge, back along the bottom, and up the coast past
// the Shandong peninsula into the gulf again.
const Vec kSea[] = {
    {700, 44},  {730, 36},  {760, 36},  {782, 48},  {783, 80},  {784, 112}, {792, 140}, {810, 152},
    {832, 132}, {862, 118}, {900, 112}, {900, 900}, {450, 900}, {446, 893}, {480, 890}, {530, 884},
    {575, 878}, {610, 873}, {660, 875}, {708, 870}, {718, 848}, {724, 812}, {738, 790}, {770, 777},
    {810, 779}, {852, 770}, {856, 720}, {857, 668}, {858, 636}, {862, 590}, {865, 540}, {872, 516},
    {856, 492}, {818, 474}, {790, 462}, {782, 440}, {784, 390}, {789, 346}, {812, 326}, {846, 304},
    {874, 284}, {850, 258}, {820, 240}, {807, 217}, {780, 214}, {760, 213}, {757, 190}, {759, 150},
    {757, 110}, {742, 106}, {716, 104}, {700, 96},  {697, 66},
};

const River kRivers[] = {
    // 黄河: out of the western highlands, round the north of Chang'an and Luoyang, between Ye and
    // Yan, and into the gulf between Ji and Qing.
    {{{112, 262}, {116, 214}, {114, 160}, {120, 122}, {160, 117}, {232, 114}, {300, 119}, {352, 132},
      {374, 166}, {394, 186}, {450, 190}, {505, 199}, {528, 222}, {570, 225}, {640, 224}, {690, 216},
      {740, 215}, {764, 214}},
     2, 5},
    // 渭水, the Wei, north of Chang'an into the Yellow River.
    {{{30, 296}, {90, 292}, {130, 284}, {176, 262}, {228, 242}, {252, 206}, {300, 200}, {352, 194}, {378, 176}},
     1.5, 3},
    // 漢水, the Han, from Hanzhong past Nanyang down to the Yangtze at Wuchang.
    {{{206, 424}, {250, 440}, {300, 446}, {334, 462}, {400, 465}, {432, 482}, {446, 530}, {456, 566}, {462, 590}},
     1.5, 3.5},
    // 長江, the Yangtze, from Shu through Ba and the gorges, past Jiangling, Wuchang and Poyang, north
    // of Jianye to the sea.
    {{{0, 568},   {60, 572},  {130, 566}, {186, 566}, {240, 578}, {290, 600}, {330, 600}, {410, 597},
      {462, 590}, {520, 583}, {575, 580}, {620, 591}, {690, 590}, {730, 574}, {744, 546}, {764, 526},
      {800, 519}, {840, 521}, {870, 517}},
     3, 6},
    // 淮河, the Huai, between the central plain and Shouchun to the sea.
    {{{548, 456}, {600, 457}, {660, 456}, {740, 458}, {786, 455}}, 1.5, 3},
    // The channel from Lake Poyang to the Yangtze.
    {{{730, 604}, {728, 590}, {724, 578}}, 3, 3},
};

const std::vector<Vec> kLakes[] = {
    // 洞庭湖 between Changsha and Wuchang.
    {{428, 606}, {446, 598}, {462, 610}, {461, 632}, {448, 646}, {432, 641}, {426, 624}},
    // 鄱陽湖 east of Poyang.
    {{718, 604}, {736, 598}, {747, 612}, {745, 640}, {734, 660}, {720, 652}, {714, 630}},
};

const MountainRange kRanges[] = {
    {{{516, 8}, {512, 60}, {506, 110}, {500, 158}}, 19, false},                  // 太行山
    {{{342, 18}, {400, 34}, {470, 30}, {530, 10}, {560, 60}, {590, 104}}, 13, false},  // 陰山, 燕山
    {{{228, 326}, {290, 334}, {360, 331}, {430, 334}}, 19, false},               // 秦嶺
    {{{140, 474}, {200, 478}, {262, 470}}, 16, false},                          // 大巴山
    {{{116, 290}, {118, 360}, {120, 420}, {124, 450}}, 20, true},               // 岷山
    {{{8, 124}, {50, 138}, {100, 150}}, 20, true},                              // 祁連山
    {{{110, 600}, {140, 680}, {150, 760}, {200, 820}, {280, 858}}, 19, true},   // the Yunnan highlands
    {{{190, 768}, {290, 764}, {450, 760}, {540, 748}, {600, 738}}, 16, false},  // 南嶺
    {{{616, 746}, {690, 748}, {744, 772}}, 12, false},                          // 武夷山
    {{{662, 258}, {690, 296}}, 11, false},                                      // 泰山
};

struct Climate {
  Vec at;
  platform::Color land;
  double woodland;
  double desert;
  double farmland;
};

const Climate kClimates[] = {
    {{60, 20}, Rgb(222, 204, 150), 0.0, 1.0, 0.0},    // the western desert
    {{180, 40}, Rgb(214, 198, 146), 0.0, 0.9, 0.0},
    {{300, 60}, Rgb(196, 192, 132), 0.05, 0.3, 0.2},  // the northern steppe
    {{450, 40}, Rgb(188, 190, 126), 0.1, 0.1, 0.3},
    {{650, 20}, Rgb(180, 190, 124), 0.3, 0.0, 0.3},   // Youzhou and Liaodong
    {{860, 40}, Rgb(156, 178, 110), 0.7, 0.0, 0.2},
    {{40, 220}, Rgb(196, 186, 130), 0.05, 0.4, 0.1},  // the western marches
    {{300, 260}, Rgb(190, 188, 120), 0.1, 0.0, 0.8},  // the Wei valley and the central plain
    {{560, 300}, Rgb(186, 194, 118), 0.05, 0.0, 0.9},
    {{740, 300}, Rgb(176, 192, 118), 0.15, 0.0, 0.7},
    {{500, 440}, Rgb(172, 192, 112), 0.1, 0.0, 0.9},
    {{180, 420}, Rgb(150, 172, 100), 0.5, 0.0, 0.4},  // Hanzhong and Shu
    {{60, 560}, Rgb(138, 170, 96), 0.6, 0.0, 0.6},
    {{380, 560}, Rgb(138, 178, 98), 0.4, 0.0, 0.6},   // Jing
    {{660, 560}, Rgb(132, 178, 98), 0.4, 0.0, 0.7},   // the lower Yangtze
    {{250, 720}, Rgb(112, 160, 84), 0.9, 0.0, 0.1},   // the southern hills
    {{560, 720}, Rgb(112, 162, 86), 0.8, 0.0, 0.2},
    {{800, 700}, Rgb(118, 166, 90), 0.7, 0.0, 0.3},
    {{120, 860}, Rgb(104, 154, 80), 0.9, 0.0, 0.0},   // Nanzhong and Jiaozhou
    {{420, 860}, Rgb(100, 152, 80), 1.0, 0.0, 0.1},
    {{640, 840}, Rgb(104, 156, 82), 0.9, 0.0, 0.1},
};

struct Blend {
  double r = 0, g = 0, b = 0, woodland = 0, desert = 0, farmland = 0;
};

Blend BlendAt(double x, double y) {
  Blend sum;
  double total = 0;
  for (const Climate& c : kClimates) {
    const double dx = x - c.at.x, dy = y - c.at.y;
    const double d2 = dx * dx + dy * dy;
    const double w = 1 / (d2 * d2 + 1e6);
    total += w;
    sum.r += w * platform::RedOf(c.land);
    sum.g += w * platform::GreenOf(c.land);
    sum.b += w * platform::BlueOf(c.land);
    sum.woodland += w * c.woodland;
    sum.desert += w * c.desert;
    sum.farmland += w * c.farmland;
  }
  return {sum.r / total, sum.g / total, sum.b / total, sum.woodland / total, sum.desert / total, sum.farmland / total};
}

const MapLabel kLabels[] = {
    {"黄河", 150, 96, 10, Rgb(28, 56, 112)},
    {"漢水", 262, 452, 10, Rgb(28, 56, 112)},
    {"長江", 640, 602, 10, Rgb(28, 56, 112)},
    {"渤海", 716, 64, 12, Rgb(200, 220, 248)},
    {"黄海", 808, 390, 14, Rgb(200, 220, 248)},
    {"東海", 772, 812, 14, Rgb(200, 220, 248)},
};

}  // namespace

std::span<const Vec> SeaOutline() { return kSea; }
std::span<const River> Rivers() { return kRivers; }
std::span<const std::vector<Vec>> Lakes() { return kLakes; }
std::span<const MountainRange> MountainRanges() { return kRanges; }
std::span<const MapLabel> MapLabels() { return kLabels; }

platform::Color LandColourAt(double x, double y) {
  const Blend b = BlendAt(x, y);
  return Rgb(std::uint8_t(b.r), std::uint8_t(b.g), std::uint8_t(b.b));
}

double WoodlandAt(double x, double y) { return BlendAt(x, y).woodland; }
double DesertAt(double x, double y) { return BlendAt(x, y).desert; }
double FarmlandAt(double x, double y) { return BlendAt(x, y).farmland; }

}  // namespace artgen
