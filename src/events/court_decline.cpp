// The decline of the court: its authority, the stage markers, the emperor's death and the
// abdication with its ceremony.
#include <string>

#include "events/court.h"
#include "events/court_talk.h"
#include "platform/application.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/ending_ceremony.h"
#include "turn/endings.h"
#include "turn/rank.h"
#include "turn/selection.h"
#include "ui/draw_ugaku.h"
#include "ui/picture_tiles.h"

namespace {

constexpr int kTaskEnthroned = 2;

std::string NameOf(int p) { return Syou[p].Name.Str(); }

void RedrawStatusPanels() {
  DrawUGaku(1, PlayerGun);
  DrawUGaku(5, ShownGun);
}

// Moves the phase forward only. If the court regains authority and sinks through an earlier band
// again, the stage already reached is kept.
void RaisePhase(int phase) {
  if (GamePhase < phase) GamePhase = static_cast<std::int8_t>(phase);
}

// Ends the game when authority reaches 0. The court is dissolved before the panels are redrawn, so
// that they show the court already gone while the player's figures talk about it; EndGame comes
// after the last scene.
void EmperorDies() {
  ShowCourtPicture(TileCourt, 80, 600);
  const CourtCast cast;
  PlayCourtScene(kEmperorFalls, cast);
  CourtPause(80, 600);
  DissolveKan();
  RedrawStatusPanels();
  CourtSays(PlayerFigure(), WithLineBreaks("な、なんと!!%s天子様が、%s崩御なされたとは....!!"));
  CourtSays(PlayerAide(), FormatText("%s。%sこうなれば、自称皇帝を名乗る輩が、幾人でてくるか...。", CallName().c_str(), kNl));
  PlayCourtScene(kAfterTheEmperor, cast);
  CourtPause(100, 700);
  AppointKousin(1);
  EndGame(EndTimeLimit);
}

// The report to the emperor that the holder's ruler has declined, with the ruler named.
void ReportRefusal(const CourtCast& cast, const char* format) {
  // The format must hold three %s in this order: line break, ruler's name, line break.
  CourtSays(SyouCourtier, FormatText(format, kNl, NameOf(cast.ruler).c_str(), kNl));
}

void OfferFirstEdict(CourtCast& cast, int t) {
  PlayCourtScene(kAbdicationConsent, cast);
  CourtPause(80, 700);
  // The adviser is chosen between the two scenes, which is why the cast comes by reference: it has
  // to be filled in before the refusal is played from it.
  cast.adviser = SyouErabi(ErabiAbdicationEnvoy, t, 20);
  PlayCourtScene(kFirstRefusal, cast);
}

void OfferSecondEdict(CourtCast& cast, int t) {
  ReportRefusal(cast, "陛下。%s[%s]様は、詔書と玉璽を%sご辞退なされました。");
  PlayCourtScene(kSecondOffer, cast);
  CourtPause(80, 700);
  cast.adviser = SyouErabi(ErabiAbdicationEnvoy, t, 20);
  PlayCourtScene(kSecondRefusal, cast);
}

void EndWithPlayerEnthroned(const CourtCast& cast, int t) {
  // Left out when the ruler is his own chancellor.
  if (cast.chancellor != cast.ruler) PlayCourtScene(kPlayerEnthroned, cast);
  const int p1 = SyouErabi(ErabiPostStrategist, t, 1);
  const int p2 = SyouErabi(ErabiPostWarrior, t, 1);
  // A selection that found nobody must not be used as an index into Syou, hence the test here and
  // before the two congratulations.
  for (const int p : {p1, p2}) {
    if (p > 0) Syou[p].TaskCode = kTaskEnthroned;
  }
  if (p1 > 0) CourtSays(p1, WithLineBreaks("おめでとうございます!!%s陛下....。"));
  if (p2 > 0) CourtSays(p2, WithLineBreaks("新帝、万歳だ!!%sこれまでの苦労が吹っ飛ぶ......。"));
  CourtPause(100, 700);
  AppointKousin(0);
  EndGame(EndZenjou);
}

// The player's side answers another warlord's enthronement, and the game ends with EndOtherWins.
void EndWithOtherEnthroned(const CourtCast& cast) {
  CourtSays(PlayerFigure(), WithLineBreaks("め!!%s天子様を追い出し、%s自ら皇帝を名乗るとは!!"), 3, cast.ruler);
  CourtSays(PlayerAide(), FormatText("%s。%sこうなれば、こちらも皇位について国を興し、抗戦の意志を示すしかありません。",
                                     CallName().c_str(), kNl));
  PlayCourtScene(kOtherEnthronedReply, cast);
  CourtPause(100, 700);
  AppointKousin(1);
  EndGame(EndOtherWins);
}

// Runs the last act: the third refusal is reported, the court gives way to the new emperor, and
// one of the two endings closes the game. The task codes of warlord t's people are cleared first,
// because the ruler and chancellor marked right after the loop belong to them and would lose their
// marks otherwise.
void HoldCeremony(CourtCast& cast, int t) {
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Syou[p].SyouGun == t) Syou[p].TaskCode = 0;
  }
  Syou[cast.ruler].TaskCode = kTaskEnthroned;
  Syou[cast.chancellor].TaskCode = kTaskEnthroned;
  CourtStatus(" 皇位禅譲");
  ReportRefusal(cast, "陛下。%s[%s]様は、再び%sご辞退なされました。");
  PlayCourtScene(kCeremonyAgreed, cast);
  HideCourtPicture();
  platform::App().ProcessMessages();
  CourtPause(80, 600);
  ShowCourtPicture(TileCeremony, 100, 700);
  CourtSays(cast.envoy, WithLineBreaks("これより、%s漢王朝からの禅譲の儀式を執り行います。"));
  // The old court goes before t takes the rank of emperor, and both changes are made before the
  // panels are redrawn.
  DissolveKan();
  Gun[t].Rank = RankEmperor;
  UpdateGunRank(t);
  PlayCourtScene(kCeremonyAccepted, cast);
  RedrawStatusPanels();
  HideCourtPicture();
  if (t == PlayerGun) {
    EndWithPlayerEnthroned(cast, t);
  } else {
    EndWithOtherEnthroned(cast);
  }
}

