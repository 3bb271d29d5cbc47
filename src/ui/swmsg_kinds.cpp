// The person window's message kinds: one row a kind, or a family of 33 city kinds.
#include "ui/message_kinds.h"

namespace {

using enum MsgArg;

// Each row gives the first and last kind it serves, the format, and the arguments in the order the
// format uses them. Every %*s is paired with PersonBlank or CityBlank and every %s with one of the
// other arguments, so a changed format needs its list changed in step. City families span 33
// kinds: 1110 is the tenth kind of the row 1101 to 1133. Ranges must not overlap. Kinds 1 and 2
// take no Text, so a text passed with them is not shown.
constexpr MsgKindRow kRows[] = {
    {0, 0, "%s", {Text}},
    {1, 1, "%*sここにあり!!", {PersonBlank}},
    {2, 2, "この%*sが相手する!!", {PersonBlank}},
    {3, 3, "[%*s]%s", {PersonBlank, Text}},
    {11, 11, "はい。非才ながら、%sこの%*s、%s先君の志を達成するため、身命を賭してお仕えいたします。%s", {Nl, PersonBlank, Nl, Text}},
    {12, 12, "%s陣営の中央軍所属で名は[%*s]。%s%s", {PersonWarlord, PersonBlank, Nl, Text}},
    {13, 13, "群雄の所属ではないが、名は[%*s]。%s%s", {PersonBlank, Nl, Text}},
    {14, 14, "先生のご高説、%sまたこの%*sにお聞かせ下さい。%s", {Nl, PersonBlank, Text}},
    {15, 15, "おお、さすがは%s[%*s]!!%s", {Nl, PersonBlank, Text}},
    {16, 16, "我が名は[%*s]!!%s%s", {PersonBlank, Nl, Text}},
    {17, 17, "うわっ!!%s[%*s]....。%s%s", {Nl, PersonBlank, Nl, Text}},
    {18, 18, "%s!!%s都で尚書令の任にあたっていた[%*s]が....、%s", {PlayerCall, Nl, PersonBlank, Text}},
    {19, 19, "おお、[%*s]%s", {PersonBlank, Text}},
    {21, 21, "武芸大会、%s優勝者[%*s]%s", {Nl, PersonBlank, Text}},
    {22, 22, "詩作の宴、%s優勝者[%*s]%s", {Nl, PersonBlank, Text}},
    {30, 30, "%s陣営の[%*s]%s", {PersonWarlord, PersonBlank, Text}},
    {91, 91, " 前将軍、[%*s]%s", {PersonBlank, Text}},
    {92, 92, " 後将軍、[%*s]%s", {PersonBlank, Text}},
    {93, 93, " 左将軍、[%*s]%s", {PersonBlank, Text}},
    {94, 94, " 右将軍、[%*s]%s", {PersonBlank, Text}},
    {95, 95, " 丞相、[%*s]%s", {PersonBlank, Text}},
    {96, 96, " 軍師、[%*s]%s", {PersonBlank, Text}},
    {1001, 1033, "%*s %s", {CityBlank, Text}},
    {1101, 1133, "%sの%*s で、%s[%*s]%s", {CityRegion, CityBlank, Nl, PersonBlank, Text}},
    {1201, 1233, "先ほど天文を観察していたところ、%s%sの%*s %s", {Nl, CityRegion, CityBlank, Text}},
    {1301, 1333, "%sの%*s %s", {CityRegion, CityBlank, Text}},
    {1401, 1433, "[%*s]は%*s %s", {PersonBlank, CityBlank, Text}},
    {1501, 1533, "[%*s]が%*s %s", {PersonBlank, CityBlank, Text}},
    {1601, 1633, "%sの%*s に%s%s陣営の[%*s]が%s%s", {CityRegion, CityBlank, Nl, PersonWarlord, PersonBlank, Nl, Text}},
    {1701, 1733, "%*s を守る人物、%s名は[%*s]。%s%s", {CityBlank, Nl, PersonBlank, Nl, Text}},
    {1801, 1833, "%*s に潜む浪人、%s名は[%*s]。%s%s", {CityBlank, Nl, PersonBlank, Nl, Text}},
    {1901, 1933, "私と日頃から懇意の人物ですが、%s%s%*s の人、%s[%*s]。%s", {Nl, CityRegion, CityBlank, Nl, PersonBlank, Text}},
};

// Its range, 0 to -1, is empty, so it matches no kind by itself and serves only as the fallback
// handed to the lookup. Its text shows the numbers and the caller's text.
constexpr MsgKindRow kErrorRow{0, -1, "SWMsg Error %d,%d%s(%s)", {Number, KindDigits, Nl, Text}};

}  // namespace

// Kinds in the gaps between rows, such as 20 or 1034, have no row of their own and are left to the
// error row.
const MsgKindRow& SWMsgKindRow(int kind) { return FindKindRow(kRows, kind, kErrorRow); }
