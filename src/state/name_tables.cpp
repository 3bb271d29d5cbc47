/*
 * Holds the display names and warlord colours, looked up by number. An entry's position is its
 * code, counted from the table's lower bound, so reordering entries changes what existing codes
 * show. A missing last entry would still compile and read as empty text or colour 0.
 */
#include "state/name_tables.h"

#include "platform/color.h"

namespace {
constexpr std::int32_t ColorOf(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<std::int32_t>(platform::Rgb(r, g, b));
}
}  // namespace

const RangedArray<FixedString<32>, 1, 3> TitleMenu{{
    "[1]群雄旗揚   (193年～)",
    "[2]中原制覇   (209年～)",
    "[3]ロード",
}};

const RangedArray<FixedString<6>, 1, RegionCount> RegionName{{
    "河北", "中原", "江南", "西北", "荊州", "益州",
}};

const RangedArray<FixedString<6>, 0, PolicyLast> PolicyName{{
    "なし", "待機", "募兵", "徴収", "仁政", "外交", "人材", "農政", "造営",
}};

const RangedArray<FixedString<6>, 1, 3> ResponseName{{
    "討伐", "客将", "放置",
}};

// Three double-byte characters take 6 of the 8 bytes; a fifth character would be cut silently.
const RangedArray<FixedString<8>, 0, TreasureKindCount - 1> TreasureName{{
    "大刀", "名剣", "強弓", "蛇矛", "名槍", "画戟", "大斧", "大戈",
    "兵法書", "農政書", "問答集", "仙術書", "名馬",
}};

const RangedArray<std::int32_t, 0, GunLast> GunColor{{
    ColorOf(128, 128, 0),  // none: olive
    ColorOf(255, 0, 0),    // red
    ColorOf(0, 255, 255),  // aqua
    ColorOf(0, 255, 0),    // lime
    ColorOf(128, 128, 128),  // grey
    ColorOf(0, 128, 128),  // teal
    ColorOf(255, 0, 255),  // fuchsia
    ColorOf(255, 255, 0),  // yellow: the court
    ColorOf(128, 128, 0),  // independent: olive
}};
