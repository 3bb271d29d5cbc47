// The player's interview with one of his vassals: at most one topic the vassal brings up, then the
// meeting itself, a few of his skills made known and his person box.
#include "turn/interview.h"

#include <string>

#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/interview_topics.h"
#include "turn/policies.h"
#include "turn/talent_stars.h"
#include "turn/turns.h"
#include "ui/draw_units.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

void HoldInterview() {
  const int m = MdlSyou;
  if (m < SyouFirst || m > SyouRegularLast) {
    FinishPlayerAction(-1);
    return;
  }
  UWMsg(0, 0, FormatText(" 個別面談 開始[%s]。", Syou[m].Name.Str().c_str()));
  const bool told = TellStarSighting(m) || ProposeUrgentMeasure(m) || TellTalentReading(m) || TellFortuneOrStore(m) ||
                    ReportOnTheLand(m) || GiveAdvice(m);
  if (!told) RecommendSyouStar(m);
  const int gain = MeetSyou(m);
  if (gain > 0) UWMsg(0, 0, FormatText(" 忠誠が[+%d]上昇しました。", gain));
  const int w = Syou[m].SyouGun;
  const int chancellor = w >= GunFirst && w <= GunKan ? Gun[w].Chancellor : 0;
  if (chancellor != 0) DrawSyouUnit(chancellor, -1);
  DrawSyouUnit(m, -1);
  if (Syou[m].Status >= 0) {
    const int extra = rnd(3);
    const int times = extra + Syou[chancellor].Heihou / 25 + 1;
    for (int i = 0; i < times; ++i) RevealSyouSkill(m);
    Form2->ShowSyouInfo(m);
  }
  UWMsg(0, 0, " 個別面談を行いました。");
  FinishPlayerAction(0);
}
