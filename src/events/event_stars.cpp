// The event stars: placement, drift, strikes with their effects, and famine relief.
#include "events/event_stars.h"

#include <cstdint>
#include <string>

#include "events/event_star_texts.h"
#include "events/visitors.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/random_city.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/event_star_images.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

namespace {

// Draws of a new place before the first free allowed city is taken without drawing.
constexpr int kPlacementDraws = 1000;
constexpr int kFavPolicyCollection = 3;

bool IsFree(int c) { return Tosi[c].EventStar <= 0; }

// The first city 1..33 that holds a star of `kind`, 0 when none does.
int FirstCityWith(int kind) {
  // A kind is meant to be in one city at a time, which PlaceStar keeps true by clearing the old
  // place first, so the first match is enough.
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].EventStar == kind) return c;
  }
  return 0;
}

// The sixth try of a star in one of the land's corners jumps to one of two fixed cities.
int CornerJump(int s) {
  struct Jump {
    int from, first, second;
  };
  // Each row is the corner city and its two targets: from 17, a draw of 0 leads to 14 and the
  // other to 13. A city not listed gives -1, which DriftStar ignores.
  static constexpr Jump kJumps[] = {{1, 6, 5}, {17, 14, 13}, {22, 23, 19}, {28, 15, 27}, {33, 30, 31}};
  for (const Jump& j : kJumps) {
    if (j.from != s) continue;
    const int pick = rnd(2);
    return pick == 0 ? j.first : j.second;
  }
  return -1;
}

// Takes the star off its old city, then draws random cities until one is free and allowed for the
// kind. The fallback is searched first because it also proves that a place exists; without one the
// draws could not succeed.
void PlaceStar(int kind) {
  if (const int old = FirstCityWith(kind); old != 0) {
    Tosi[old].EventStar = StarNone;
    Tosi[old].EventState = EvDormant;
  }
  int fallback = 0;
  for (int c = TosiFirst; c <= TosiLast && fallback == 0; ++c) {
    if (IsFree(c) && StarAllowedAt(kind, c)) fallback = c;
  }
  if (fallback == 0) return;  // a map full of stars has no room for another
  int chosen = 0;
  for (int draw = 0; draw < kPlacementDraws && chosen == 0; ++draw) {
    const int c = RandomCity();
    if (IsFree(c) && StarAllowedAt(kind, c)) chosen = c;
  }
  if (chosen == 0) chosen = fallback;
  Tosi[chosen].EventStar = static_cast<std::int8_t>(kind);
}

// Makes up to six tries, each along a random link of the star's city, and moves to the first
// acceptable neighbour. If all six fail the star stays where it is. A kind not on the map is
// placed afresh instead.
void DriftStar(int kind) {
  const int s = FirstCityWith(kind);
  if (s == 0) {
    PlaceStar(kind);
    return;
  }
  for (int j = 1; j <= 6; ++j) {
    // Links are used from index 1 to LinkCount.
    const int entry = rnd(LinkCount) + 1;
    int n = Tosi[s].Link[entry];
    if (j == 6) {
      if (const int jump = CornerJump(s); jump > 0) n = jump;
    }
    // A corner jump has to pass the same tests as a link. The star's own city is not free, so a
    // star cannot move onto itself.
    if (!IsCity(n) || !StarAllowedAt(kind, n) || !IsFree(n)) continue;
    // The strike state travels with the star, so both fields are copied before the old city is
    // cleared.
    Tosi[n].EventStar = Tosi[s].EventStar;
    Tosi[n].EventState = Tosi[s].EventState;
    Tosi[s].EventStar = StarNone;
    Tosi[s].EventState = EvDormant;
    DrawMMapTosi(MMapQuiet, s);
    DrawMMapTosi(MMapQuiet, n);
    return;
  }
}

int PlayerAide() { return Gun[PlayerGun].Aide; }

