/*
 * Finds a new post for a person who changes warlord or loses his place in a battle, and rewrites
 * the tables to match. ChangeSyouGun alters the allegiance and hands over to RelocateSyou, which
 * takes a headquarters seat itself, leaves a city slot to RelocateSyouTo, or lets the person go
 * free or die. A post is recorded twice, in the person's Place and Slot and in the seat or officer
 * entry that names him, so both must change together.
 */
#include "battle/relocation.h"

#include <algorithm>
#include <string>

#include "battle/aftermath_news.h"
#include "battle/battle_state.h"
#include "battle/captives.h"
#include "platform/application.h"
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/aide_news.h"
#include "ui/person_window.h"

namespace {

constexpr int kCivilOfficial = 2;

bool IsActor(int w) { return w >= GunFirst && w <= GunKan; }
bool IsCivil(int p) { return Syou[p].SyouClass == kCivilOfficial; }

// A free post: city slot (city, slot) or headquarters seat (city 0, slot the seat).
struct Post {
  int city = -1;
  int slot = 0;
  bool found() const { return city >= 0; }
};

// The range tests come first because they guard the table lookups. Slot 0 is closed to civil
// officials.
bool SlotFree(int p, int w, int c, int j) {
  if (!IsCity(c) || !TTosi::IsGarrisonSlot(j)) return false;
  if (j == 0 && IsCivil(p)) return false;
  return Tosi[c].Owner == w && Tosi[c].Officer(j) == 0;
}

// The search starts at seat 1, so seat 0 is never handed out here.
int FreeSeat(int w) {
  if (!IsActor(w)) return -1;
  for (int seat = 1; seat < SeatCount; ++seat) {
    if (Gun[w].Seat[seat] == 0) return seat;
  }
  return -1;
}

// The first free post of warlord w for p, searched from the battle city outwards: the city
// itself, its neighbours, its region, the headquarters, then every city.
Post FindFreePost(int p, int w) {
  const int home = BtlState.TgtTosi;
  for (int j = 0; j <= 1; ++j) {
    if (SlotFree(p, w, home, j)) return {home, j};
  }
  if (IsCity(home)) {
    // Slot 0 of every neighbour is tried before slot 1 of any, so a nearer city with only slot 1
    // free loses to a later one with slot 0 free. A 0 ends the list of links.
    for (int j = 0; j <= 1; ++j) {
      for (int k = 1; k <= LinkCount; ++k) {
        const int c = Tosi[home].Link[k];
        if (c == 0) break;
        if (SlotFree(p, w, c, j)) return {c, j};
      }
    }
    for (int j = 0; j <= 1; ++j) {
      for (int c = TosiFirst; c <= TosiLast; ++c) {
        if (Tosi[c].Region == Tosi[home].Region && SlotFree(p, w, c, j)) return {c, j};
      }
    }
  }
  const int seat = FreeSeat(w);
  if (seat >= 0) return {PlaceHQ, seat};
  for (int j = 0; j <= 1; ++j) {
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      if (SlotFree(p, w, c, j)) return {c, j};
    }
  }
  return {};
}

// Empties the seat (of warlord g) or city slot that p held, when it still names him.
void ClearOldPost(int p, int g, int place, int slot) {
  if (place == PlaceHQ) {
    // The entry is emptied only if it still holds p, so that a successor already seated there is
    // not thrown out.
    if (IsActor(g) && slot >= 0 && slot < SeatCount && Gun[g].Seat[slot] == p) Gun[g].Seat[slot] = 0;
  } else if (IsCity(place) && TTosi::IsGarrisonSlot(slot)) {
    if (Tosi[place].Officer(slot) == p) Tosi[place].Officer(slot) = 0;
  }
}

}  // namespace

