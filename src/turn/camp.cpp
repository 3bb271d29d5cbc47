#include "turn/camp.h"

#include <functional>
#include <string>

#include "platform/application.h"
#include "platform/rnd.h"
#include "resources/art_layout.h"
#include "state/format_text.h"
#include "state/random_city.h"
#include "state/tables.h"
#include "turn/routes.h"
#include "ui/drawing.h"
#include "ui/main_window.h"
#include "ui/person_window.h"

namespace {

bool IsActor(int w) { return w >= GunFirst && w <= GunActorLast; }

// ---- The army markers over the main map ----

constexpr int ParkedAt = -200;  // where a marker without camp waits, off the map

void ParkGunMarker(int w) {
  platform::Image* marker = GunMarkerOf(w);
  if (marker == nullptr) return;
  marker->Hide();
  marker->SetBounds(ParkedAt, ParkedAt, marker->Width(), marker->Height());
}

// A landed army flies a large banner, a wandering one a small one.
void SizeGunMarker(int w, bool landed) {
  platform::Image* marker = GunMarkerOf(w);
  if (marker == nullptr) return;
  marker->SetBounds(marker->Left(), marker->Top(),
                    landed ? resources::kArmyMarkerWidth : resources::kWanderingMarkerWidth,
                    landed ? resources::kArmyMarkerHeight : resources::kWanderingMarkerHeight);
}

void RedrawShownGun(int w) {
  if (w == ShownGun) DrawUGaku(UGakuWarlord, w);
}

// ---- The searches of a city to go to ----

using Accept = std::function<bool(int city)>;

// A random link slot of city h, up to `tries` times; an empty slot fails the try.
int TryNeighbours(int h, int tries, const Accept& accept) {
  for (int i = 0; i < tries; ++i) {
    const int slot = rnd(LinkCount) + 1;
    const int n = Tosi[h].Link[slot];
    if (n > 0 && accept(n)) return n;
  }
  return 0;
}

// A random city 1..33, up to `tries` times.
int TryCities(int tries, const Accept& accept) {
  for (int i = 0; i < tries; ++i) {
    const int c = RandomCity();
    if (accept(c)) return c;
  }
  return 0;
}

// City c is linked to one of h's neighbours.
bool IsTwoStepsFrom(int h, int c) {
  for (int j = 1; j <= LinkCount; ++j) {
    const int n = Tosi[h].Link[j];
    if (n == 0) break;
    if (GetRouteKind(0, n, c) > 0) return true;
  }
  return false;
}

// Where warlord w's army goes when driven out of its camp h by warlord k (0: a lord rallying).
// Nearer places first; its own land first while it has land; away from k's land first.
int FindRefuge(int k, int w, int h) {
  const bool landed = Gun[w].Rank > RankWandering;
  const auto free = [h](int c) { return IsCity(c) && c != h && Tosi[c].CampGun == 0; };
  const auto own = [&](int c) { return free(c) && Tosi[c].Owner == w; };
  const auto not_k = [&](int c) { return free(c) && Tosi[c].Owner != k; };
  const auto two_steps = [h](auto accept) {
    return [h, accept](int c) { return accept(c) && IsTwoStepsFrom(h, c); };
  };
  const int region = Tosi[h].Region;
  const auto in_region = [region](auto accept) {
    return [region, accept](int c) { return accept(c) && Tosi[c].Region == region; };
  };

  int f = 0;
  if (landed) f = TryNeighbours(h, 15, own);
  if (f == 0 && k > 0) f = TryNeighbours(h, 15, not_k);
  if (f == 0) f = TryNeighbours(h, 25, free);
  if (f == 0 && landed) f = TryCities(30, two_steps(own));
  if (f == 0 && k > 0) f = TryCities(30, two_steps(not_k));
  if (f == 0) f = TryCities(30, two_steps(free));
  if (f == 0 && landed) {
    for (int c = TosiFirst; c <= TosiLast && f == 0; ++c) {
      if (own(c)) f = c;
    }
  }
  if (f == 0 && k > 0) f = TryCities(60, in_region(not_k));
  if (f == 0) f = TryCities(60, in_region(free));
  if (f == 0 && k > 0) f = TryCities(60, not_k);
  if (f == 0) f = TryCities(60, free);
  return f;
}

// Where a wandering army without camp stays: its previous camp, a neighbour of it, a city of its
// region, or any free city.
int FindStay(const TGun& g) {
  const auto free = [](int c) { return IsCity(c) && Tosi[c].CampGun == 0; };
  if (g.CampTosi > 0) return g.CampTosi;
  const int prev = g.PrevCamp;
  if (free(prev)) return prev;
  int city = 0;
  if (IsCity(prev)) {
    city = TryNeighbours(prev, 30, free);
    const int region = Tosi[prev].Region;
    if (city == 0) {
      city = TryCities(60, [&](int c) { return free(c) && Tosi[c].Region == region; });
    }
  }
  if (city == 0) city = TryCities(30, free);
  return city;
}

void SayToPlayer(int kind, std::string_view text) {
  Form2->SWMsg(kind, Gun[PlayerGun].Aide, 0, SWBtnOk, text);
}

}  // namespace

