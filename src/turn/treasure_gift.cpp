// The player's gift of a stored treasure to the vassal of his interview (宝物下賜).
#include <string>

#include "platform/canvas.h"
#include "state/format_text.h"
#include "state/name_tables.h"
#include "state/tables.h"
#include "state/treasure_store.h"
#include "turn/interview.h"
#include "turn/treasures.h"
#include "ui/choice_panel.h"
#include "ui/draw_strips.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

namespace {

void Say(int speaker, const std::string& text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }

// A weapon is refused by a civil official and by a person who already has a favourite weapon.
bool RefusesWeapon(int p, int kind) {
  if (kind > TreasureLastWeapon) return false;
  const TSyou& s = Syou[p];
  if (s.SyouClass == ClassBunkan) {
    UWMsg(3, p, "は文官です。");
    Say(p, " 私は文を天分とする者。その様な物は武をもって仕える者にお与えなさいまし。");
    return true;
  }
  if (s.Weapon >= 0) {
    UWMsg(3, p, "は既に愛用武器を定めています。");
    const std::string held = TreasureName.Contains(s.Weapon) ? TreasureName[s.Weapon].Str() : std::string();
    Say(p, FormatText(" 私は既に[%s]を%s愛用武器としております。%sお心遣い感謝いたします。", held.c_str(), kNl, kNl));
    return true;
  }
  return false;
}

std::string Thanks(int p, int kind) {
  if (p == Gun[PlayerGun].Chancellor) return " うむ。\r\n私が皆の先頭に立って働かなければ。";
  if (kind <= TreasureLastWeapon) {
    return FormatText(" ありがとうございます。この%sで戦場を切り開いて見せましょう。", TreasureName[kind].Str().c_str());
  }
  if (kind <= TreasureLastBook) return " ありがとうございます。この書物から知識を会得し、次から役立てようと思います。";
  return " ありがとうございます。更なる活躍をご期待ください。";
}

}  // namespace

void ShowTreasureList() {
  TForm1& form = *MainWindow();
  ClearChoicePanel(1);
  platform::Canvas& canvas = form.imgMdl.PictureCanvas();
  int i = 0;
  for (int s = 1; s <= TreasureStoreSize; ++s) {
    const int kind = StoredTreasure(s);
    if (kind < 0) continue;
    const int x = (i / 2) * 114 + 3;
    const int y = (i % 2) * 36 + 12;
    DrawTreasureIcon(canvas, x, kind, y);
    canvas.TextOut(x + 12, y + 12, TreasureName[kind].View());
    OfferChoice(2 * i + 1, 0, static_cast<std::int16_t>(s));  // every second button, two to a column
    ++i;
  }
  form.imgMdl.Invalidate();
  ShowChoicePanel(" 配下に与える宝物を\r\n選択して下さい。");
}

void BestowTreasure() {
  const int p = MdlSyou;
  const int s = SelIdx >= 0 && SelIdx < ChoiceCount ? SelSyou[SelIdx] : 0;
  const int kind = StoredTreasure(s);
  if (p < SyouFirst || p > SyouRegularLast || kind < 0) {
    UWMsg(0, 0, " 中止しました。");  // no such slot or treasure: nothing is given, nothing is spent
    return;
  }
  if (RefusesWeapon(p, kind)) return;
  ApplyTreasure(true, p, kind);
  Say(p, Thanks(p, kind));
  TakeStoredTreasure(s);
  DrawSyouUnit(p, -1);
  UWMsg(0, 0, "宝物を下賜しました。");
  if (Syou[p].Loyalty >= 0) MeetSyou(p);
  ActCount = static_cast<std::int8_t>(ActCount + 1);
  SyouDirty = 1;
}
