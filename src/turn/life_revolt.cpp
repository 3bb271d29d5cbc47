// Disloyal vassals, tested once a season: a garrison officer with the means and a willing (or no)
// fellow officer rebels and makes his city independent; any other deserts and hides.
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/life_cycle.h"
#include "turn/aide_news.h"
#include "turn/rank.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

namespace {

constexpr int kIncidentsPerSeason = 4;
constexpr int kMapCentre = 48;  // from a city picture's corner to its centre

constexpr const char* kRebelLines[] = {
    "この辺で、%sわしも自ら起ってみようと思う。",
    "もはやこれまでじゃ。%s自らの力でこの城を守るより他にない。",
    "ここまで冷遇されれば、%sもはや謀反とは呼ばれまい。",
};
constexpr const char* kDeserterLines[] = {
    "残念ながら、%sわしは必要とされていないようだ。",
    "ふむ。%s致し方ない。%s新たな気持ちで旅に出よう。",
    "殿とわしとは、相性が悪いようだ...。%s新しい主を捜すとするか。",
};

bool IsActor(int w) { return w >= GunFirst && w <= GunActorLast; }

// A vassal of a warlord 1..6, in play, with a loyalty that can waver.
bool CanWaver(int p) {
  const TSyou& s = Syou[p];
  return IsActor(s.SyouGun) && s.Status >= 0 && s.Loyalty >= 0;
}

void LoseThirdOfFidelity(TSyou& s) { s.Fidelity = static_cast<std::int8_t>(s.Fidelity - s.Fidelity / 3); }

// Says one of three lines picked by rnd(3).
void SayOneOf(int p, const char* const (&lines)[3]) {
  const int k = rnd(3);
  Form2->SWMsg(SWMsgPlain, p, 0, SWBtnOk, WithLineBreaks(lines[k]));
}

// The city p stands in: his garrison's, or his warlord's camp city when he is at headquarters.
int CityOf(const TSyou& s) { return s.Place == PlaceHQ ? Gun[s.SyouGun].CampTosi : s.Place; }

// Whether the garrison officer p finds his city ready to rise: the other slot is empty, or its
// officer is disloyal enough to join (and then loses a third of his fidelity too).
bool FellowJoins(int p) {
  const TSyou& s = Syou[p];
  const int o = Tosi[s.Place].Officer(1 - s.Slot);
  if (o == 0) return true;
  if (!CanWaver(o)) return false;
  TSyou& fellow = Syou[o];
  const int doubt = rnd(6);
  if (fellow.Loyalty * 3 + fellow.Fidelity > 11 - doubt) return false;
  LoseThirdOfFidelity(fellow);
  return true;
}

bool Rebels(int p) {
  const TSyou& s = Syou[p];
  const int daring = rnd(6);
  if (daring > s.Bu + s.Chi) return false;
  const int grudge = rnd(6);
  if (grudge + 1 < s.Fidelity) return false;
  if (!IsCity(s.Place) || !TTosi::IsGarrisonSlot(s.Slot)) return false;
  return FellowJoins(p);
}

// Both officers of city c leave their warlord and hold it for themselves.
void MakeOfficersIndependent(int c) {
  for (int slot = 0; slot <= 1; ++slot) {
    const int o = Tosi[c].Officer(slot);
    if (o == 0) continue;
    TSyou& s = Syou[o];
    TGun& left = Gun[s.SyouGun];
    if (left.SyouCount > 0) --left.SyouCount;
    s.SyouGun = GunNeutral;
    const int first = rnd(3);
    const int second = rnd(3);
    s.Loyalty = static_cast<std::int8_t>(first + 1 + second);
  }
}

void Rebel(int p, int w, int c) {
  SayOneOf(p, kRebelLines);
  AideTellsOf(w == PlayerGun ? SWMsgNamed : SWMsgCampMember, p, "が\r\n謀反を起こし、自立しました!!");
  Tosi[c].Owner = GunNeutral;
  int lost = -1;
  AddGunTosiCount(w, lost);
  if (Gun[w].TosiCount == 0) {
    Gun[w].PrevCamp = static_cast<std::int8_t>(c);
    UpdateGunRank(w);
  }
  const int camped = Tosi[c].CampGun;
  if (IsActor(camped) && Gun[camped].Rank > 0) SetGunCamp(camped, 0);
  MakeOfficersIndependent(c);
  DrawUGaku(UGakuMain, PlayerGun);
  DrawUGaku(UGakuWarlord, ShownGun);
  DrawMMapTosi(MMapSingle, c);
  RefreshSketch(SketchOwnerChange);
}

void Desert(int p, int w) {
  const bool player = w == PlayerGun;
  if (player) SayOneOf(p, kDeserterLines);
  if (player) {
    AideTellsOf(SWMsgNamed, p, "が出奔し、野に隠れました...!!");
  } else {
    AideTellsOf(SWMsgCampMember, p, "が出奔し、野に隠れました。");
  }
  DismissSyou(p);
  RefreshSketch(SketchAnyChange);
}

}  // namespace

void CheckRevolt() {
  int incidents = 0;
  for (int p = SyouFirst; p <= SyouLast && incidents < kIncidentsPerSeason; ++p) {
    if (!CanWaver(p)) continue;
    const int mood = rnd(6);
    if (mood <= 2) continue;
    TSyou& s = Syou[p];
    const int patience = rnd(6);
    if (s.Loyalty * 3 + s.Fidelity >= 6 - patience) continue;
    ++incidents;
    const int w = s.SyouGun;
    const int c = CityOf(s);
    // A vassal hidden in a city, or at the headquarters of an army without camp, has no city to
    // show.
    if (IsCity(c)) ScrollMMapTo(Tosi[c].MapX + kMapCentre, Tosi[c].MapY + kMapCentre, 100);
    LoseThirdOfFidelity(s);
    if (Rebels(p)) {
      Rebel(p, w, c);
    } else {
      Desert(p, w);
    }
  }
}
