// The Director of the Secretariat (尚書令): the envoy's appointment and the end of the term.
#include <array>
#include <string>

#include "events/court.h"
#include "events/court_talk.h"
#include "platform/application.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/personnel.h"
#include "turn/rank.h"
#include "turn/selection.h"
#include "ui/refresh.h"

namespace {

// How many candidates are remembered by number; more may be counted.
constexpr int kCandidatesKept = 7;
constexpr int kTermCode = 800;  // eight seasons left, plus the warlord

struct Candidates {
  int sum = 0;    // the administration of all who may serve
  int count = 0;  // those able to serve
  // The first able vassals in order of their numbers; unused places stay 0, which the random pick
  // takes as a miss.
  std::array<int, kCandidatesKept> kept{};
};

// Collects two measures at once: the administration of those on the board, and the number of those
// able enough to be sent. The sum lets AppointSyousyorei judge whether the warlord can spare
// someone.
Candidates GatherCandidates(int w) {
  Candidates found;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.SyouGun != w || s.Status < 0 || s.Loyalty < 0) continue;
    if (s.Place < PlaceHQ || s.Place > TosiLast) continue;  // only a person on the board can be moved
    found.sum += s.Naisei;
    // Placed after the sum on purpose: a person below 3 still helps to run the cities but cannot
    // be named Director.
    if (s.Sei < 3) continue;
    if (found.count < kCandidatesKept) found.kept[static_cast<std::size_t>(found.count)] = p;
    ++found.count;
  }
  return found;
}

std::string NameOf(int p) { return Syou[p].Name.Str(); }

// With ruler 0 the greeting by the ruler is left out, which WelcomeBack uses for the returning
// Director.
void AnnounceEnvoy(int ruler) {
  CourtStatus(" 漢朝廷より、勅使がやって来ました。");
  CourtSays(SyouKanryou, FormatText("%s。%s漢朝廷より、勅使がお越しになりました。", CallName().c_str(), kNl));
  if (ruler != 0) {
    CourtSays(ruler, FormatText("ようこそおいで下さいました。%s私が、[%s]でございます。", kNl, NameOf(ruler).c_str()));
  }
}

// The player is asked; true when his candidate c goes.
bool PlayerLetsGo(int w, int c) {
  CourtCast cast;
  cast.ruler = Gun[w].Ruler;
  cast.director = c;
  AnnounceEnvoy(cast.ruler);
  PlayCourtScene(kDirectorNamed, cast);
  CourtSays(c, FormatText("%s....。%s私が、尚書令に....。", CallName().c_str(), kNl));
  CourtSays(PlayerFigure(), WithLineBreaks("が尚書令か....。%sさて、どうしたものか....。"), 3, c);
  const int adviser = SyouErabi(ErabiHqCounsellor, w, 4);
  CourtSays(adviser, WithLineBreaks("尚書令が朝廷におれば、%s天子様を擁する者の領地に攻め込んでも、%s逆賊とはされませぬ。"));
  if (CourtAsks(PlayerFigure(), WithLineBreaks("(...送り込めれば、逆賊にならずに済む....)%s%s(どうしようか?)"))) {
    CourtSays(PlayerFigure(), WithLineBreaks("めでたい事だ!!%s我が陣営から尚書令が選任されるとは!!"));
    PlayCourtScene(kDirectorSentOff, cast);
    return true;
  }
  CourtSays(PlayerFigure(), WithLineBreaks(".....。%sそなた、なりたいか?%s[尚書令]に?"), 3, c);
  const int doubt = rnd(2);
  // When the player says no, the candidate himself has the last word. The bar is 2 or 3: loyalty
  // of 4 or more always stays, 3 stays half the time, and 2 or less insists on going, so the
  // function returns true against the player's wish.
  if (doubt + 2 < Syou[c].Loyalty) {
    CourtSays(c, FormatText("なにを仰せられる!!%s私は%sと供に歩む者。%s%sここを去るは死ぬも同じ事です....。", kNl,
                            CallName().c_str(), kNl, kNl));
    PlayCourtScene(kDirectorStays, cast);
    return false;
  }
  PlayCourtScene(kDirectorInsists, cast);
  return true;
}

