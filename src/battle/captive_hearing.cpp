// The hearings of a captive: release, employment or execution, decided by the player on the person
// window when his army took the captive in a battle on screen, else by the winner's fixed rule.
#include <string>

#include "battle/aftermath_news.h"
#include "battle/battle_sound.h"
#include "battle/battle_state.h"
#include "battle/captive_lines.h"
#include "battle/captives.h"
#include "battle/relocation.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "ui/draw_ugaku.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

namespace {

constexpr int kHearingsBeforeVerdict = 3;

enum class Verdict { Release, Employ, Execute };

struct Hearing {
  int mode;
  int captive;
  int side;
  int winner;           // the winning warlord
  bool player_decides;  // the player's army took him in a battle on screen
};

void AideSays(std::string_view text) { SpeakerSays(Gun[PlayerGun].Aide, WithLineBreaks(text)); }

// The captive's words with the three verdict buttons 放 (release), 用 (employ) and 斬 (execute);
// employment is no longer offered after the third hearing.
Verdict AskPlayer(const Hearing& h) {
  const TSyou& c = Syou[h.captive];
  const int chance = rnd(5);
  const int v = chance + c.Fidelity + c.Loyalty;
  TForm2& window = *Form2;
  window.btnSKOk.SetCaption("放");
  window.btnSKOk.SetWidth(25);
  window.btnSKYes.SetCaption("用");
  window.btnSKNo.SetCaption("斬");
  const int buttons = BtlState.UseCount > kHearingsBeforeVerdict ? SWBtnOkNo : SWBtnAllWide;
  window.SWMsg(SWMsgPlain, h.captive, 0, buttons, CaptiveWords(v));
  const int answer = window.ModalResult();
  window.btnSKOk.SetCaption("閉じる");
  window.btnSKOk.SetWidth(39);
  window.btnSKYes.SetCaption("決");
  window.btnSKNo.SetCaption("否");
  if (answer == SWAnswerYes) return Verdict::Employ;
  if (answer == SWAnswerNo) return Verdict::Execute;
  return Verdict::Release;
}

// A computer's verdict after the third hearing: the able and loyal, and rulers, die.
Verdict ComputerVerdict(int c) {
  const TSyou& s = Syou[c];
  if (SumSyouAbility(c) >= rnd(5) + 2 && s.Loyalty >= rnd(4) + 2) return Verdict::Execute;
  if (s.Loyalty < 0) return Verdict::Execute;
  return Verdict::Release;
}

void Behead(const Hearing& h) {
  SeizeWeapon(0, h.captive, h.winner);
  int c = h.captive;
  SetSyouDead(c);
}

// After the third hearing the captive may be executed without further ado. True when he was.
bool ForcedExecution(const Hearing& h) {
  if (rnd(6) <= 2) {
    if (h.player_decides) AideSays(" 誠に残念ですが、%sもうこれ以上の説得は忠義の士に対して無駄と思われます。");
    return false;
  }
  if (h.player_decides) {
    const int plus = rnd(2);
    const int minus = rnd(2);
    const int a = SumSyouAbility(h.captive) + plus - minus;
    AideSays(ExecutionAdvice(a));
    const int answer = rnd(4);
    SpeakerSays(h.captive, LastWords(a, answer));
    PlayBtlSound(SoundSlain);
    AideAnnounces(h.captive, "を斬首し、\r\n篤く弔いました。");
  } else {
    AideAnnounces(h.captive, "が斬首されました。");
  }
  Behead(h);
  return true;
}

void Release(const Hearing& h) {
  if (h.player_decides) {
    const int plus = rnd(3);
    const int minus = rnd(3);
    const int a = SumSyouAbility(h.captive) + plus - minus;
    SpeakerSays(Gun[PlayerGun].Chancellor, WithLineBreaks(ReleaseWords(a)));
  } else {
    AideAnnounces(h.captive, "が解放されました。");
  }
  int loss = -(rnd(2) + 1);
  AddSyouLoyalty(h.captive, loss);
  int fame = 3;
  AddGunFame(h.winner, fame);
  DrawUGaku(1, PlayerGun);
  DrawUGaku(5, ShownGun);
  const TSyou& c = Syou[h.captive];
  const bool guard = c.Place >= TosiFirst && c.Place == BtlState.TgtTosi;
  if (h.mode != 1 && h.side == BtlState.DefSide && guard) RelocateSyou(0, 0, h.captive);
}

// True when the captive entered the winner's service.
bool Employ(const Hearing& h) {
  if (h.winner == GunNeutral) return false;
  const TSyou& c = Syou[h.captive];
  const bool accepts = rnd(6) + 1 + h.mode > c.Fidelity && rnd(6) + 1 + h.mode > c.Loyalty && c.Fidelity >= 0 &&
                       c.Fidelity <= 5 && c.Loyalty >= 0 && c.Loyalty <= 5;
  if (!accepts) {
    if (h.player_decides) {
      const int chance = rnd(4);
      SpeakerSays(h.captive, RefusalWords(chance + c.Fidelity + c.Loyalty));
    }
    return false;
  }
  if (ChangeSyouGun(h.mode, h.winner, h.captive) < 0) {
    if (h.player_decides) AideAnnounces(h.captive, "を配下に加えようとしましたが、残念ながら空席がありません!!");
    return false;
  }
  if (h.player_decides) {
    const int chance = rnd(5);
    SpeakerSays(h.captive, ServiceWords(chance + c.Fidelity));
    AideAnnounces(h.captive, "が配下に加わりました。");
  } else {
    AideAnnounces(h.captive, "が帰順しました。");
  }
  return true;
}

void Execute(const Hearing& h) {
  PlayBtlSound(SoundSlain);
  AideAnnounces(h.captive, h.player_decides ? "を斬首しました。" : "が斬首されました。");
  Behead(h);
}

}  // namespace

bool DisposeCaptive(int mode, int c, int s) {
  if (c < SyouFirst || c > SyouRegularLast || Syou[c].Status < 0 || s < 0 || s > 1) return false;
  const int winner = BtlSide[1 - s].SideGun;
  const Hearing h{mode, c, s, winner, BtlState.BtlDisplay != 0 && winner == PlayerGun};
  if (h.player_decides) UWMsg(0, 0, " 捕獲した人物の処分を行ってください。");
  ++BtlState.UseCount;
  const bool late = BtlState.UseCount > kHearingsBeforeVerdict;
  if (late && ForcedExecution(h)) return false;
  Verdict verdict = Verdict::Employ;
  if (h.player_decides) {
    verdict = AskPlayer(h);
  } else if (late) {
    verdict = ComputerVerdict(c);
  }
  switch (verdict) {
    case Verdict::Release: Release(h); return false;
    case Verdict::Employ: return !Employ(h);
    case Verdict::Execute: Execute(h); return false;
  }
  return false;
}
