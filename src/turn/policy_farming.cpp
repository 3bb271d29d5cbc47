// The farming policy: the military-farm rate rises, the cities grow and calm down.
#include <algorithm>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/policies.h"
#include "turn/policy_steps.h"

void ExecFarming(int w) {
  TGun& g = Gun[w];
  const int yield = rnd(TurnLuck + 6);
  // Dividing before doubling makes the gain even: yield 3 and Admin 62 give 26, which is then cut
  // to 20.
  int gain = ((yield + g.Admin) / 5) * 2;
  gain = std::min(gain, 20);
  // Keeps the rate at 100 or below; from 95 at most 5 is added.
  gain = std::min(gain, 100 - g.FarmRate);
  g.FarmRate = static_cast<std::int8_t>(g.FarmRate + gain);
  if (w == PlayerGun) {
    SayByAide(w, FormatText("農政の結果、[+%d]屯田率が上昇しました。", gain));
    if (g.FarmRate >= 100) {
      SayByAide(w, FormatText("屯田率は[100]%%が上限です。%s基本政策を変更いたしましては?", kNl));
    }
  }
  ApplyFarmingEffect();
}

void ApplyFarmingEffect() {
  // Reads ActGun rather than a parameter, so it must be set before the call.
  const TGun& g = Gun[ActGun];
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != ActGun) continue;
    int develop = g.Admin / 16 + 2;
    AddTosiDevelop(c, develop);
    // Tested before the gain, so support of 69 still receives all of it.
    if (Tosi[c].Support < 70) {
      int support = g.Admin / 20 + 1;
      AddTosiSupport(c, support);
    }
  }
}