// The region and name of the city come ahead of both lines.
void AnnounceStrike(int c, const EventStarStrike& strike) {
  // Famine is the one kind whose row is not marked as cuttable, so it is announced even while
  // messages are suppressed.
  if (strike.may_cut && OpMsgCut()) return;
  UWMsg(1300 + c, 0, strike.status);
  Form2->SWMsg(SWMsgCityRegion + c, PlayerAide(), 0, SWBtnOk, strike.spoken);
}

// The development and support changes of a strike, each from the city's value before it.
void ChangeCity(int kind, int c) {
  const int luck = TurnLuck;
  TTosi& t = Tosi[c];
  // Plague also costs the camped army men: with 5000 troops and a draw of 40 the loss is 40 + 500
  // = 540.
  if (kind == StarPlague && t.CampGun >= GunFirst && t.CampGun <= GunActorLast) {
    const int w = t.CampGun;
    const int spread = rnd(100);
    int loss = -(spread + Gun[w].Troops / 10);
    AddTroops(0, w, loss);
  }
  int develop = 0;
  int support = 0;
  // Richer cities lose more. With TurnLuck 4, Develop 600 and Support 50, a famine gives 4 - 22 -
  // 12 = -30 development and 4 - 12 - 10 = -18 support, while a flood gives -14 and -6.
  switch (kind) {
    case StarLuck:
      develop = luck + 5;
      support = luck + 5;
      break;
    case StarMisfortune:
    case StarPlague:
      develop = luck - 12 - t.Develop / 100;
      support = luck - 12;
      break;
    case StarFamine:
      develop = luck - 22 - t.Develop / 50;
      support = luck - 12 - t.Support / 5;
      break;
    case StarFlood:
      develop = luck - 12 - t.Develop / 100;
      support = luck - 10;
      break;
    default: return;
  }
  AddTosiDevelop(c, develop);
  AddTosiSupport(c, support);
}

void StrikeRoaming(int kind, int a) {
  // The row is dereferenced without a test, so kind must be 1..5; FireEventStar sends the treasure
  // star elsewhere.
  const EventStarStrike& strike = *EventStarStrikeOf(kind);
  const int hit = rnd(strike.hit_bound);
  if (hit != strike.hit_value) return;
  TTosi& t = Tosi[a];
  t.EventState = EvStruck;
  if (t.Owner == PlayerGun || t.CampGun == PlayerGun) {
    t.EventState = EvShown;
    AnnounceStrike(a, strike);
  }
  // The aide may notice the strike anywhere; a beginner is told more often.
  const int noticed = rnd(100);
  // An aide with Heihou 70 notices on draws below 70. Failing that, Beginner 1 still reveals the
  // strike on a draw of 0, and Beginner 0 never does.
  if (noticed < Syou[PlayerAide()].Heihou) {
    t.EventState = EvShown;
  } else {
    const int told = rnd(4);
    if (told < Beginner) t.EventState = EvShown;
  }
  ChangeCity(kind, a);
  // Only luck, misfortune and plague touch persons; famine and flood stop at the city's own
  // figures.
  if (kind <= StarPlague) ApplyEventToTosi(kind, a);
}

void StrikeTreasure(int a) {
  // On a draw of 1 the treasure star leaves the map; otherwise it stays and becomes visible.
  // FireEventStar has already reset the state and hidden the image, so removal only has to clear
  // the star.
  const int vanish = rnd(3);
  if (vanish == 1) {
    Tosi[a].EventStar = StarNone;
    return;
  }
  Tosi[a].EventState = EvShown;
  DrawMMapTosi(MMapQuiet, a);  // places and shows the star's image over the city
}

// Seat value 0 is an empty seat; the upper bound keeps the index inside the person table before
// Status is read.
bool HoldsPerson(int p) { return p > 0 && p <= SyouSentinel && Syou[p].Status >= 0; }

void ChangeHealth(std::uint8_t& seat, int d) {
  const int p = seat;
  AddSyouHealth(p, d);
}