bool SetGunCamp(int w, int c) {
  if (!IsActor(w) || Gun[w].Rank <= RankWandering) return false;
  TGun& g = Gun[w];
  bool done = true;
  if (c > 0) {
    const int other = IsCity(c) ? Tosi[c].CampGun : 0;
    if (other != 0 && other != w) DisplaceGunCamp(0, other);
    done = MoveGunCamp(w, c);
  } else {
    if (IsCity(g.CampTosi)) Tosi[g.CampTosi].CampGun = 0;
    g.CampTosi = 0;  // the previous camp is remembered as it was
    ParkGunMarker(w);
  }
  if (w == PlayerGun) {
    // The garrisons shown depend on whether their owner's army is camped.
    for (int city = TosiFirst; city <= TosiLast; ++city) DrawMMapTosi(MMapBatch, city);
    RefreshSketch(SketchOwnerChange);
    RedrawShownGun(w);
  }
  return done;
}

bool MoveGunCamp(int w, int c) {
  if (!IsCity(c) || !IsActor(w)) return false;  // no city: nothing moves
  TGun& g = Gun[w];
  TTosi& target = Tosi[c];
  const int other = target.CampGun;
  if (other != 0 && other != w) {
    const std::string text =
        FormatText(" Error 本拠移動[%s]->%s(%sの集結地)へ", g.Name.Str().c_str(),
                   target.Name.Str().c_str(), Gun[other].Name.Str().c_str());
    platform::App().MessageBox(text, platform::MessageIcon::None, platform::MessageButtons::Ok);
    return false;
  }
  const int old = g.CampTosi;
  g.PrevCamp = g.CampTosi;
  if (IsCity(old)) Tosi[old].CampGun = 0;
  target.CampGun = static_cast<std::int8_t>(w);
  g.CampTosi = static_cast<std::int8_t>(c);
  if (ActGun == PlayerGun) {
    DrawMMapTosi(MMapQuiet, old);
    DrawMMapTosi(MMapSingle, c);
    RefreshSketch(SketchOwnerChange);
  }
  RedrawShownGun(w);
  return true;
}

void DisplaceGunCamp(int k, int w) {
  if (!IsActor(w)) return;
  const TGun& g = Gun[w];
  const int h = g.CampTosi;
  const bool warned = w == PlayerGun && k == 0 && g.Rank == RankWandering;
  if (warned) {
    SayToPlayer(SWMsgPlain,
                FormatText("%s!!%s領主の軍勢が集結してきたので、急いでここを離れねばなりません。",
                           PlayerCallName.Str().c_str(), "\r\n"));
  }
  const int f = FindRefuge(k, w, IsCity(h) ? h : 0);
  if (f == 0) return;  // nowhere to go: the camp stays
  if (MoveGunCamp(w, f) && warned && g.Rank == RankWandering) {
    SayToPlayer(SWMsgCity + f, "に移動しました。");
  }
}

void ChooseGunCamp(int w) {
  if (!IsActor(w) || Gun[w].Rank != RankWandering) return;
  TGun& g = Gun[w];
  const int city = FindStay(g);
  if (city == 0) return;  // stays without camp
  SizeGunMarker(w, false);
  g.FarmRate = 0;
  MoveGunCamp(w, city);
}

bool EstablishGunCamp(int w, int c) {
  if (!IsActor(w) || Gun[w].Rank != RankWandering) return false;
  TGun& g = Gun[w];
  SizeGunMarker(w, true);
  // A warlord that was an official army before it lost its land kept its bonus.
  g.Rank = g.FameBonus != 0 ? RankOfficial : RankRebel;
  return MoveGunCamp(w, c);
}