// A computer warlord's answer for its candidate c among n able vassals.
bool ComputerLetsGo(int c, int n) {
  const TSyou& s = Syou[c];
  const int doubt = rnd(2);
  // The same bar as for the player's candidate, turned round: a man of little loyalty goes without
  // the warlord weighing anything.
  if (doubt + 2 >= s.Loyalty) return true;
  const int guard = rnd(25);
  if (s.Heihou > guard + 18) {
    const int few = rnd(2);
    // A candidate with Heihou above 18 to 42 is kept back when able vassals are few: with 3 of
    // them always, with 4 half the time, with 5 or more never on this ground.
    if (n <= few + 3) return false;
  }
  const int wary = rnd(25);
  // The last bar lies between 30 and 54: Heihou up to 30 is let go, 55 and above is kept.
  return s.Heihou <= wary + 30;
}

// Treaty packs the term and the home warlord into one number, so warlord 3 gives 803. The man
// takes the court's seat 0, where ReturnSyousyorei looks for him later. The rosters and his
// SyouGun are changed before CalcGunAdmin, so that both sides are worked out with him in his new
// place.
void Accept(int w, int c) {
  TGun& court = Gun[GunKan];
  court.Treaty = static_cast<std::int16_t>(kTermCode + w);
  MoveSyouTo(c, GunKan, 0, court.Seat[0], 0);
  --Gun[w].SyouCount;
  ++court.SyouCount;
  Syou[c].SyouGun = GunKan;
  CalcGunAdmin(GunKan);
  CalcGunAdmin(w);
  int fame = 10;
  AddGunFame(w, fame);
  Gun[w].Rank = RankOfficial;
  UpdateGunRank(w);
  CourtStatus(FormatText(" 就任命令を受諾しました。%s[%d]名声上昇しました。", kNl, fame));
  CourtSays(PlayerAide(), WithLineBreaks("が尚書令に着任しました。%s"), 3, c);
}

// Makes a rebel of the warlord even if he was an official before. Treaty is left alone, so the
// post stays open and a later call of AppointSyousyorei may try again.
void Refuse(int w, int c) {
  int fame = -30;
  AddGunFame(w, fame);
  Gun[w].Rank = RankRebel;
  UpdateGunRank(w);
  CourtStatus(FormatText(" 就任命令を拒否しました。%s[%d]名声低下しました。", kNl, fame));
  CourtSays(PlayerAide(), WithLineBreaks("の尚書令就任命令を拒否しました。%s"), 3, c);
}

// The first empty headquarters seat 1..7 of w, 0 when none.
int FreeSeatOf(int w) {
  if (w < GunFirst || w > GunActorLast) return 0;
  // Seat 0 is not tried, which leaves 0 free to mean that there is no seat.
  for (int k = 1; k <= 7; ++k) {
    if (Gun[w].Seat[k] == 0) return k;
  }
  return 0;
}

void WelcomeBack(int d) {
  CourtCast cast;
  cast.ruler = Gun[PlayerGun].Ruler;
  cast.director = d;
  AnnounceEnvoy(0);
  CourtSays(d, FormatText("お久しぶりです。%s%s。", kNl, CallName().c_str()));
  CourtSays(PlayerFigure(), WithLineBreaks("おお!!%sそなたは....!!"));
  CourtSays(d, WithLineBreaks("漢朝廷の尚書令の任期が終わったので、帰って参りました。%s"));
  if (cast.ruler != PlayerFigure()) PlayCourtScene(kDirectorWelcomed, cast);
  CourtSays(PlayerFigure(), WithLineBreaks("無事で何よりだった。%s"));
  CourtSays(d, FormatText("%s。%sこれからまた、ここで力を尽くさせてもらいます。", CallName().c_str(), kNl));
}