void ChangeLife(std::uint8_t& seat, int d) {
  const int p = seat;
  AddSyouLife(p, d);
}

void ChangeLoyalty(const std::uint8_t& seat, int d) {
  const int p = seat;
  AddSyouLoyalty(p, d);
}

// Misfortune and plague: a blow to health and lifespan, and the loyalty may fall.
void Afflict(std::uint8_t& seat, int blow, int disloyal) {
  // Blow and disloyal are the draws that trigger each effect, and the two rolls are independent.
  // With HealthMax 80 and a wound of 10, health falls by 30. In year 24 the lifespan draw is
  // rnd(6), so a 5 costs 6.
  const int roll = rnd(6);
  if (roll == blow) {
    const int wound = rnd(25);
    ChangeHealth(seat, -(wound + Syou[seat].HealthMax / 4));
    const int years = rnd(Year / 8 + 3);
    ChangeLife(seat, -(years + 1));
  }
  const int doubt = rnd(10);
  if (doubt == disloyal) ChangeLoyalty(seat, -1);
}

// The sick chancellor of the player gets the full visit with its dialogue instead of a plain gain.
// If he has the doctor beheaded there, the persons still to come in the same city get nothing.
void Heal(std::uint8_t& seat) {
  if (Syou[SyouDoctor].Status == StDead) return;
  const int p = seat;
  if (Syou[p].Status != StSick) {
    ChangeHealth(seat, 20);
  } else if (p == Gun[PlayerGun].Chancellor) {
    VisitDoctor(0);
  } else {
    ChangeHealth(seat, 35);
  }
}

void AideSays(std::string_view text, int buttons) { Form2->SWMsg(SWMsgPlain, PlayerAide(), 0, buttons, text); }

// Whether warlord w gives the relief of `cost` food.
bool DecidesToRelieve(int w, int cost) {
  if (w == PlayerGun) {
    AideSays(FormatText("飢えた民衆に[%d]の兵糧を施しますか?", cost), SWBtnYesNo);
    return Form2->ModalResult() == SWAnswerYes;
  }
  const TGun& g = Gun[w];
  // Food per hundred men, counted as if the cost came on top of the stock. With 9000 food, cost
  // 1000 and 4999 troops it is 200; warlord 3 needs 160 plus a draw, so he passes even at 39. The
  // + 1 avoids dividing by zero for an army without troops, and the wide type keeps the product
  // from overflowing.
  const long long stock = DivAtLeastOne((static_cast<long long>(g.Food) + cost) * 100, static_cast<long long>(g.Troops) + 1);
  const int want = rnd(40);
  if (stock < 130 + 10 * w + want) return false;
  // A ruler with this policy gives nothing, however full his stores.
  return Syou[g.Ruler].FavPolicy != kFavPolicyCollection;
}

void GiveRelief(int c, int w, int cost) {
  const bool player = w == PlayerGun;
  HideEventStarImg(StarFamine);
  Tosi[c].EventState = EvDormant;
  Tosi[c].EventStar = StarNone;
  int food = -cost;
  AddFood(0, w, food);
  // A cost of 56000 gives 22 + 5 = 27 fame.
  int fame = cost / 2500 + 5;
  AddGunFame(w, fame);
  if (player) UWMsg(0, 0, FormatText(" 飢饉で困っている民に食料を施しました。%s名声が[%d]上昇しました。", kNl, fame));
  int support = 15;
  AddTosiSupport(c, support);
  if (player) DrawUGaku(1, w);
  GunDirty = 1;
}

}  // namespace

// Misfortune is confined to cities 1..10 and 18..24 and plague to the remaining ones, so the two
// never compete for a city. The other kinds may go anywhere.
bool StarAllowedAt(int kind, int c) {
  if (!IsCity(c)) return false;
  const bool north = c <= 10 || (c >= 18 && c <= 24);
  if (kind == StarMisfortune) return north;
  if (kind == StarPlague) return !north;
  return true;
}

