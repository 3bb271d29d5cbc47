// The spoken description of a city: its people, its trade, how far it has grown and how its
// people feel.
#include <string>

#include "events/court_talk.h"
#include "events/visitors.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

namespace {

struct Band {
  int from;  // the lowest value of the band
  const char* phrase;
};

constexpr Band kDevelopBands[] = {
    {400, "国を代表する大都市じゃ。"}, {300, "繁栄している都市じゃ。"},   {200, "栄えている街じゃ。"},
    {100, "あまり栄えておらん街じゃ。"}, {50, "さびれた村じゃ。"}, {0, "人がほとんど住んでおらん。"},
};

constexpr Band kSupportBands[] = {
    {90, "ここの民衆は幸せ者だ。申し分ない。"},
    {80, "ここの民衆は生を楽しんでおる。"},
    {63, "ここの民衆はひとまずの幸福を感じておる。"},
    {45, "ここの民衆はまあまあだと思っておる。"},
    {26, "ここの民衆は怒っておるぞ。"},
    {16, "ここの民衆はかわいそうだ。"},
    {0, "ここの民衆は悲惨だ。怒りを感じるぞ。"},
};

// The phrase of the highest band the value reaches; a value below every band has none.
template <std::size_t N>
const char* PhraseOf(const Band (&bands)[N], int value) {
  for (const Band& b : bands) {
    if (value >= b.from) return b.phrase;
  }
  return "";
}

}  // namespace

void DescribeTosi(int c, int speaker) {
  if (c < TosiFirst || c > TosiLast) return;
  const TTosi& t = Tosi[c];
  std::string text = std::string("。") + kNl;
  if (t.Tribe > 1) text += "異民族の住む街じゃ。";
  if (t.TradeDir > 0) text += "異国に繋がる交易の街でもある。";
  text += PhraseOf(kDevelopBands, t.Develop);
  text += PhraseOf(kSupportBands, t.Support);
  ScrollMMapTo(t.MapX + 48, t.MapY + 48, 100);
  CourtSays(speaker, text, SWMsgCityRegion + c);
}
