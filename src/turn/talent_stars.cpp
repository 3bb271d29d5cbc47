// The seasonal life of the hidden talents and the talent stars that show them on the map.
#include "turn/talent_stars.h"

#include "platform/rnd.h"
#include "state/random_city.h"
#include "state/tables.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"
#include "ui/refresh.h"

namespace {

constexpr int kMaxTalents = 6;
constexpr int kWanderTries = 4;


platform::Image* StarImage(int k) {
  TForm1* form = MainWindow();
  if (form == nullptr || !form->SyouStarImg.Contains(k)) return nullptr;
  return form->SyouStarImg[k];
}

// Star image k (1..6) is free when no city shows it.
bool ImageFree(int k) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].StarImg == k) return false;
  }
  return true;
}

void Vanish() {
  const int c = RandomCity();
  TTosi& t = Tosi[c];
  const int s = t.StarSyou;
  if (s <= 0) return;
  TakeSyouStarOffMap(c);
  Syou[s].Place = PlaceNone;
  t.StarSyou = 0;
  --SyouStarCount;
  DrawMMapTosi(MMapQuiet, c);
  RefreshSketch(SketchOwnerChange);
}

// The neighbour a star of city j tries on the given try; on the last try a corner city has a
// fixed way out.
int WanderTarget(int j, int k) {
  if (k == kWanderTries) {
    switch (j) {
      case 1: return 4;
      case 22: return 19;
      case 28: return 15;
      case 33: return 31;
      default: break;
    }
  }
  return Tosi[j].Link[rnd(6) + 1];
}

void Wander() {
  for (int c = TosiFirst; c <= TosiLast; ++c) Tosi[c].Scratch = 0;
  for (int j = TosiFirst; j <= TosiLast; ++j) {
    TTosi& from = Tosi[j];
    // A star that has just arrived does not move again in the same pass.
    if (from.StarSyou <= 0 || from.Scratch != 0) continue;
    for (int k = 1; k <= kWanderTries; ++k) {
      const int d = WanderTarget(j, k);
      if (!IsCity(d) || Tosi[d].StarSyou != 0) continue;
      TTosi& to = Tosi[d];
      to.Scratch = 1;
      to.StarSyou = from.StarSyou;
      to.StarImg = from.StarImg;
      from.StarSyou = 0;
      from.StarImg = 0;
      DrawMMapTosi(MMapQuiet, d);
      RefreshSketch(SketchOwnerChange);
      break;
    }
  }
  DrawMMapTosi(MMapBatch, TosiLast);
}

void AppearAtRandom() {
  const int tries = (7 - SyouStarCount) / 2;
  for (int i = 0; i < tries; ++i) {
    const int p = rnd(110) + 1;
    if (p > 2 * Year + 66) continue;
    bool early = Year < 10;
    if (!early) early = rnd(8) == 1;
    const int c = early ? rnd(17) + 3 : rnd(31) + 2;
    PutSyouStar(p, c);
  }
}

int CampOf(int w) { return Gun[w].CampTosi; }

// The talents who come forward in the early years of the first scenario, each in the camp city of
// the warlord he is meant for.
void Debut() {
  int person = 0;
  int city = 0;
  switch (Year) {
    case 2:
    case 3: {
      constexpr int kFirstDebuts[] = {55, 61, 67};
      const int r = rnd(3);
      person = kFirstDebuts[r];
      city = CampOf(r + 1);
      break;
    }
    case 4: case 5: person = 63; city = CampOf(2); break;
    case 6: person = 70; city = CampOf(1); break;
    case 7: case 8: person = 53; city = CampOf(1); break;
    case 9: case 10: person = 73; city = CampOf(2); break;
    case 13: case 14: person = 89; city = CampOf(3); break;
    case 15: case 16: person = 90; city = CampOf(3); break;
    default: break;
  }
  if (person > 0 && city > 0) PutSyouStar(person, city);
}

}  // namespace

void TakeSyouStarOffMap(int c) {
  if (!IsCity(c)) return;
  TTosi& t = Tosi[c];
  if (t.StarImg > 0) {
    if (platform::Image* image = StarImage(t.StarImg)) image->Hide();
  }
  t.StarImg = 0;
}

void MoveSyouStars() {
  if (rnd(3) < SyouStarCount) Vanish();
  if (rnd(7) >= 4) Wander();
  AppearAtRandom();
  Debut();
}

void PutSyouStar(int p, int c) {
  if (!IsCity(c) || p < SyouFirst || p > SyouLast) return;
  TTosi& t = Tosi[c];
  TSyou& s = Syou[p];
  if (t.StarSyou != 0 || s.SyouGun != 0 || s.Place != PlaceNone || s.Status < 0) return;
  if (SyouStarCount >= kMaxTalents) return;
  s.Place = PlaceHidden;
  t.StarSyou = static_cast<std::int8_t>(p);
  ++SyouStarCount;
}

bool ShowSyouStar(int c) {
  if (!IsCity(c)) return false;
  TTosi& t = Tosi[c];
  if (t.StarSyou <= 0 || t.StarImg != 0) return false;
  for (int k = 1; k <= kMaxTalents; ++k) {
    if (!ImageFree(k)) continue;
    t.StarImg = static_cast<std::int8_t>(k);
    if (platform::Image* image = StarImage(k)) image->Show();
    ScrollMMapTo(t.MapX + 48, t.MapY + 48, 100);
    DrawMMapTosi(MMapSingle, c);
    RefreshSketch(SketchAnyChange);
    return true;
  }
  return false;
}
