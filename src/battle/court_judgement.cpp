/*
 * Decides whether the warlord who opens a battle is branded a rebel, and can play a court dialogue
 * where he is spared. JudgeAttackByCourt reads both sides from BtlSide and the target from
 * BtlState, so these must be set before the call. Attacking a city marked Imperial, or the holder
 * of the capital, leads to NameRebel unless the last two digits of the court's Treaty give the
 * attacker; then his rank stays, and PlayCourtScene runs in one case of three if the player is
 * involved. Attacking an abdicating warlord elsewhere also makes him a rebel.
 */
#include "battle/court_judgement.h"

#include <string>

#include "battle/battle_sides.h"
#include "platform/rnd.h"
#include "state/code_sets.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/rank.h"
#include "ui/draw_ugaku.h"
#include "ui/person_window.h"

namespace {

enum CourtVoice { Courtier, Emperor, Director };

struct CourtLine {
  CourtVoice voice;
  const char* text;  // every "%s" a line break
};

// The court scene after the opening three lines, which name the warlords.
constexpr CourtLine kCourtScene[] = {
    {Emperor, ".......。%s......分かった。%s言う通りにしてやれ..."},
    {Director, "陛下。%sその儀、しばらくお待ち下され。"},
    {Emperor, "...おお、...尚書令。%s"},
    {Director, "漢王朝を簒奪しようとする真の逆臣はいったい誰か。%s聡明なる陛下におかれましては、既にお気付きでございましょう。"},
    {Emperor, ".........。%s"},
    {Director, "ここは、それがしがうまく取り計らいまする。%s何とぞお任せ下さい。"},
    {Director, "...願わくば、陛下。%s漢王朝を保つには如何に計らうべきか。%s%sゆくゆくご思案賜りまするよう。"},
    {Emperor, ".........。%sうむ。%sこの件については、その方に一任いたす。"},
};

void Say(int speaker, const std::string& text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }

// The Director of the Secretariat turns the emperor's anger away from attacker a.
void PlayCourtScene(int a, int d) {
  const int director = Gun[GunKan].Seat[SeatChancellor];
  const std::string gun_a = Gun[a].Name.Str();
  const std::string gun_d = Gun[d].Name.Str();
  const std::string envoy = Syou[Gun[d].Chancellor].Name.Str();
  Say(SyouCourtier, FormatText("陛下。%s[%s]陣営が[%s]陣営に攻め寄せたとの事です。", kNl, gun_a.c_str(), gun_d.c_str()));
  Say(SyouTensi, FormatText(".......。%sまた、[%s]が朕に何か言ってきたか?", kNl, envoy.c_str()));
  Say(SyouCourtier, FormatText("はい。%s[%s]から[%s]陣営を逆賊に任じて欲しいとの上奏がございました...。", kNl,
                               envoy.c_str(), gun_a.c_str()));
  // The table holds only Emperor and Director lines, so one test is enough to pick the speaker.
  for (const CourtLine& line : kCourtScene) {
    Say(line.voice == Emperor ? SyouTensi : director, WithLineBreaks(line.text));
  }
}

void NameRebel(int a) {
  Gun[a].Rank = RankRebel;
  UpdateGunRank(a);
}

}  // namespace

void JudgeAttackByCourt() {
  const int a = BtlSide[btl::Atk()].SideGun;
  const int d = BtlSide[btl::Def()].SideGun;
  const int capital = Gun[GunKan].CampTosi;
  const bool capital_is_a = Tosi.Contains(capital) && capital != 0 && Tosi[capital].Owner == a;
  // Contains comes first because it guards the index Gun[a]. A warlord of another rank, or one who
  // owns the capital, leaves here without the redraw below.
  if (!Gun.Contains(a) || (Gun[a].Rank != RankWandering && Gun[a].Rank != RankOfficial) || capital_is_a) return;
  const bool d_holds_capital = d >= GunFirst && d <= GunKan && capital != 0 && Tosi[capital].Owner == d;
  if (Tosi[BtlState.TgtTosi].Imperial == 1 || d_holds_capital) {
    if (Gun[GunKan].Treaty % 100 == a) {
      if (a == PlayerGun || d == PlayerGun) {
        const int chance = rnd(3);
        if (chance == 1) PlayCourtScene(a, d);
      }
    } else {
      NameRebel(a);
    }
  } else if (Gun.Contains(d) && Gun[d].Rank == RankAbdicating) {
    NameRebel(a);
  }
  DrawUGaku(1, PlayerGun);
  DrawUGaku(5, ShownGun);
}