bool HarmfulStarStruck(int c) {
  if (!IsCity(c)) return false;
  const int star = Tosi[c].EventStar;
  // Famine is left out here, although it harms the city as well.
  const bool harmful = star == StarMisfortune || star == StarPlague || star == StarFlood;
  return harmful && EventStarStruck(Tosi[c].EventState);
}

void MoveEventStar(int mode, int kind) {
  if (kind < StarLuck || kind > StarKindLast) return;
  if (mode == 0) {
    PlaceStar(kind);
  } else {
    DriftStar(kind);
  }
}

void FireEventStar(int kind) {
  const int a = FirstCityWith(kind);
  if (a == 0 || kind < StarLuck || kind > StarKindLast) return;
  // The earlier strike ends here, before the new roll, so a star that misses this time goes back
  // to dormant and loses its image.
  Tosi[a].EventState = EvDormant;
  HideEventStarImg(kind);
  if (kind == StarTreasure) {
    StrikeTreasure(a);
  } else {
    StrikeRoaming(kind, a);
  }
}

// Reaches the eight seats of the army camped in the city and the city's two officers. The seats
// are passed by reference, not as copies, down to the helpers that change the person.
void ApplyEventToTosi(int kind, int c) {
  if (!IsCity(c)) return;
  TTosi& t = Tosi[c];
  if (t.CampGun >= GunFirst && t.CampGun <= GunKan) {
    TGun& g = Gun[t.CampGun];
    for (int i = 0; i <= 7; ++i) {
      if (HoldsPerson(g.Seat[i])) ApplyEventToSyou(kind, g.Seat[i]);
    }
  }
  for (std::uint8_t* slot : {&t.Officer0, &t.Officer1}) {
    if (HoldsPerson(*slot)) ApplyEventToSyou(kind, *slot);
  }
}

// The helpers read the person number from the seat afresh, so a later step acts on whoever the
// seat names by then. Kinds without a case here have no effect on persons.
void ApplyEventToSyou(int kind, std::uint8_t& seat) {
  if (seat > SyouSentinel) return;  // a seat naming nobody of the table holds nobody
  switch (kind) {
    case StarLuck: {
      const int roll = rnd(6);
      if (roll == 1) {
        const int gain = rnd(10);
        ChangeHealth(seat, gain + 2);
      }
      const int faith = rnd(8);
      if (faith == 1) ChangeLoyalty(seat, 1);
      break;
    }
    case StarMisfortune: Afflict(seat, 2, 2); break;
    case StarPlague: Afflict(seat, 3, 3); break;
    case EventDoctorHealing: Heal(seat); break;
    default: break;
  }
}

// Decides first and checks the stock afterwards, so the player can agree and still be told that
// the food is short; another warlord in that position simply does nothing. It does not test for a
// famine, and GiveRelief clears whatever star the city holds, so callers must choose the city.
void RelieveFamine(int c, int w) {
  if (!IsCity(c) || w < GunFirst || w > GunActorLast) return;
  const bool player = w == PlayerGun;
  // With TurnLuck 4 and Develop 480 the cost is 16 * 7 * 500 = 56000; better luck makes relief
  // cheaper, a developed city dearer.
  const int cost = (20 - TurnLuck) * 7 * (Tosi[c].Develop + 20);
  if (!DecidesToRelieve(w, cost)) {
    if (player) UWMsg(0, 0, " 食料の施しを行いませんでした。");
  } else if (cost > Gun[w].Food) {
    if (player) {
      AideSays(" 残念ながら、施せるほど兵糧に余裕がありません...。", SWBtnOk);
      UWMsg(0, 0, " 残念ながら、食料の施しを中止しました。");
    }
  } else {
    GiveRelief(c, w, cost);
  }
  // The map and sketch are redrawn for the player whatever the outcome, refusal included.
  if (!player) return;
  DrawMMapTosi(MMapSingle, c);
  RefreshSketch(2);
}
