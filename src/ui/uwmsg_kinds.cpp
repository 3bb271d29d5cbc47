// The message box's message kinds: one row a kind, or a family of 33 city kinds.
#include "ui/message_kinds.h"

namespace {

using enum MsgArg;

constexpr MsgKindRow kRows[] = {
    {0, 0, "%s", {Text}},
    {3, 3, " [%*s]%s", {PersonBlank, Text}},
    {220, 220, " 配下でない[%*s]と面談はできません。%s配下武将を選んでください。", {PersonBlank, Nl}},
    {1001, 1033, " %*s %s", {CityBlank, Text}},
    {1301, 1333, " %sの%*s %s", {CityRegion, CityBlank, Text}},
    {1501, 1533, " [%*s]が%*s %s", {PersonBlank, CityBlank, Text}},
};

constexpr MsgKindRow kErrorRow{0, -1, "UWMsg Error %d,%d%s(%s)", {Number, KindDigits, Nl, Text}};

}  // namespace

const MsgKindRow& UWMsgKindRow(int kind) { return FindKindRow(kRows, kind, kErrorRow); }
