// The emperor's own doings: his moves, his laments, his summons of the holder's chancellor, and
// the honour the court pays to warlord 3 as a kinsman of the Han house.
#include <string>

#include "events/court.h"
#include "events/court_talk.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/rank.h"
#include "turn/selection.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"
#include "ui/refresh.h"

namespace {

constexpr int kKinsman = 3;      // the warlord of the Han's blood
constexpr int kNewCapital = 18;  // the city the emperor flees to
// Below this authority the court neither summons a chancellor nor honours the kinsman.
constexpr int kAudienceAuthority = 120;

std::string NameOf(int p) { return Syou[p].Name.Str(); }

void RedrawStatusPanels() {
  DrawUGaku(1, PlayerGun);
  DrawUGaku(5, ShownGun);
}

// The city of warlord o with the highest development among those where no people can rise.
int BestCityOf(int o) {
  // 0 stands for no city found yet and is returned when none qualifies. Cities whose Tribe is not
  // 0 are passed over, and of equals the one with the lower number stays.
  int best = 0;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != o || Tosi[c].Tribe != 0) continue;
    if (best == 0 || Tosi[c].Develop > Tosi[best].Develop) best = c;
  }
  return best;
}

// Called only when the two cities have different owners, so the player is either the one who loses
// the emperor or the one who receives him, never both.
void TellOfTheMove(int e, int n) {
  if (Tosi[e].Owner == PlayerGun) CourtSays(PlayerAide(), "に天子が住居を移転されました。", SWMsgCity + n);
  if (Tosi[n].Owner != PlayerGun) return;
  CourtSays(PlayerAide(), "にわが君を頼って天子様が....。", SWMsgCity + n);
  const int ruler = Gun[PlayerGun].Ruler;
  CourtSays(SyouTensi, FormatText("%sよ。%sこの地に新たに遷都してきた...。%s世話になるぞ。", NameOf(ruler).c_str(), kNl, kNl));
  CourtSays(ruler, WithLineBreaks("ははっ。%s由緒正しきこの洛陽に、天子様をお迎えできるとは、望外の喜びでございます。"));
}

// The chancellor's health in per cent of his maximum; 0 when the maximum is not positive.
int HealthPercent(int c) {
  const TSyou& s = Syou[c];
  return s.HealthMax > 0 ? s.Health * 100 / s.HealthMax : 0;
}

const char* ByHealth(int percent, const char* weak, const char* tired, const char* well) {
  // The limits belong to the worse group: 50 per cent is still weak and 75 still tired.
  if (percent <= 50) return weak;
  if (percent <= 75) return tired;
  return well;
}

// The player's chancellor c decides; true when he attends.
bool PlayerAttends(int c) {
  const int percent = HealthPercent(c);
  CourtSays(SyouKanryou, WithLineBreaks("様。%s陛下がお呼びでございます。"), 3, c);
  CourtSays(c, WithLineBreaks("何、陛下がお呼びだと?%s"));
  const bool yes = CourtAsks(c, WithLineBreaks(ByHealth(percent, "ううむ。%sこのままでは、体力がもたんな......。%s%s(どうしようか?)",
                                                        "ううむ。%sこの疲れている時に....困ったな。%s%s(どうしようか?)",
                                                        "ううむ。%s%s%s(どうしようか?)")));
  if (yes) {
    CourtCast cast;
    cast.chancellor = c;
    // At 7 or less the chancellor is held back although the player said yes, and the result counts
    // as staying away, with the loss of fame that brings. Attending costs 5 health, so the weakest
    // who may go, at 8, is asked to end at 3.
    if (Syou[c].Health <= 7) {
      cast.adviser = SyouErabi(ErabiHqCounsellor, PlayerGun, 3);
      PlayCourtScene(kAudienceForbidden, cast);
      return false;
    }
    const int strength = rnd(6);
    // The bar is 14 to 19: below 14 this scene is always played, from 19 up never. He attends in
    // both cases.
    if (Syou[c].Health < strength + 14) PlayCourtScene(kAudienceExcuse, cast);
    return true;
  }
  CourtSays(c, WithLineBreaks(ByHealth(percent, "ゴホゴホ...。%sす、すまぬが病が重くてな....。",
                                       "近頃過労で、ゴホゴホ...。%s...すまぬが体調がすぐれぬと、断ってくれ。",
                                       "今は取り込み中じゃ。%sすまぬが、断ってくれ。")));
  return false;
}

