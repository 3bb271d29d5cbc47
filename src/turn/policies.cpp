/*
 * Carries out the acting warlord's policy for one turn by passing its number to one handler. Rest,
 * diplomacy and talent are handled here, the others in their own units. Work done by outside
 * routines goes through the function table ThePolicyCalls, so replacing an entry redirects the
 * policy without touching the handler.
 */
#include "turn/policies.h"

#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/ai_personnel.h"
#include "turn/diplomacy.h"
#include "turn/life_cycle.h"
#include "turn/policy_events.h"
#include "turn/policy_steps.h"
#include "turn/talent_stars.h"
#include "ui/person_window.h"

PolicyCalls GamePolicyCalls() {
  PolicyCalls calls;
  calls.AddSyouHealth = AddSyouHealth;
  calls.RunLevyEvent = RunLevyEvent;
  calls.RunCollectEvent = RunCollectEvent;
  calls.RunBenevolenceEvent = RunBenevolenceEvent;
  calls.NegotiateTreaty = NegotiateTreaty;
  calls.NegotiateKyakusyou = NegotiateKyakusyou;
  calls.ReportSyouStars = ReportSyouStars;
  calls.RunAiRecruit = RunAiRecruit;
  return calls;
}

PolicyCalls ThePolicyCalls = GamePolicyCalls();

namespace {

// Rest: the headquarters recover; empty and closed seats are ignored by the health adder.
void ExecRest(int w) {
  // The gain is set anew for each seat because the adder takes it by reference, so a value written
  // back cannot reach the next seat.
  for (int k = 0; k < SeatCount; ++k) {
    int gain = 4;
    ThePolicyCalls.AddSyouHealth(Gun[w].Seat[k], gain);
  }
}

// A treaty in force: remaining seasons above 0 with a partner 1..7.
bool IsTreatyInForce(int code) {
  const int partner = code % 100;
  return partner >= 1 && partner <= 7 && code / 100 > 0;
}

// Diplomacy, once: the envoy prepared by the council goes to the target warlord.
void ExecDiplomacy(int w) {
  TGun& g = Gun[w];
  // Reset before any check, so the policy runs once even when the mission is dropped below.
  g.Policy = PolRest;
  const int code = g.Treaty;
  // A prepared mission is stored negative: -1203 gives target 3 and envoy 12, since division
  // truncates toward zero and the remainder keeps the sign.
  const int target = -(code % 100);
  const int envoy = -(code / 100);
  if (target < GunFirst || target > GunKan || !ServesInPlay(envoy, w)) {
    // A positive code such as 503, five seasons with partner 3, is a running treaty and must
    // survive; other leftovers are cleared.
    if (!IsTreatyInForce(code)) g.Treaty = 0;
    return;
  }
  if (g.Rank != RankWandering) {
    ThePolicyCalls.NegotiateTreaty();
  } else if (Gun[target].Rank != RankWandering) {
    ThePolicyCalls.NegotiateKyakusyou(0);
  } else {
    // Two wandering armies have nothing to offer each other.
    g.Treaty = 0;
    if (w == PlayerGun) {
      Form2->SWMsg(SWMsgPlain, envoy, 0, SWBtnOk,
                   FormatText("まさか、こんな事になるとは...。%s外交先から、途中で引き返して参りました。", kNl));
    }
  }
}

void ExecTalent(int w) {
  if (w == PlayerGun) {
    ThePolicyCalls.ReportSyouStars();
  } else {
    ThePolicyCalls.RunAiRecruit(1);
  }
}

}  // namespace

void ExecPolicy() {
  const int w = ActGun;
  switch (Gun[w].Policy) {
    case PolRest: ExecRest(w); break;
    case PolLevy: ExecLevy(w); break;
    case PolCollect: ExecCollect(w); break;
    case PolBenevolence: ExecBenevolence(w); break;
    case PolDiplomacy: ExecDiplomacy(w); break;
    case PolTalent: ExecTalent(w); break;
    case PolFarming: ExecFarming(w); break;
    case PolPalace: ExecPalace(w); break;
    default: break;  // no policy: nothing
  }
}

void RevealSyouSkill(int p) {
  if (p < SyouFirst || p > SyouRegularLast) return;
  const int k = rnd(SkillCount);
  const int skill = Syou[p].Skill(k);
  // A negative skill is recorded as 0. The draw ignores what is already known, so a call may
  // reveal nothing new.
  Syou[p].KnownSkill[k] = static_cast<std::int8_t>(skill < 0 ? 0 : skill);
}
