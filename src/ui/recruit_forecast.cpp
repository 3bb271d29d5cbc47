/*
 * Turns a recruiting score into one of the aide's fixed lines. The flag picks one of two threshold
 * tables, and a shared scan returns the text of the highest row the score reaches.
 */
#include "ui/recruit_forecast.h"

#include <climits>

namespace {

struct ForecastRow {
  int from;  // the lowest score of the row; rows go upwards
  const char* text;
};

constexpr ForecastRow kLuckRows[] = {
    {INT_MIN, " 今の我が陣営に加わってくれるとは、とても思えませぬ。\r\n高い名声と余程の幸運が有ればあるいは...。"},
    {-300,    " 今は運気が良くありません。あとは、優れた人物に信頼されるだけの名声も必要でしょう。"},
    {-150,    " よほどの運気を掴まぬ限り、登用するのは難しいと考えます。"},
    {-100,    " 今は運に恵まれておりません。\r\n行動を慎み、斎戒沐浴し、登用は来期に延期されるのが賢明でしょう。"},
};

// Only the -400 row holds a %s, which the caller fills in.
constexpr ForecastRow kFameRows[] = {
    {INT_MIN, " 彼の者が、我が陣営に加わってくれるとは、とても思えませぬ。"},
    {-400,    " たとえ、%sが会いに行かれても、会ってももらえないかと...。"},
    {-300,    " こちらから出向いて行ったとしても、召し抱えるのは難しいかと...。"},
    {-200,    " いま少し、登用するのは難しいと思います。\r\n運が向けばあるいは...。"},
    {-100,    " 難しいところですが、\r\nわずかに名声が足りないかもしれません。"},
    {0,       " 難しいところですが、\r\n配下に加えることが出来ると思います。"},
    {101,     " よきお考えです。\r\nこちらから出向いて行くのなら、より確実だと思います。"},
    {201,     " よきお考えです。\r\n早速、登用いたしましょう。"},
    {301,     " その者ならば、\r\n招聘すれば喜んで参りましょう。"},
};

template <std::size_t N>
const char* RowFor(const ForecastRow (&rows)[N], int s) {
  const char* text = rows[0].text;
  for (const ForecastRow& row : rows) {
    // Each row reached replaces the one before, so rows must ascend: -250 passes -400 and -300 but
    // not -200, and gets the -300 line.
    if (s >= row.from) text = row.text;
  }
  return text;
}

}  // namespace

const char* RecruitForecastText(int s, bool blame_luck) {
  if (!blame_luck) return RowFor(kFameRows, s);
  return s < 0 ? RowFor(kLuckRows, s) : nullptr;
}
