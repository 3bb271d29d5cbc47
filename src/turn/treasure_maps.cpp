// Treasure maps: a city of the finder's region is marked with a treasure star. The player hears the
// report and sees the star; a computer warlord digs at once where it can.
#include <string>

#include "platform/rnd.h"
#include "platform/system.h"
#include "state/format_text.h"
#include "state/random_city.h"
#include "state/tables.h"
#include "turn/treasures.h"
#include "ui/battle_display.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"
#include "ui/refresh.h"

namespace {

constexpr int kDrawsInRegion = 30;  // after these, any city without a star will do
constexpr int kDrawsAtMost = 50;

void Say(int kind, int speaker, const std::string& text) { Form2->SWMsg(kind, speaker, 0, SWBtnOk, text); }

// The player holds one map at a time: his treasure star is showing.
bool PlayerHoldsMap() {
  const TForm1* form = MainWindow();
  return form != nullptr && form->EventStarImg[StarTreasure] != nullptr &&
         form->EventStarImg[StarTreasure]->Visible();
}

// Draws cities until one gets the treasure star: first in c's region, after 30 draws anywhere
// without a star; after 50 the search gives up (0). A drawn city that already holds a treasure star
// ends the player's search; a computer warlord's search passes it by, so that the star it removes
// again is always its own.
int MarkTreasureCity(int c, bool take_existing) {
  const int region = Tosi.Contains(c) ? Tosi[c].Region : 0;
  for (int n = 0;;) {
    const int t = RandomCity();
    TTosi& city = Tosi[t];
    const bool had_treasure = city.EventStar == StarTreasure;
    if (city.EventStar == StarNone && city.Region == region) city.EventStar = StarTreasure;
    ++n;
    if (city.EventStar == StarNone && n > kDrawsInRegion) city.EventStar = StarTreasure;
    if (n > kDrawsAtMost) return 0;
    if (city.EventStar == StarTreasure && (take_existing || !had_treasure)) return t;
  }
}

// How the finder tells the player where the map came from.
void ReportFind(int mode, int v, int c) {
  const std::string call = PlayerCallName.Str();
  switch (mode) {
    case 1:
      Say(SWMsgPlain, v, FormatText("%s。%sその後で、人がいなくなった村で、この様な物を発見しました。", call.c_str(), kNl));
      return;
    case 2:
      Say(SWMsgCity + c, v, FormatText("が平穏に栄えている感謝の礼だと、当地の大商人がこの様な物を献上して参りましたが...。%s", kNl));
      return;
    case 3:
      Say(SWMsgPlain, SyouKanryou, FormatText("%s。%s先ほど、農民が感謝の礼だと、この様な物を持って参りましたが...。", call.c_str(), kNl));
      return;
    case 4:
      Say(SWMsgPlain, v, FormatText("%s。%s成敗した賊の首領が、この様な物を持っていましたが...。", call.c_str(), kNl));
      return;
    default: return;
  }
}

void ShowPlayerMap(int mode, int v, int c, int t) {
  const TGun& g = Gun[PlayerGun];
  ReportFind(mode, v, c);
  Tosi[t].EventState = EvShown;
  Say(SWMsgPlain, g.Aide, "うお...。これは....!!");
  ShowEventImg(TileOldMap);
  platform::Pause(OpSpeed * 100 + 700);
  Say(SWMsgPlain, g.Aide, WithLineBreaks("宝の地図を%s手に入れました。"));
  Say(SWMsgPlain, g.Chancellor, WithLineBreaks("ふうむ.....。%s%sこの地図によると....。"));
  ScrollMMapTo(Tosi[t].MapX + 48, Tosi[t].MapY + 48, 100);
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
  DrawMMapTosi(2, t);
  RefreshSketch(SketchAnyChange);
  Say(SWMsgCityRegion + t, g.Chancellor, WithLineBreaks("に%s秘宝が埋められているようだ。"));
  if (Tosi[t].Owner == PlayerGun) {
    Say(SWMsgPlain, g.Aide, FormatText("%s!!%s早速、取りに行きましょう!!", PlayerCallName.Str().c_str(), kNl));
  } else {
    Say(SWMsgPlain, g.Aide, WithLineBreaks("ムム。%s我らの領土でない%sとなると....。"));
  }
}

}  // namespace

void FindTreasureMap(int mode, int v, int w, int c) {
  if (w < GunFirst || w > GunActorLast) return;
  const bool player = w == PlayerGun;
  if (player && PlayerHoldsMap()) return;
  const int t = MarkTreasureCity(c, player);
  if (t == 0) return;
  if (player) {
    ShowPlayerMap(mode, v, c, t);
    return;
  }
  Tosi[t].EventStar = StarNone;
  if (Tosi[t].Owner != w) {
    const int luck = rnd(6);
    if (luck != 1) return;
  }
  const int kind = PickTreasureKind();
  AssignTreasure(w, kind);
}

int PickTreasureKind() {
  int k = rnd(15);
  if (ActGun == PlayerGun) {
    const int help = rnd(7);
    if (help < Beginner) k = 8;  // a beginner is more often given the book of strategy
  }
  return k < TreasureKindCount ? k : TreasureKindCount - 1;
}