// One step of the abdication with holder t; true when the ceremony ended the game.
bool StepAbdication(int t) {
  // The scene is chosen by the phase before the step, while GamePhase moves on at once. Starting
  // at PhaseZenjou, three calls play the demand and the two offers, and the fourth finds
  // PhaseZenjou3 and holds the ceremony. This relies on the four phase values following one
  // another.
  const int from = GamePhase;
  if (from < PhaseZenjou3) GamePhase = static_cast<std::int8_t>(from + 1);
  ShowCourtPicture(TileCourt, 80, 600);
  CourtCast cast;
  cast.ruler = Gun[t].Ruler;
  cast.chancellor = Gun[t].Chancellor;
  cast.envoy = SyouErabi(ErabiAbdicationEnvoy, t, 0);
  int merit = 10;
  AddSyouMerit(cast.envoy, merit);
  switch (from) {
    case PhaseZenjou: PlayCourtScene(kAbdicationDemand, cast); break;
    case PhaseZenjou1: OfferFirstEdict(cast, t); break;
    case PhaseZenjou2: OfferSecondEdict(cast, t); break;
    default:
      HoldCeremony(cast, t);
      return true;
  }
  HideCourtPicture();
  return false;
}

}  // namespace

int KanHolder() {
  const int capital = Gun[GunKan].CampTosi;
  // A dissolved court has its city set to 0, so the range is checked before the number is used as
  // an index.
  if (capital < TosiFirst || capital > TosiLast) return 0;
  const int owner = Tosi[capital].Owner;
  return owner >= GunFirst && owner <= GunActorLast ? owner : 0;
}

void DissolveKan() {
  TGun& court = Gun[GunKan];
  // The mark is taken off the city while CampTosi still names it; once that is set to 0 the city
  // could no longer be found. The range check also lets a second call pass without harm to the
  // city table.
  if (court.CampTosi >= TosiFirst && court.CampTosi <= TosiLast) Tosi[court.CampTosi].Imperial = 0;
  court.CampTosi = 0;
  court.Rank = RankDestroyed;
  GunDirty = 1;
}

// Authority shrinks by 2 per call and is read again after the loss. Without a holder nothing
// further happens, not even at authority 0: neither the emperor's death nor the abdication takes
// place until a warlord owns his city.
bool RunKanDecline() {
  int wear = -2;
  AddGunFame(GunKan, wear);
  GunDirty = 1;
  const int t = KanHolder();
  if (t == 0) return false;
  const int authority = Gun[GunKan].Fame;
  if (authority == 0) {
    EmperorDies();
    return true;
  }
  if (authority <= 100) {
    // From 100 down the abdication advances one step per call, but just while the phase is already
    // within its range; this function never raises the phase to PhaseZenjou itself.
    if (GamePhase < PhaseZenjou || GamePhase > PhaseZenjou3) return false;
    return StepAbdication(t);
  }
  // The bands are 20 wide, so a fall of 2 per call cannot jump over one: from 241 the court comes
  // to 239 and the phase rises to PhaseDecline3.
  if (authority >= 221 && authority <= 240) RaisePhase(PhaseDecline3);
  if (authority >= 311 && authority <= 330) RaisePhase(PhaseDecline2);
  if (authority >= 401 && authority <= 420) RaisePhase(PhaseDecline1);
  return false;
}
