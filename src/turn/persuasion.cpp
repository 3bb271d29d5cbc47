/*
 * Plays out an envoy's argument as a chain of contests on Gaikou, each with a die added. The envoy
 * must first overcome his own doubt, then match the player's resistance, and finally match the
 * insight of a capable aide. Losing at one of these steps ends the scene with -1 seasons; passing
 * them yields the won_value of the line set in use.
 */
#include "turn/persuasion.h"

#include <string>

#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/person_window.h"

// Placeholders are filled in order, so an opening needs the line break first and the ruler's name
// second. Only give_up_host may be null, as the other lines are used unchecked.
const PersuasionLines kTreatyPersuasion{
    "遠路はるばる%sご苦労であった。",
    "ムムム....。%s",
    "ははは。%s我が陣営と同盟を結ぶ事は、%s様にどのような利益があるか、今お話いたしましょう。",
    "最後に、%s......でござりましょう。%sですから、我らがここで同盟を結んでおく事が、必要であると言えるのです。",
    "そなたの弁舌などに惑わせられはせぬ!!%s%sさ、潔くお引き取り願おうか。",
    "ムムム....。%s",
    "まさにその通りじゃ......。%s(さっきはなぜ断ろうと思ったんだろうか?不思議だ...。)",
    3,
};
const PersuasionLines kGuestOfferPersuasion{
    "わざわざお出で下さったのに、%s申し訳ない。",
    "さようでございますか。%sこちらは善意で申し出たのですが....。%s。",
    "ははは。%s我が陣営の客将になると、%s殿にどのような利益があるか、お聞き下さい。",
    "最後に、%s......でござりましょう。%sですから、客将になると、益多くして害少なしと、言えるのです。",
    "そなたの弁舌などに惑わせられはせぬ!!%s%sさ、お引き取り願おうか。",
    "さようでございますか。%sこちらは善意で申し出たのですが....。%s残念です。",
    "まさにその通りじゃ......。%s(さっきはなぜ断ろうと思ったんだろうか?不思議だ...。)",
    2,
};
const PersuasionLines kGuestPleaPersuasion{
    nullptr,
    ".....。%s残念です...。",
    "ははは。%s我らを客将にすると、%s様にどのような利益があるか、お聞き下さい。",
    "最後に、%s......でござりましょう。%sですから、我らにご仁愛を示される事が肝要と言えるのです。",
    "いくら熱弁を振るっても、考えは変わらん!!%s%sさ、お引き取り願おうか。",
    "むむ.....。%s残念です...。",
    "まあ、そういわれると......。%s(さっきはなぜ断ろうと思ったんだろうか?不思議だ...。)",
    2,
};

namespace {

void Say(int speaker, const std::string& text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }
void SayBroken(int speaker, const char* text) { Say(speaker, WithLineBreaks(text)); }

}  // namespace

SceneAnswer Persuade(const PersuasionLines& lines, int envoy) {
  const int d = PlayerCallSyou;
  const int aide = Gun[PlayerGun].Aide;
  const TSyou& e = Syou[envoy];
  const int doubt = rnd(30);
  // A throw equal to the skill still lets him argue: with Gaikou 12, a doubt of 12 goes on and 13
  // gives up.
  if (doubt > e.Gaikou) {
    if (lines.give_up_host != nullptr) SayBroken(d, lines.give_up_host);
    SayBroken(envoy, lines.give_up_envoy);
    return {-1, false};
  }
  const std::string ruler = Syou[Gun[PlayerGun].Ruler].Name.Str();
  Say(envoy, FormatText(lines.opening, kNl, ruler.c_str()));
  SayBroken(envoy, "まず、%s......でござりましょう。%sですから.....と云う事になります。");
  SayBroken(envoy, "つぎに、%s......でござりましょう。%sですから.....と云う事が言えます。");
  SayBroken(envoy, lines.closing);

  const int eloquence_die = rnd(40);
  const int eloquence = eloquence_die + e.Gaikou;
  const int resistance_die = rnd(30);
  const int resistance = resistance_die + Syou[d].Gaikou;
  const int insight_die = rnd(30);
  const int insight = insight_die + Syou[aide].Gaikou;
  DrawBtlImgNum(1, eloquence);
  // Ties favour the envoy, here and against the aide. With eloquence 45 and resistance 38 the
  // player is won over, yet an insight of 47 still overturns the pact, while 45 would not.
  if (eloquence < resistance) {
    SayBroken(d, "...ふふふ。%s");
    DrawBtlImgNum(2, resistance);
    SayBroken(d, lines.dismissal);
    SayBroken(envoy, lines.dismissed);
    return {-1, false};
  }
  SayBroken(d, "...むむむ。%s");
  DrawBtlImgNum(2, resistance);
  SayBroken(d, lines.won_over);
  // An aide below 10 stays silent, so his insight throw goes unused and the player's consent is
  // the last word.
  if (Syou[aide].Gaikou < 10) return {lines.won_value, true};
  // A wise aide speaks up: the pact stands or falls by his insight, and either way a line has been
  // spoken after the player was won over.
  if (eloquence < insight) {
    Say(aide, FormatText("%s。%sお耳を...。", PlayerCallName.Str().c_str(), kNl));
    SayBroken(aide, "ひそひそひそ。%sひそひそ...。%s");
    DrawBtlImgNum(3, insight);
    SayBroken(d, "うむ...。%sうむうむ。%sよくぞ申してくれた!さすが我が軍師。");
    Form2->SWMsg(SWMsgNamed, d, envoy, SWBtnOk, WithLineBreaks("。%s危うく、そなたの詭弁に、騙されるところであった。"));
    SayBroken(d, "やはり、この話は断る事と致す。%sご使者ご苦労。%sさ、お引き取りを。");
    SayBroken(envoy, "ムムム....。%s");
    return {-1, false};
  }
  DrawBtlImgNum(3, insight);
  SayBroken(aide, ".........。%s");
  // The pact holds here although accepted is false, so callers must judge refusal by seasons.
  return {lines.won_value, false};
}
