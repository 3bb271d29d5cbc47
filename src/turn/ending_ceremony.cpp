#include "turn/ending_ceremony.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/roster.h"
#include "state/tables.h"
#include "turn/aide_news.h"
#include "turn/policy_steps.h"
#include "turn/titles.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

namespace {

constexpr int KousinCount = 6;     // ranks 1..6
constexpr int MilitaryKousin = 4;  // ranks 1..4 go to military officers, 5 and 6 to civil ones
constexpr int ChancellorRank = 5;  // 丞相, who closes the ceremony
constexpr std::uint8_t ClassMilitary = 1;
constexpr std::uint8_t ClassCivil = 2;

// A line whose "%s" slots take the ruler's title where `title_slots` has the slot's bit (slot 0 the
// lowest) and a line break elsewhere.
struct KousinLine {
  const char* text;
  unsigned title_slots;
};

// Each appointee's answer, by mode (full victory, partial) and rank.
constexpr KousinLine kAnswers[2][KousinCount] = {
    {
        {"おめでとうございます。%s%s。", 0b10},
        {"%s!!%sこんなにめでたい事はない。", 0b01},
        {"おめでとうございます。%sしかし、%s。%sまだまだ、気を抜いてはなりませんぞ。", 0b010},
        {"%s。%sこの様なすばらしい日が来るとは、思ってもおりませんでした。", 0b01},
        {"おめでとうございます。%s%s。", 0b10},
        {"おめでとうございます。%s", 0},
    },
    {
        {"これからでございます。%s%s。", 0b10},
        {"さよう!!%sここから、大逆転で我らの大勝利、間違いなしだ。", 0},
        {"ひとまずはここまで来れました。%sしかし、%s。%sまだまだ、気を抜いてはなりませんぞ。", 0b010},
        {"%s。%s逆境にあるぐらいが、かえって励みになりもうす。", 0b01},
        {"これからでございます。%s%s。%s諦めは禁物ですぞ。", 0b010},
        {"存続してさえいれば、いつか機会がやって参りましょう。%s", 0},
    },
};

// The chancellor's closing words, by mode.
constexpr KousinLine kClosing[2] = {
    {"真の勝利です!!%sおめでとうございました。%s%s。", 0b100},
    {"後漢末期をくぐり抜け、三国の時代にまで生き残れました。%s%s真の勝利ではありませんが、部分的勝利と申せましょう。", 0},
};

// "%" is never the second byte of a double-byte character, so "%s" cannot split one.
std::string FillLine(const KousinLine& line, const std::string& title) {
  const std::string_view text = line.text;
  std::string filled;
  unsigned slot = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "%s") != 0) {
      filled += text[i];
      continue;
    }
    filled += (line.title_slots >> slot & 1U) != 0 ? title : std::string(kNl);
    ++slot;
    ++i;
  }
  return filled;
}

// How the vassals address their ruler at the ceremony.
std::string RulerTitle(const TGun& g) {
  if (g.Rank == RankKing || g.Rank == RankAbdicating) {
    return g.Chancellor == g.Ruler ? PlayerCallName.Str() : std::string("大王様");
  }
  if (g.Rank == RankEmperor) return "陛下";
  return Syou[g.Ruler].Name.Str() + "様";
}

int MilitaryScore(int p) {
  const TSyou& s = Syou[p];
  return GetSyouValour(p) * 2 + s.Merit + s.Heihou + 7 * (s.Loyalty + s.Fidelity);
}

int CivilScore(int p) {
  const TSyou& s = Syou[p];
  return s.Merit / 2 + s.Heihou + 2 * s.Naisei + s.Gaikou + 7 * (s.Loyalty + s.Fidelity);
}

// The best vassal of w not yet appointed for `rank`; the first found wins ties (0 none).
int ChooseKousin(int w, int rank) {
  const bool military = rank <= MilitaryKousin;
  int best = 0;
  int best_score = 0;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.SyouGun != w || s.Status < 0 || s.Fidelity <= 0 || s.TaskCode != 0) continue;
    if (s.SyouClass != (military ? ClassMilitary : ClassCivil)) continue;
    const int score = military ? MilitaryScore(p) : CivilScore(p);
    if (best == 0 || score > best_score) {
      best = p;
      best_score = score;
    }
  }
  return best;
}

}  // namespace

void AppointKousin(int mode) {
  const int w = PlayerGun;
  TGun& g = Gun[w];
  const int m = mode == 0 ? 0 : 1;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) Syou[p].TaskCode = 0;
  SetPlayerCallName();
  const std::string title = RulerTitle(g);

  int holder[KousinCount + 1] = {};
  for (int rank = 1; rank <= KousinCount; ++rank) {
    holder[rank] = ChooseKousin(w, rank);
    if (holder[rank] != 0) Syou[holder[rank]].TaskCode = static_cast<std::int16_t>(rank);
  }

  UWMsg(0, 0, " 功臣の任命  (ｴﾝﾃﾞｨﾝｸﾞ)");
  Say(g.Aide, "これより、%s功臣の任命を執り行います。");
  for (int rank = 1; rank <= KousinCount; ++rank) {
    const int p = holder[rank];
    if (p == 0) continue;
    Form2->SWMsg(SWMsgFrontGeneral + rank - 1, AideAbout(w, p), p, SWBtnOk, WithLineBreaks("。%s"));
    Form2->SWMsg(SWMsgPlain, p, 0, SWBtnOk, FillLine(kAnswers[m][rank - 1], title));
  }

  Say(g.Ruler, "皆の者。%sよくぞ、ここまで力を貸してくれた。");
  if (m == 0) {
    Say(g.Ruler, "それ以外の者達も、%sよく今まで付いて来てくれた。");
    Say(g.Ruler, "改めて皆に礼を言う。%s%s本当にありがとう。");
  } else {
    Say(g.Ruler, "これから始まる新たな時代にも、皆の力が是非とも必要だ。");
    Say(g.Ruler, "我らが造る、新しい国の元で、心を一つにして戦おうではないか。");
  }
  Form2->SWMsg(SWMsgPlain, holder[ChancellorRank], 0, SWBtnOk, FillLine(kClosing[m], title));
}