// Does not empty the post p held before; RelocateSyou does that first.
int RelocateSyouTo(int mode, int p, int j, int c) {
  if (!Syou.Contains(p) || !SlotFree(p, Syou[p].SyouGun, c, j)) return -1;
  TSyou& s = Syou[p];
  s.Place = static_cast<std::int8_t>(c);
  s.Slot = static_cast<std::int8_t>(j);
  Tosi[c].Officer(j) = static_cast<std::uint8_t>(p);
  if (mode == 0) AideTellsOf(SWMsgPersonIsCity + c, p, "\r\nに逃走しました。");
  return c;
}

int RelocateSyou(int mode, int g, int p) {
  if (p < SyouFirst || p > SyouLast || Syou[p].Status < 0) return -1;
  TSyou& s = Syou[p];
  const int place = s.Place;
  const int slot = s.Slot;
  // A seat can be found only through the warlord it belongs to, and SyouGun may already name the
  // new one, hence the need for g.
  if (place == PlaceHQ && g == 0) {
    const std::string text = FormatText("Error 配置変更: %d:%s ", g, s.Name.Str().c_str());
    platform::App().MessageBox(text, platform::MessageIcon::Error, platform::MessageButtons::Ok);
    return -1;
  }
  const int w = s.SyouGun;
  if (w == 0 || w == GunNeutral) {
    ClearOldPost(p, g, place, slot);
    SetSyouFree(p);
    if (w == GunNeutral) AideAnnounces(p, "は逃走し、野に隠れたようです。");
    return 0;
  }
  // Searched before the old post is emptied, so that he cannot be given the same post back.
  const Post post = FindFreePost(p, w);
  if (post.found()) {
    ClearOldPost(p, g, place, slot);
    if (post.city == PlaceHQ) {
      s.Place = PlaceHQ;
      s.Slot = static_cast<std::int8_t>(post.slot);
      Gun[w].Seat[post.slot] = static_cast<std::uint8_t>(p);
      if (mode == 0) AideAnnounces(p, "は中央軍へ逃走しました。");
      DoneFlag = 0;
      return 0;
    }
    return RelocateSyouTo(mode, p, post.slot, post.city);
  }
  ClearOldPost(p, g, place, slot);
  if (s.Fidelity == 6 || s.Loyalty == LoyaltyLeader) {
    AideAnnounces(p, "は退路を断たれて、死亡しました。");
    int dead = p;
    SetSyouDead(dead);
  } else {
    SetSyouFree(p);
    AideAnnounces(p, "は逃走し、野に隠れました。");
  }
  return -1;
}

int ChangeSyouGun(int mode, int w, int p) {
  if (p <= 0 || p > SyouRegularLast) return -1;
  TSyou& s = Syou[p];
  const int old = s.SyouGun;
  if (old == 0 || old == w) return -1;
  const bool stays = mode != 1 && s.Place == BtlState.TgtTosi;
  // A person who cannot be placed stays where he is, serving whom he served.
  if (!stays && !FindFreePost(p, w).found()) return -1;
  // Must be set before RelocateSyou runs, which looks for posts of the warlord named here.
  s.SyouGun = static_cast<std::uint8_t>(w);
  const int a = rnd(3);
  const int b = rnd(3);
  // Two draws of 0..2 give 0..4, with 2 the likeliest.
  s.Loyalty = static_cast<std::int8_t>(a + b);
  // Merit drops by 100 and then down to a full hundred: 345 becomes 245, then 200; 99 becomes 0.
  if (s.Merit >= 100) s.Merit = static_cast<std::int16_t>(s.Merit - 100);
  s.Merit = static_cast<std::int16_t>(std::max(s.Merit / 100 * 100, 0));
  if (IsActor(old) && Gun[old].SyouCount > 0) --Gun[old].SyouCount;
  if (IsActor(w)) ++Gun[w].SyouCount;
  if (!stays) return RelocateSyou(1, old, p);
  return s.Place;
}

int CountFreePosts(int p, int w) {
  if (!IsActor(w) || !Syou.Contains(p)) return 0;
  int count = 0;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (Gun[w].Seat[seat] == 0) ++count;
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != w) continue;
    if (Tosi[c].Officer1 == 0) ++count;
    if (!IsCivil(p) && Tosi[c].Officer0 == 0) ++count;
  }
  return count;
}