void WinOver(int d) {
  CourtCast cast;
  cast.director = d;
  const std::string camp = Gun[PlayerGun].Name.Str();
  CourtSays(PlayerAide(), WithLineBreaks("漢朝廷の尚書令の任期が、%s終わるそうでございます。"));
  CourtSays(PlayerFigure(), WithLineBreaks("そうか。%s"));
  // The aide's wit decides merely which conversation is played; the Director joins either way. The
  // bar is 10 to 29, so Heihou of 30 or more always makes the proposal and 10 or less never does.
  const int insight = rnd(20);
  if (insight + 10 < Syou[PlayerAide()].Heihou) {
    CourtSays(PlayerAide(), WithLineBreaks("を、%s我が陣営に誘ってみては%sいかがでしょう。"), 3, d);
    CourtSays(PlayerFigure(), WithLineBreaks("うむ。%sそうしよう。"));
    CourtSays(d, FormatText("でございます。%s[%s]陣営のお力を都で見聞きし、末席に加えて頂きたく参上仕りました。", kNl,
                            camp.c_str()),
              3, d);
  } else {
    CourtSays(PlayerAide(), WithLineBreaks("は、%s都に留まりたいと%s申しているそうです。"), 3, d);
    CourtSays(PlayerFigure(), WithLineBreaks("よし、%s会いに行ってみよう。"));
    CourtSays(PlayerFigure(), WithLineBreaks("殿。%s我が陣営に、%s力を貸してはくれぬか。"), 3, d);
    CourtSays(d,
              FormatText("様....。%s私は[%s]陣営のお力を都で見聞きし、以前から、末席に加えて頂きたく思っておりました。", kNl,
                         camp.c_str()),
              3, PlayerFigure());
  }
  PlayCourtScene(kDirectorJoins, cast);
}

void HearOfDefection(int d, int h) {
  CourtSays(PlayerAide(), FormatText("[%s]陣営に寝返った、との噂でございます。", Gun[h].Name.Str().c_str()), 18, d);
  CourtSays(PlayerFigure(), WithLineBreaks("なにっ!? %sそ、そんなばかな....。"));
}

// The screen is refreshed before the message, so callers must have finished moving the Director
// first.
void TermEnded(int d) {
  RefreshAll(1);
  CourtStatus(" 尚書令の任期が満了しました。");
  CourtSays(PlayerAide(), WithLineBreaks("の任期が満了しました。%s"), 3, d);
}

// A Director with no warlord to go to leaves the court unaffiliated.
void ReleaseDirector(int d) {
  // The seat is emptied by hand and the man set free before the court's administration is worked
  // out anew.
  Gun[GunKan].Seat[0] = 0;
  --Gun[GunKan].SyouCount;
  SetSyouFree(d);
  CalcGunAdmin(GunKan);
  GunDirty = 1;
  TermEnded(d);
}

// Needs a free seat k from FreeSeatOf. The counts and his SyouGun are set before both
// administrations are calculated.
void ServeAt(int d, int dest, int k) {
  MoveSyouTo(d, dest, 0, Gun[dest].Seat[k], k);
  ++Gun[dest].SyouCount;
  --Gun[GunKan].SyouCount;
  TSyou& s = Syou[d];
  s.SyouGun = static_cast<std::uint8_t>(dest);
  // Up to 100 merit is lost and the rest rounded down to full hundreds: 358 becomes 258 and then
  // 200, while 58 becomes 0.
  if (s.Merit >= 100) s.Merit = static_cast<std::int16_t>(s.Merit - 100);
  s.Merit = static_cast<std::int16_t>(s.Merit / 100 * 100);
  CalcGunAdmin(GunKan);
  CalcGunAdmin(dest);
  GunDirty = 1;
  TermEnded(d);
}