// A computer warlord's chancellor stays away when too weak for what its fame demands.
bool ComputerAttends(int t, int c) {
  const int percent = HealthPercent(c);
  const int fame = Gun[t].Fame;
  const int weak = rnd(30);
  if (percent < weak + 40) return false;
  const int proud = rnd(20);
  if (proud * 10 + 150 < fame) {
    const int tired = rnd(30);
    if (percent < tired + 60) return false;
  }
  const int prouder = rnd(20);
  if (prouder * 10 + 250 < fame) {
    const int worn = rnd(30);
    // The bar can lie above 100, so a famous warlord's chancellor may stay away in full health: at
    // 100 per cent with fame 500, draws of 16 to 29 refuse, 14 out of 30.
    if (percent < worn + 85) return false;
  }
  return true;
}

void HoldPlayersAudience(int t, int c) {
  CourtCast cast;
  cast.chancellor = c;
  const int doubt = rnd(150);
  // Needs fame above a bar of 280 to 429 and an aide with Heihou over 25; even then the scene
  // comes one time in four.
  if (doubt + 280 < Gun[t].Fame && Syou[PlayerAide()].Heihou > 25) {
    const int mood = rnd(4);
    if (mood == 1) PlayCourtScene(kAudienceMusing, cast);
  }
  ShowCourtPicture(TileCourt, 80, 600);
  PlayCourtScene(kAudienceArrival, cast);
  const int matter = rnd(4);
  CourtSays(SyouTensi, WithLineBreaks(kAudienceMatters[static_cast<std::size_t>(matter)]));
  const char* thought = "........。%s%s(こうした陛下との語らいも大切だな。)";
  // The rank is asked first, so from king upwards fame plays no part. Below that, fame up to 280
  // keeps the loyal thought, 380 or more always gives the estranged one, and between them chance
  // decides.
  if (Gun[t].Rank >= RankKing) {
    thought = "........。%s%s(王位に即いたのだから、もうこの漢室に気遣いは無用なのか......。)";
  } else {
    const int distance = rnd(100);
    if (distance + 280 < Gun[t].Fame) thought = "........。%s%s(わしも我が陣営の家臣達も、すでに心は漢室を離れている......。)";
  }
  CourtSays(c, WithLineBreaks(thought));
  HideCourtPicture();
}

}  // namespace

// Either the emperor flees to the fixed city or his present owner settles him in the best of his
// own cities.
void MoveTensi() {
  TGun& court = Gun[GunKan];
  const int e = court.CampTosi;
  if (!IsCity(e)) return;
  const int o = Tosi[e].Owner;
  const int flight = rnd(6);
  int n = 0;
  // The flight comes two times in six from a neutral city and one in six from another owner's; who
  // owns the destination is not asked.
  if ((o == GunNeutral && flight <= 1) || (o != GunNeutral && flight == 0)) {
    n = kNewCapital;
  } else if (o >= GunFirst && o <= GunKan) {
    n = BestCityOf(o);
  }
  if (n == 0) return;  // an independent emperor's city keeps him
  // Cleared before it is set, because the best city may be the one he already lives in; the other
  // order would then leave no city marked.
  Tosi[e].Imperial = 0;
  Tosi[n].Imperial = 1;
  if (Tosi[e].Owner != Tosi[n].Owner) {
    DrawMMapTosi(MMapQuiet, e);
    DrawMMapTosi(MMapSingle, n);
    TellOfTheMove(e, n);
  }
  court.CampTosi = static_cast<std::int8_t>(n);
  // Both owners are updated after the mark and CampTosi have moved, so that their ranks are worked
  // out from the new residence.
  UpdateGunRank(Tosi[n].Owner);
  UpdateGunRank(Tosi[e].Owner);
  GunDirty = 1;
  RedrawStatusPanels();
}

void ShowTensiLament() {
  const int r = rnd(4);
  if (r == 0) return;
  // Of the four draws, 0 shows nothing, 1 shows the lament even when messages are cut, and 2 and 3
  // show it unless they are: three times in four normally, one in four with the option set.
  if (r >= 2 && OpMsgCut()) return;
  ShowCourtPicture(TileCourt, 80, 200);
  const int lament = rnd(static_cast<int>(kTensiLaments.size()));
  // Drawn apart from the lament, so the two lists may differ in length and an answer must fit
  // whichever lament precedes it.
  const int answer = rnd(static_cast<int>(kCourtierAnswers.size()));
  CourtSays(SyouTensi, WithLineBreaks(kTensiLaments[static_cast<std::size_t>(lament)]));
  CourtSays(SyouCourtier, WithLineBreaks(kCourtierAnswers[static_cast<std::size_t>(answer)]));
  HideCourtPicture();
}

