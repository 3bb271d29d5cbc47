/*
 * Builds one spoken verdict on a person by joining a phrase for his disposition, one for his
 * military or civil class and a closing remark. The figures are read from the shared person and
 * warlord tables and partly blurred by dice, so the same man can be judged differently on two
 * calls. The closing remark passes down a chain: a notable lifespan is mentioned first, otherwise
 * his ability, and for middling ability his post.
 */
#include "events/judge_appraisal.h"

#include "platform/rnd.h"
#include "state/roster.h"
#include "state/tables.h"

namespace {

constexpr int kMilitary = 1;
constexpr int kCivil = 2;
constexpr int kHomeOfficial = 18;
constexpr int kDiplomat = 19;
constexpr int kLegendOfGuile = 1;   // the able minister of peace, the wicked hero of chaos
constexpr int kLegendOfVirtue = 9;  // the crafty hero with the founder's virtue

const char* Disposition(const TSyou& s) {
  const int up = rnd(3);
  const int down = rnd(3);
  // Fidelity shifted by -2 to +2: a man of 4 may come out as 2, and be described by his policy, or
  // as 6, and be called very loyal.
  const int v = up + s.Fidelity - down;
  if (v < 0) return "大変自立心旺盛で、";
  if (v == 0) return "自立心旺盛で、";
  if (v == 5) return "忠義に篤く、";
  if (v >= 6 && v <= 9) return "大変忠義に篤く、";
  static constexpr const char* kByPolicy[] = {
      "",           "自尊心が強い、", "大兵を好む、", "略奪を好む、", "慈しみ深い、",
      "天下の説客で、", "この者も人物鑑定好きで、", "民事と農政を知る、",
  };
  if (s.FavPolicy >= 1 && s.FavPolicy <= 7) return kByPolicy[s.FavPolicy];
  return "";
}

// Each condition that holds replaces the phrase of the one before.
const char* MilitaryClass(const TSyou& s) {
  const int bu = s.Bu;
  const int chi = s.Chi;
  const char* phrase = "武官じゃ。";
  if (bu >= 2 && chi == 1) phrase = "使うるに足る武将じゃ。";
  if (bu == 3) phrase = "武勇の将じゃ。";
  if (bu == 4) phrase = "頼りになる豪傑じゃ。";
  if (bu == 5 || bu == 6) phrase = "万夫不当の豪傑じゃ。";
  // With bu 3 and chi 1 the praise comes only on a wit of 0, half the time; with chi 2 it is
  // certain.
  if (bu + chi >= 4 && bu >= 2) {
    const int wit = rnd(2);
    if (chi >= wit + 1) phrase = "智勇兼備の名将じゃ。";
  }
  if (chi > bu && chi >= 2) phrase = "智将じゃ。";
  return phrase;
}

const char* CivilClass(const TSyou& s) {
  const int chi = s.Chi;
  const int sei = s.Sei;
  const char* phrase = "文官じゃ。";
  if (chi <= 2 && sei == 2) phrase = "名官吏じゃ。";
  if (s.SyouType == kHomeOfficial) phrase = sei >= 3 ? "有能な内政官じゃ。" : "内政官じゃ。";
  if (s.SyouType == kDiplomat) phrase = sei >= 3 ? "有能な外交官じゃ。" : "外交官じゃ。";
  if (chi <= 1 && sei <= 1) phrase = "白面の書生じゃ。";
  if (chi == 2 && sei == 1) phrase = "まあまあ謀士じゃ。";
  if (chi >= 2 && sei >= 3) phrase = "有能な政治家じゃ。";
  if (chi >= 3 && sei == 2) phrase = "有能な軍師じゃ。";
  if (chi >= 5) phrase = "国を築く大軍師じゃ。";
  // Tested last so that it wins: chi 5 with sei 5 first matches the great strategist and ends as
  // the great statesman.
  if (sei >= chi && chi + sei >= 7) phrase = "国を導く大政治家じゃ。";
  return phrase;
}

// His post in the warlord he serves, when he holds one of the three high ones.
const char* Post(int p) {
  const int w = Syou[p].SyouGun;
  if (w < GunFirst || w > GunKan) return "";
  if (Gun[w].Ruler == p) return "野心を持つ群雄である。";
  if (Gun[w].Chancellor == p) return "現在は宰相職を務めておる。";
  if (Gun[w].Aide == p) return "現在は軍師職に就いておる。";
  return "";
}

const char* Ability(int p) {
  const bool civil = Syou[p].SyouClass == kCivil;
  const int up = rnd(3);
  const int down = rnd(3);
  const int s = SumSyouAbility(p) + up - down;
  if (s <= 0) return "地方を任せる分には役立つかもしれぬ。";
  if (s == 1) return civil ? "任によっては活躍できる。" : "任によっては活躍できるが大才はない。";
  // Middling ability isn't remarked on: his post is named instead, and without a high post the
  // string is empty.
  if (s <= 6) return Post(p);
  if (s == 7) return "国を担う器量人である。";
  if (s <= 9) return civil ? "まさに王佐の才を持つ人物である。" : "真に英傑と呼べる人物である。";
  return "千年に一人の人物である。";
}

const char* Lifespan(int p) {
  const int up = rnd(3);
  const int down = rnd(3);
  const int w = up + Syou[p].Life - down;
  if (w <= 0) return "ただ、すでに死相が出ておる。";
  if (w <= 2) return "ただ、天寿残りわずかじゃな。";
  if (w >= 10) return "しかも、天寿に恵まれておる。";
  return Ability(p);
}

}  // namespace

std::string AppraiseSyou(int p) {
  const TSyou& s = Syou[p];
  std::string text = Disposition(s);
  text += s.SyouClass == kMilitary ? MilitaryClass(s) : CivilClass(s);
  const int legend = rnd(2);
  // Discards the disposition and class phrases; the closing remark is still added after it.
  if (legend == 1 && p == kLegendOfGuile) text = "治世の能臣、乱世の奸雄じゃ。";
  if (legend == 1 && p == kLegendOfVirtue) text = "梟雄なれど、高祖の如き徳と風格を備えておる。";
  text += Lifespan(p);
  return text;
}