bool ServesAtCourt(int d) {
  return d >= SyouFirst && d <= SyouRegularLast && Syou[d].Status >= 0 && Syou[d].SyouGun == GunKan;
}

}  // namespace

// Tries one random warlord per call and does nothing while a term is running. He must be rebel or
// official by rank, have at least 3 to 5 able vassals, and more than 10 points of administration
// per city: with 5 cities the sum must exceed 50.
void AppointSyousyorei() {
  if (Gun[GunKan].Treaty > 0) return;
  const int w = rnd(GunActorLast) + 1;
  if (Gun[w].Rank != RankRebel && Gun[w].Rank != RankOfficial) return;
  const Candidates found = GatherCandidates(w);
  const int least = rnd(3) + 3;
  if (found.count < least || found.sum <= 10 * Gun[w].TosiCount) return;
  int c = 0;
  // Draws again on an empty place or on the warlord's aide. It comes to an end because at least
  // three candidates are kept and just one of them can be the aide.
  while (c == 0) {
    const int pick = rnd(kCandidatesKept);
    c = found.kept[static_cast<std::size_t>(pick)];
    if (c == Gun[w].Aide) c = 0;
  }
  const bool accepted = w == PlayerGun ? PlayerLetsGo(w, c) : ComputerLetsGo(c, found.count);
  if (accepted) {
    Accept(w, c);
  } else {
    Refuse(w, c);
  }
  GunDirty = 1;
  RefreshAll(1);
}

// Counts the term down and, when it is over, finds the Director a home: the old warlord, the
// holder of the emperor, or none.
void ReturnSyousyorei() {
  TGun& court = Gun[GunKan];
  const int term = court.Treaty;
  if (term == 0) return;
  // From 803 the hundreds fall by one per call down to 3; the call that finds 3 reads no seasons
  // left and warlord 3, and ends the term.
  const int s = term / 100;
  const int w = term % 100;
  const int d = court.Seat[0];
  if (w < GunFirst || w > GunActorLast) {
    platform::App().MessageBox(FormatText("Error 尚書令の帰還  %d,%d ", s, w), platform::MessageIcon::Error,
                               platform::MessageButtons::Ok);
    court.Treaty = 0;  // said once; the broken term is over
    return;
  }
  int merit = 12;
  AddSyouMerit(d, merit);
  if (s > 0) {
    court.Treaty = static_cast<std::int16_t>(term - 100);
    return;
  }
  court.Treaty = 0;
  if (!ServesAtCourt(d)) return;  // nobody left to send home
  const int h = KanHolder();
  int dest = w;
  if (Gun[w].Rank == RankDestroyed) {
    // The old warlord is gone, so the holder takes the Director if he has a seat; otherwise the
    // man is released.
    if (h == 0 || FreeSeatOf(h) == 0) {
      ReleaseDirector(d);
      return;
    }
    dest = h;
  } else if (h != 0 && h != w && Gun[h].Fame > Gun[w].Fame) {
    const int pull = rnd(4);
    // A holder with more fame than the old warlord may draw him away. The pull is 0 to 3: loyalty
    // 0 always follows it, 2 half the time, 4 or more never.
    if (pull >= Syou[d].Loyalty) dest = h;
  }
  const int k = FreeSeatOf(dest);
  if (k == 0) {
    // No free seat: the term becomes the bare number of the destination, say 4, which the next
    // call reads as no seasons left and warlord 4, and so tries again. That destination now counts
    // as his home.
    court.Treaty = static_cast<std::int16_t>(dest);
    merit = -8;
    AddSyouMerit(d, merit);
    return;
  }
  // The talks are chosen by how the player is concerned and played before the move; when he is
  // neither the old nor the new lord, they are left out.
  if (dest == PlayerGun && dest == w) {
    WelcomeBack(d);
  } else if (dest == PlayerGun) {
    WinOver(d);
  } else if (w == PlayerGun) {
    HearOfDefection(d, dest);
  }
  ServeAt(d, dest, k);
}
