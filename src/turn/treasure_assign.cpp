// A computer warlord's new treasure goes straight to the vassal who suits it best.
#include <cstdlib>
#include <string>

#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/name_tables.h"
#include "state/tables.h"
#include "turn/treasures.h"
#include "ui/person_window.h"

namespace {

// A candidate's score for the treasure, the value the best score becomes when he is chosen, and
// whether he may be chosen at all. Every die is drawn before the comparison.
struct Suit {
  int score;
  int best;
  bool eligible;
};

// The book's two dice around its skill.
int BookScore(int skill, int loyalty) {
  const int up = rnd(6);
  const int down = rnd(6);
  return up + skill - 2 * std::abs(loyalty) - down;
}

Suit SuitOf(const TSyou& s, int kind) {
  const int l = s.Loyalty;
  const int abilities = s.Bu + s.Chi + s.Sei;
  if (kind <= TreasureLastWeapon) {
    return {3 * s.Bu - std::abs(l), 3 * s.Bu - l, s.SyouClass == ClassBukan && s.Weapon < 0};
  }
  if (kind == 8) return {BookScore(s.Heihou, l), s.Heihou, true};
  if (kind == 9) return {BookScore(s.Naisei, l), s.Naisei, true};
  if (kind == 10) return {BookScore(s.Gaikou, l), s.Gaikou, true};
  const int up = rnd(5);
  const int down = rnd(5);
  if (kind == TreasureImmortalArts) {
    return {up + abilities - 2 * s.Life - down, abilities - 2 * std::abs(l), s.Life < 7};
  }
  return {up + s.Bu + abilities - 3 * std::abs(l) - down, s.Bu + abilities - 2 * l, true};
}

}  // namespace

void AssignTreasure(int w, int kind) {
  if (w < GunFirst || w > GunActorLast || kind < 0 || kind > TreasureHorse) return;
  int best = -900;
  int chosen = 0;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.SyouGun != w || s.Status < 0) continue;
    const Suit suit = SuitOf(s, kind);
    if (suit.score > best && suit.eligible) {
      chosen = p;
      best = suit.best;
    }
  }
  if (chosen == 0) return;
  const std::string name = TreasureName[kind].Str();
  const char* news = chosen == Gun[w].Ruler ? "が%s[%s]を装備したそうです。" : "に%s[%s]が与えられたそうです。";
  Form2->SWMsg(SWMsgCampMember, Gun[PlayerGun].Aide, chosen, SWBtnOk, FormatText(news, kNl, name.c_str()));
  ApplyTreasure(true, chosen, kind);
}
