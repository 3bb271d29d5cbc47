// Prisoners and captured food: the winner's gain from the beaten army.
#include <algorithm>
#include <string>

#include "battle/aftermath.h"
#include "battle/aftermath_news.h"
#include "battle/battle_sound.h"
#include "battle/battle_state.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/selection.h"

namespace {


// What the beaten side loses by a rate per thousand and a share of the odd remainder.
int Share(int rate, int stock, bool destroyed) { return rate * (stock / 1000) + stock % 1000 / (destroyed ? 2 : 3); }

}  // namespace

// Works on the live side records, so troops and food move from loser to winner at once. A winner
// other than 0 or 1 leaves everything untouched, since the loser is found as 1 - winner.
void TakeBtlSpoils(bool destroyed, int winner) {
  if (winner < 0 || winner > 1) return;
  TBtlSide& w = BtlSide[winner];
  TBtlSide& l = BtlSide[1 - winner];
  const bool shown = BtlState.BtlDisplay != 0;
  const bool player_won = w.SideGun == PlayerGun;
  const bool player_lost = l.SideGun == PlayerGun;
  const std::string camp = Gun[PlayerGun].Name.Str();
  const int bonus = destroyed ? 1 : 0;

  // The sum is a rate per thousand. With a rate of 150 against 4600 troops that were not
  // destroyed, Share gives 150 * 4 + 600 / 3 = 800; destruction lifts the rate to 450 and halves
  // the remainder, giving 2100.
  int prisoners = Share(GetSyouValour(w.Vanguard) + w.StratSum + w.Morale + 300 * bonus, l.SideTroops, destroyed);
  const int c = BtlState.TgtTosi;
  // Only an attacker who beats a defence of nonzero type gains by the city's development: Develop
  // 50 adds 1000 prisoners. The range test keeps the table index valid.
  if (winner == BtlState.AtkSide && BtlState.DefenceType != 0 && c >= TosiFirst && c <= TosiLast) {
    prisoners += 20 * Tosi[c].Develop;
  }
  // Prisoners can exceed neither the winner's room below StockMax nor the men the loser has left.
  prisoners = std::min({prisoners, StockMax - w.SideTroops, l.SideTroops});
  if (prisoners > 0) {
    w.SideTroops += prisoners;
    l.SideTroops -= prisoners;
    // The display flag gates only sound and speech; the transfer above happens either way.
    if (shown && player_won) {
      PlayBtlSound(SoundVictory);
      SpeakerSays(Gun[PlayerGun].Aide,
                  FormatText(" [+%d]兵数を捕虜にしました。%s中央軍に編入しておきます。", prisoners, kNl));
    } else if (shown && player_lost) {
      PlayBtlSound(SoundDefeat);
      SpeakerSays(GetBtlLeader(winner),
                  FormatText(" ふふ、[%s]陣営から[+%d]兵数を捕虜にしたぞ。", camp.c_str(), prisoners));
    }
  }

  // A roll of 0 to 99 stands where the vanguard's valour stood for prisoners.
  const int luck = rnd(100);
  int food = Share(luck + w.Gunbai + w.StratSum + w.Morale + 170 * bonus, l.SideFood, destroyed);
  food = std::min(food, StockMax - w.SideFood);
  if (food > 0) {
    w.SideFood += food;
    l.SideFood -= food;
    if (shown && player_won) {
      SpeakerSays(Gun[PlayerGun].Aide,
                  FormatText(" 戦利品として、%s[+%d]兵糧を手に入れました。%s中央軍兵糧庫に加えておきます。", kNl,
                             food, kNl));
    } else if (shown && player_lost) {
      SpeakerSays(GetBtlLeader(winner),
                  FormatText(" ははは、[%s]陣営から[+%d]兵糧を手に入れた!!", camp.c_str(), food));
    }
  }
}
