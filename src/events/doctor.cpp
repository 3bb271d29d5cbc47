// The divine doctor: he heals everybody at a city, and visits the player's sick chancellor, who
// may fear the knife and have him beheaded.
#include <string>

#include "events/court_talk.h"
#include "events/event_stars.h"
#include "events/visitor_cast.h"
#include "events/visitors.h"
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "ui/person_window.h"

namespace {

constexpr int kLastYear = 30;
// Health given by a treatment, with or without the knife; Heal in event_stars.cpp gives other sick
// persons the same 35.
constexpr int kCure = 35;

std::string DoctorName() { return Syou[SyouDoctor].Name.Str(); }

// The first visit gets a full introduction, later ones a short greeting. In the FormatText calls,
// names and line breaks share the same "%s" marks, so the arguments must follow the order of the
// marks in the text.
void Greet(int chancellor) {
  const std::string call = CallName();
  const std::string name = DoctorName();
  if (CountsFirstVisit(SyouDoctor)) {
    CourtSays(PlayerAide(), FormatText("%s。%s神医として名高い[%s]先生がお見えになりました。", call.c_str(), kNl, name.c_str()));
    CourtSays(SyouDoctor, FormatText("%sでございます。", name.c_str()));
    CourtSays(chancellor, FormatText("....ほう。%sあなたが[%s]先生か。%sようこそおいで下された。", kNl, name.c_str(), kNl));
    CourtSays(chancellor, WithLineBreaks("実は...今、わしは病に臥せっていてな。%s名医といわれる先生の力で、何とか治してもらえんだろうか?"));
    CourtSays(SyouDoctor, WithLineBreaks("はいはい。%s病人の所に駆けつけるのが、医師でございます。%sご安心なされませ。"));
  } else {
    CourtSays(PlayerAide(), FormatText("%s。%s神医[%s]先生がお見えになりました。", call.c_str(), kNl, name.c_str()));
    CourtSays(SyouDoctor, FormatText("%sでございます。", name.c_str()));
    CourtSays(chancellor, FormatText("おお、これは[%s]先生。%sようこそお越し下された。%s早速、治療をお願いします。", name.c_str(), kNl, kNl));
  }
}

// The doctor proposes to open the head; true when the chancellor lets him, false when he has the
// doctor beheaded.
bool AllowsSurgery(int chancellor) {
  CourtSays(SyouDoctor, WithLineBreaks("ふむふむ。%s....なるほど。%sこれは頭部に悪い病根が巣食っておりますな。"));
  CourtSays(SyouDoctor, WithLineBreaks("..ううむ.....。%sちと手荒いですが、%sこの際、頭部を切開して手術するのが、最良の治療法でしょう。"));
  CourtSays(chancellor, WithLineBreaks("な、何っ!?%s頭を切るじゃと!?%s%s(こやつ、わしを殺そうとしているのか?)"));
  // The question is the chancellor's thought of killing the doctor, so Yes means the beheading and
  // No lets the surgery go ahead.
  if (!CourtAsks(chancellor, WithLineBreaks("(今、わしを殺そうと狙っている輩は多いが....。むむむ。)%s%s(殺してしまうか...?)"))) {
    CourtSays(chancellor, WithLineBreaks("...お願い致します。%s"));
    CourtSays(SyouDoctor, WithLineBreaks("なになに。%s心配御無用。%s丁度ここに、わしが新開発した｢麻酔｣があります。%sははは。大丈夫。痛くありませんぞ。"));
    return true;
  }
  CourtSays(chancellor, "こやつを暗殺の容疑で獄に繋げ!!");
  CourtSays(SyouDoctor, WithLineBreaks("......。%sそなた、何を御心配じゃな?%sわしなら..."));
  CourtSays(chancellor, WithLineBreaks("ええい、問答無用!!%sかまわん、%sさっさと打ち首にいたせ!!"));
  CourtSays(PlayerAide(), FormatText("[%s]を斬首いたしました。", DoctorName().c_str()));
  // This also ends the healing of cities: Heal returns at once when it finds the doctor dead.
  Syou[SyouDoctor].Status = StDead;
  CourtSays(chancellor, WithLineBreaks("....なんか、%s後味悪いのう....。%s病は治らぬし。%s%s他に名医は居らんのか....?"));
  return false;
}

// Surgery changes only the doctor's parting words; the health gained is the same either way.
void Treat(int chancellor, bool surgery) {
  CourtSays(SyouDoctor, WithLineBreaks("これはこうして、こうすれば....。%sここはこうで...。%sチョイチョイと。"));
  int cure = kCure;
  AddSyouHealth(chancellor, cure);
  CourtSays(SyouDoctor, WithLineBreaks("さ、%s治りましたぞ。"));
  CourtSays(chancellor, WithLineBreaks("おおっ!?%s%sす、すばらしい!!%sさすが神医と呼ばれるだけありますな!!"));
  if (surgery) {
    CourtSays(SyouDoctor, WithLineBreaks("ははは。%sいやいや...。%s......。%sわしも将軍のような患者を診たのは、初めてでございます。%sではまた...。"));
  } else {
    CourtSays(SyouDoctor, WithLineBreaks("ははは。%sいやいや。%s%sおっと、次の病人がわしを呼んでおる。%s失礼。%sではまた...。"));
  }
}

void SeeChancellor() {
  const int chancellor = ChancellorOf(PlayerGun);
  // No chancellor, or one who is not sick, ends the visit silently, before Greet can count it as a
  // first visit.
  if (chancellor == 0 || Syou[chancellor].Status != StSick) return;
  Greet(chancellor);
  // Only a draw of 1 leads to the knife; any other draw goes straight to the treatment.
  const int knife = rnd(4);
  const bool surgery = knife == 1;
  if (surgery) {
    if (!AllowsSurgery(chancellor)) return;
  } else {
    CourtSays(SyouDoctor, WithLineBreaks("ふむふむ。%s....なるほど。%sこの病ならば....。%s%sふうむ...。"));
  }
  Treat(chancellor, surgery);
}

// Healing runs through ApplyEventToTosi, which may itself come back to VisitDoctor(0) when the
// player's sick chancellor is in the city. The sickness test below comes after it, so a chancellor
// cured on that path is not visited again. The nested call passes 0 and so cannot re-enter
// HealCity.
void HealCity(int c) {
  CourtSays(PlayerAide(), FormatText("で、%s神医[%s]が治療を行っているそうです。", kNl, DoctorName().c_str()), SWMsgCityRegion + c);
  ApplyEventToTosi(EventDoctorHealing, c);
  // A beginner's sick chancellor is sent for when the doctor stays in one of his quiet cities.
  const int chancellor = ChancellorOf(PlayerGun);
  if (Beginner != 1 || chancellor == 0 || Syou[chancellor].Status != StSick) return;
  // The city must be the player's own with no army camped in it, not even his.
  if (Tosi[c].Owner != PlayerGun || Tosi[c].CampGun != 0) return;
  CourtSays(PlayerAide(), FormatText("我が国に滞在中の神医[%s]先生を、%s%sの治療のために特別に呼び寄せます。", DoctorName().c_str(), kNl,
                                     CallName().c_str()));
  VisitDoctor(0);
}

}  // namespace

// City 0 stands for a visit to the player's chancellor, a real city number for healing there; any
// other value does nothing more. The two death checks run on every call, nested ones included.
void VisitDoctor(int c) {
  if (IsVisitorDead(SyouDoctor) || DiesOfAge(SyouDoctor, kLastYear)) return;
  if (c == 0) {
    SeeChancellor();
  } else if (c >= TosiFirst && c <= TosiLast) {
    HealCity(c);
  }
}
