/*
 * Picks the spoken line for each stage of a captive's hearing from a number the hearing has
 * computed. The functions keep no state and roll no dice, so the same number gives the same line.
 * Lines with %s have to pass through WithLineBreaks before they are shown, while those with \r\n
 * go out as they are.
 */
#include "battle/captive_lines.h"

#include <array>

namespace {

// The three kinds of captive by the ability the aide sees in him: worthless, loyal, too able.
int AdviceKind(int a) { return a < 2 ? 0 : (a <= 4 ? 1 : 2); }

// The order must match AdviceKind's 0, 1 and 2, as must the rows of kLastWords.
constexpr std::array<std::string_view, 3> kAdvice = {
    "この者はこれ以上の説得に値するような人物ではありますまい。%s斬に処してしかるべきでしょう。",
    "誠に残念ですが、%s忠義の士の魂を尊重し、名誉ある死を賜りますように...。",
    "誠に残念ですが、%sこのまま放つには%sこの者は有能すぎます。%s後顧の憂いはここで絶っておくべきでしょう。",
};

constexpr std::array<std::array<std::string_view, 4>, 3> kLastWords = {{
    {" ぐはっ!!", " お、おのれっ!!", " 助けててくれぬか...?", " ひ、ひ～!!"},
    {" お心づかい、感謝いたす。", " 頼む。", " ありがたい!!", " ...すまん。"},
    {" 早く斬ってくれ。", " ふふ、何も思い残す事はない。", " ...頼む。", " ......。"},
}};

}  // namespace

std::string_view ExecutionAdvice(int a) { return kAdvice[static_cast<std::size_t>(AdviceKind(a))]; }

std::string_view LastWords(int a, int answer) {
  // The mask keeps the column within 0..3 whatever answer holds. An a of 3 with answer 2 reads row
  // 1, column 2.
  return kLastWords[static_cast<std::size_t>(AdviceKind(a))][static_cast<std::size_t>(answer & 3)];
}

// A chance of 2 with fidelity 3 and loyalty 4 gives 9, the silent reply. Values below 0 or above
// 11 take the default.
std::string_view CaptiveWords(int v) {
  switch (v) {
    case 0:
    case 1:
    case 2:
    case 3: return "条件によっては帰順しても良いが...。";
    case 4: return "なぜか斬られる気がしない。";
    case 5:
    case 6: return "勝負に負けた上は、もはや...。";
    case 7:
    case 8: return "このような辱めを受けるとは...。\r\n無念じゃ。";
    case 9: return "..........。";
    case 10: return "この口惜しさ、如何ではらすべき!!";
    case 11: return "...問答無用。さっさと斬れ!!";
    default: return "なにも言う事はない。";
  }
}

// The last line serves 2 to 4 and also anything from 100 up, which the range tests let through.
std::string_view ReleaseWords(int a) {
  if (a < 2) return "ここで斬っても無意味じゃから、命だけは助けてやる。%s二度と捕まるでないぞ。";
  if (a == 5 || a == 6) return "ここで命は取らぬ。%sそなたの才能を惜しむぞ。";
  if (a >= 7 && a <= 99) return "...惜しい。つくづく惜しい....。%sそなたと敵同士には、なりたくなかったぞ...。";
  return "...逃してやる。%s今度捕まえたら容赦せんぞ。";
}

// The first test also takes negative values, so the default is left with 7 and above.
std::string_view ServiceWords(int v) {
  if (v < 4) return "配下に降り、尽力いたします。";
  switch (v) {
    case 4: return "重く用いてくださるのなら、お仕えいたそう。";
    case 5: return "...とりあえず、感謝いたします。";
    case 6: return "...今は、何もいう言葉がない。\r\nお仕えいたす。";
    default: return "こうして天下に恥をさらした上は、それを越える功績をたてねばなるまい。";
  }
}

// The tests run upward and each relies on the one before: the second line is for 6 and 7, the
// third for 8 and 9.
std::string_view RefusalWords(int v) {
  if (v < 6) return "...そう行って頂けると、有り難いが...。";
  if (v <= 7) return "裏切り者の汚名を受けたくはない。";
  if (v <= 9) return "われは命よりも名を惜しむ!!";
  if (v == 10) return "いまさら、降るつもりはない!!";
  return "何度説かれようとも、降るつもりはない。";
}
