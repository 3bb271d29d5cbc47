// The player's form of address: the chancellor by name or post while he is not the ruler, the ruler
// by his rank and the key cities he holds otherwise.
#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/titles.h"

namespace {

// The key cities whose kingdoms name a king, in the order they are tried.
struct KingdomTitle {
  int city;
  const char* title;
};
constexpr KingdomTitle kKingdoms[] = {
    {13, "呉王様"},
    {31, "蜀王様"},
    {29, "漢中王"},
    {4, "魏王様"},
};

bool Owns(int w, int c) { return c >= TosiFirst && c <= TosiLast && Tosi[c].Owner == w; }

// "name殿"; a name too long for the field loses the honorific whole, never half a character.
std::string Honoured(int p) { return Syou[p].Name.Str() + "殿"; }

// A king keeps the title of a kingdom he still holds; otherwise the last kingdom he holds names
// him, and without any he is 大王様.
std::string KingTitle(int w) {
  const std::string_view current = PlayerCallName.View();
  for (const KingdomTitle& k : kKingdoms) {
    if (current == k.title && Owns(w, k.city)) return std::string(current);
  }
  std::string title = "大王様";
  for (const KingdomTitle& k : kKingdoms) {
    if (Owns(w, k.city)) title = k.title;
  }
  return title;
}

// The ruler who is his own chancellor, by rank.
std::string RulerTitle(int w) {
  const TGun& g = Gun[w];
  if (g.Rank == RankKing || g.Rank == RankAbdicating) return KingTitle(w);
  if (g.Rank == RankEmperor) return "陛下";
  if (Owns(w, Gun[GunKan].CampTosi) && g.Fame >= 250) {
    return std::string(platform::cp932::CutToBytes(g.Name.View(), 2)) + "丞相";
  }
  return "我が君";
}

void Call(int person, const std::string& name) {
  PlayerCallSyou = static_cast<std::uint8_t>(person);
  PlayerCallName = name;  // cut to the field at a character boundary
}

}  // namespace

void SetPlayerCallName() {
  const int w = PlayerGun;
  if (w < GunFirst || w > GunActorLast) return;
  const TGun& g = Gun[w];
  if (g.Rank < 0) return;
  const int chancellor = g.Chancellor;
  if (chancellor == g.Ruler) {
    Call(g.Ruler, RulerTitle(w));
    return;
  }
  const bool named_by_text = Syou[chancellor].NameImg == -1;
  if (g.Rank >= RankKing) {
    Call(chancellor, "丞相殿");
  } else if (SumSyouAbility(chancellor) >= 6 && named_by_text) {
    Call(chancellor, Honoured(chancellor));
  } else if (w == 1 || w == 2) {
    Call(g.Ruler, "我が君");
  } else if (SumSyouAbility(chancellor) >= 3) {
    Call(chancellor, named_by_text ? Honoured(chancellor) : std::string("宰相殿"));
  } else {
    Call(g.Ruler, "我が君");
  }
}