// Attending costs the chancellor 5 health; staying away costs the court 5 and the holder 10 fame.
// The decision differs between player and computer, the price does not.
void HoldTensiAudience() {
  const TGun& court = Gun[GunKan];
  if (court.Rank < 0 || court.Fame < kAudienceAuthority) return;
  const int t = KanHolder();
  if (t == 0) return;
  const int c = Gun[t].Chancellor;
  if (c < SyouFirst || c > SyouRegularLast || Syou[c].Status < 0) return;  // nobody to summon
  const bool player = t == PlayerGun;
  const bool attends = player ? PlayerAttends(c) : ComputerAttends(t, c);
  if (attends) {
    if (player) HoldPlayersAudience(t, c);
    int strain = -5;
    int p = c;
    AddSyouHealth(p, strain);
  } else {
    int authority = -5;
    AddGunFame(GunKan, authority);
    int fame = -10;
    AddGunFame(t, fame);
    GunDirty = 1;
    if (player) {
      CourtStatus(FormatText("名声が[%d]低下しました。%s[%s]陣営の名声も[%d]低下しました。", fame, kNl,
                             Gun[GunKan].Name.Str().c_str(), -5));
    }
  }
  if (!player) return;
  DrawSyouUnit(c, -1);
  RedrawStatusPanels();
}

void HonourKanKinsman() {
  const TGun& kin = Gun[kKinsman];
  if (kin.Rank != RankRebel && kin.Rank != RankOfficial) return;
  if (Gun[GunKan].Rank < 0 || Gun[GunKan].Fame < kAudienceAuthority) return;
  const int capital = Gun[GunKan].CampTosi;
  // A kinsman who already holds the emperor's city gets no envoy.
  if (IsCity(capital) && Tosi[capital].Owner == kKinsman) return;
  const bool player = PlayerGun == kKinsman;
  const int ruler = kin.Ruler;
  const std::string name = NameOf(ruler);
  if (player) {
    CourtStatus(" 漢朝廷より、勅使がやって来ました。");
    CourtSays(SyouKanryou, FormatText("%s。%s漢朝廷より、勅使がお越しになりました。", CallName().c_str(), kNl));
    CourtSays(ruler, FormatText("ようこそおいで下さいました。%s私が、[%s]でございます。", kNl, name.c_str()));
    CourtSays(SyouCourtier, FormatText("この度は、%s殿に陛下のお言葉をお伝えに参りました。", name.c_str()));
    CourtSays(SyouCourtier, FormatText("かしこくも、漢室のご一族であらせられる%s殿に、陛下は大層、ご期待なされておはします。", name.c_str()));
  }
  // Fame and rank change for player and computer alike, between the envoy's greeting and the
  // speeches that report the gain, so the refreshed screen already agrees with what is said.
  int fame = 15;
  AddGunFame(kKinsman, fame);
  Gun[kKinsman].Rank = RankOfficial;
  UpdateGunRank(kKinsman);
  GunDirty = 1;
  RefreshAll(1);
  if (player) {
    CourtStatus(FormatText("名声が[+%d]上昇しました。", fame));
    CourtSays(PlayerAide(), FormatText("勅を頂いた事により、名声が[+%d]上昇しました。", fame));
    CourtSays(SyouCourtier, WithLineBreaks("今の漢王朝にできるのは、これが精一杯でございます....。%s"));
    const int form = rnd(4);
    if (form != 0) {
      CourtSays(ruler, FormatText("この[%s]、天子様のご期待に違わぬよう、命を懸けて働く所存でございます。", name.c_str()));
    } else {
      CourtSays(ruler, FormatText("この[%s]、天子様のご期待に違わぬよう、命を懸けて働く所存でございます。%s%sご安心下さい。",
                                  name.c_str(), kNl, kNl));
    }
    CourtSays(SyouCourtier, WithLineBreaks("ううっ....。%s漢室の行く末を、%sよろしくお頼み申しますぞ、%s皇叔殿....。"));
  } else {
    // When a computer warlord is honoured, the player hears of it just half the time, though the
    // change itself always takes place.
    const int rumour = rnd(2);
    if (rumour == 1) {
      CourtSays(PlayerAide(), FormatText("漢王朝より、[%s]陣営に勅使が訪れたそうです。", kin.Name.Str().c_str()));
    }
  }
}
