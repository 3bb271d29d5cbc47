// Carrying out an answer to a wandering army: the hunt with its escapes, deaths, captures,
// prisoners and spoils; the offer of the guest-general pact; or leaving it alone. The player sees
// what he takes part in; a hunt between computer warlords reaches him as news.
#include <algorithm>
#include <string>

#include "battle/battle_state.h"
#include "battle/captives.h"
#include "platform/application.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/councils.h"
#include "turn/diplomacy.h"
#include "turn/life_cycle.h"
#include "turn/selection.h"
#include "ui/choice_panel.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/other_windows.h"
#include "ui/person_window.h"
#include "ui/refresh.h"
#include "ui/sound_numbers.h"

namespace {


// The hunt as one record: who orders (l), who hunts (f), whom (c), and whether the player sees it.
struct Hunt {
  int w;  // ActGun
  int c;
  int f;
  // The player's own person when the player acts, otherwise the acting warlord's ruler. It may
  // equal f, and then the order scene is left out.
  int l;
  // True when the player is the hunter or the hunted. It governs the scenes and messages, not the
  // odds.
  bool involved;
  std::string name;  // c's camp name
};

void Say(int speaker, const std::string& text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }
void SayTo(int kind, int speaker, int other, const std::string& text) {
  Form2->SWMsg(kind, speaker, other, SWBtnOk, text);
}
// The format must hold exactly one %s, which takes the name.
std::string Named(const char* format, const std::string& name) { return FormatText(format, name.c_str()); }

// Reads the camp from the warlord's record, so it must run while c still has a camp, before any
// displacement.
void CentreOn(int c) {
  const TTosi& t = Tosi[Gun[c].CampTosi];
  ScrollMMapTo(t.MapX + 48, t.MapY + 48, 100);
}

void GiveOrder(const Hunt& h) {
  if (h.l == h.f) {
    Say(h.f, Named("[%s]陣営の残党なぞ、わしの手で駆逐してくれる!!", h.name));
    return;
  }
  const int pick = rnd(2);
  SayTo(SWMsgNamed, h.l, h.f, WithLineBreaks(pick == 0 ? "。%s頼むぞ。" : "。%s精鋭の軽騎兵を率いて、蹴散らしてまいれ。"));
  if (Syou[h.f].SyouClass == ClassBukan) {
    Say(h.f, FormatText("お任せ下さい。%s必ずや[%s]陣営の者どもを討ち平らげてまいります!!", kNl, h.name.c_str()));
  } else {
    Say(h.f, Named("[%s]陣営の残党を一掃してまいります。", h.name));
  }
}

// The wanderers' strategist leads them away.
bool EscapeByStrategy(const Hunt& h) {
  const int e = SyouErabi(ErabiStrategist, h.c, 1);
  const int first = rnd(30);
  // The strategist's Heihou must exceed a bar of 15 to 44: at 15 or less the plan fails at once,
  // at 45 or more it passes this test.
  if (first + 15 >= Syou[e].Heihou) return false;
  if (rnd(2) != 1) return false;
  const int theirs = rnd(30);
  const int ours = rnd(30);
  // Both sides add 0 to 29, and the hunter gets 15 plus TurnLuck on top; a tie goes to the hunter.
  // With TurnLuck 0, Heihou 80 against 60 escapes when theirs + 80 is above ours + 75.
  if (theirs + Syou[e].Heihou <= ours + Syou[h.f].Heihou + 15 + TurnLuck) return false;
  // The escape is settled here; what follows is talk for the player, and a boast draw of 2 adds no
  // line.
  if (!h.involved) return true;
  const int boast = rnd(3);
  if (boast == 0) SayTo(SWMsgNamed, e, h.f, WithLineBreaks("が攻めて来ても、逃げ道は用意してある!!%s"));
  if (boast == 1) Say(e, WithLineBreaks("こういう事もあろうかと、途中に策を準備してあります。%s"));
  const int ruler = Gun[h.c].Ruler;
  if (ruler != e) {
    Say(e, FormatText("さ、%sさま。%sこちらでございます。", Syou[ruler].Name.Str().c_str(), kNl));
    SayTo(SWMsgPraise, ruler, e, WithLineBreaks("%s皆の者も逃げ遅れるなよ!!"));
  }
  SayTo(SWMsgNamed, h.f, e, WithLineBreaks("の智謀によって、%sまんまと逃げられてしまった。%sムムム...。"));
  return true;
}

// The wanderers' champion holds the pursuers off.
bool EscapeByValour(const Hunt& h) {
  const int e = SyouErabi(ErabiWarrior, h.c, 1);
  const int valour = GetSyouValour(e);
  const int hunter = GetSyouValour(h.f);
  const int bar = rnd(30);
  // The bar is 20 to 49, so a champion of valour 20 or less cannot hold the pursuers, while one of
  // 50 or more passes to the coin toss.
  if (valour <= bar + 20) return false;
  if (rnd(2) != 1) return false;
  const int theirs = rnd(30);
  const int ours = rnd(30);
  // The same contest as in EscapeByStrategy, on valour and with a handicap of 20. With TurnLuck 0,
  // valour 90 and a draw of 10 make 100 against a hunter of 75: ours 4 gives 99 and they escape,
  // ours 5 gives 100 and they are caught.
  if (valour + theirs <= hunter + 20 + TurnLuck + ours) return false;
  if (!h.involved) return true;
  constexpr const char* kDefiance[] = {"追撃したくば、我が屍を越えて行け!!%s", "死にたい奴は、前に出てこい!!%s",
                                       "これ以上先には進ませぬ!!%s"};
  const int line = rnd(3);
  SayTo(SWMsgMyName, e, e, WithLineBreaks(kDefiance[line]));
  const int awe = rnd(10);
  // Affects the wording alone: the hunter admits dismay when outclassed by more than 20 to 29
  // points of valour, and otherwise blames his shaken troops.
  if (valour > hunter + awe + 20) {
    SayTo(SWMsgDismay, h.f, e, WithLineBreaks("マズイな。%sど、どうしたものか...。"));
  } else {
    Say(h.f, WithLineBreaks("なに!?%sうまく兵がまとまらんぞ!!%sいまさら敵の武勇に怖じ気づくとは.....。"));
  }
  const int ruler = Gun[h.c].Ruler;
  if (ruler != e) {
    Say(e, FormatText("%sさま!!%s今のうちに遠くへ逃げて下され!!", Syou[ruler].Name.Str().c_str(), kNl));
    SayTo(SWMsgPraise, ruler, e, WithLineBreaks("%s皆の者も急げ!!"));
  }
  SayTo(SWMsgNamed, h.f, e, WithLineBreaks("の武勇によって、%sまんまと逃がしてしまった。%sムムム...。"));
  return true;
}

void ToldByPlayersAide(int a, const char* text) { SayTo(SWMsgNamed, Gun[PlayerGun].Aide, a, text); }

// What becomes of person a of the caught army.
void Overtake(const Hunt& h, int a) {
  bool may_escape = false;
  // Being overtaken costs a life before anything else is decided. A person with fewer than two
  // lives pays none here but has no way out, and dies below.
  if (Syou[a].Life >= 2) {
    int life = -1;
    AddSyouLife(a, life);
    may_escape = true;
  }
  const bool player_hunts = h.w == PlayerGun;
  const int fate = rnd(15);
  // Anyone with a life to spare still dies on one draw in fifteen.
  if (fate == 4 || !may_escape) {
    if (BtlState.BtlDisplay == 1 && Form3 != nullptr) Form3->Sound_Play(SoundSlain);
    if (player_hunts) {
      SayTo(SWMsgNamed, h.f, a, "を討ち取りました!!");
    } else {
      // The aide's seat must pass to SyouKanryou before the announcement, because
      // ToldByPlayersAide speaks through that seat; otherwise the dead aide would report his own
      // death.
      if (a == Gun[PlayerGun].Aide) Gun[PlayerGun].Aide = SyouKanryou;
      ToldByPlayersAide(a, "は死亡しました。");
    }
    int dead = a;
    SetSyouDead(dead);
    return;
  }
  // All three tests must succeed for a capture, and each draw is made only if the one before
  // succeeded. A fugitive with Heihou 40 and valour 60, chased by a hunter of Heihou 50 or more,
  // is run down with chance 39/80 × 19/80, about 12 percent.
  bool run_down = rnd(80) > Syou[a].Heihou;
  if (run_down) run_down = rnd(80) < Syou[h.f].Heihou + 30;
  if (run_down) run_down = GetSyouValour(a) < rnd(80);
  if (!run_down) {
    if (player_hunts) SayTo(SWMsgNamed, h.f, a, "に逃げられました...。");
    return;
  }
  const int fidelity = Syou[a].Fidelity;
  // Life here is what remains after the one already taken. The draw is 1 to 4, so with 5 or more
  // left this person slips away, with 3 left half the time, and with 1 left not at all. The escape
  // costs one or two further lives.
  if ((fidelity == 0 || fidelity == 6) && rnd(4) + 1 < Syou[a].Life) {
    if (player_hunts) SayTo(SWMsgNamed, h.f, a, "に逃げられました...。");
    int life = -(rnd(2) + 1);
    AddSyouLife(a, life);
    return;
  }
  if (player_hunts) {
    SayTo(SWMsgNamed, h.f, a, "を捕獲しました!!");
  } else {
    ToldByPlayersAide(a, "が捕獲されました。");
  }
  // No battle was fought, so the sides are filled in by hand for the captive routine: the hunter
  // as side 0, the wanderers as side 1. Subjugate has already set the target city.
  BtlSide[0].SideGun = static_cast<std::uint8_t>(h.w);
  BtlSide[1].SideGun = static_cast<std::uint8_t>(h.c);
  BtlState.UseCount = 0;
  // The work is done in the condition: DisposeCaptive is called again until it returns false.
  while (DisposeCaptive(1, a, 1)) {
  }
}

// Prisoners and spoils: a share of the beaten army by the hunter's valour and generalship, never
// past the hunter's own limit.
void TakeSpoils(const Hunt& h) {
  TGun& ours = Gun[h.w];
  TGun& theirs = Gun[h.c];
  const int valour = GetSyouValour(h.f);
  const int men = rnd(100);
  // Each full thousand yields 3 × valour + 100 to 199 men, and the remainder gives a third. Valour
  // 80, a draw of 50 and 12500 troops make 390 × 12 + 166 = 4846.
  int t = (3 * valour + 100 + men) * (theirs.Troops / 1000) + (theirs.Troops % 1000) / 3;
  // A hunter already at StockMax has no room, so t is not positive and nothing moves.
  t = std::min(t, StockMax - ours.Troops);
  if (t > 0) {
    ours.Troops += t;
    theirs.Troops -= t;
    if (h.involved) Say(ours.Aide, FormatText(" [+%d]兵数を捕虜にしました。%s中央軍に編入しておきます。", t, kNl));
  }
  const int haul = rnd(100);
  // Food follows the same pattern with Heihou: at 60, with a haul of 20 and 8300 food, it is 230 ×
  // 8 + 100 = 1940.
  int s = (haul + 3 * Syou[h.f].Heihou + 30) * (theirs.Food / 1000) + (theirs.Food % 1000) / 3;
  s = std::min(s, StockMax - ours.Food);
  if (s > 0) {
    ours.Food += s;
    theirs.Food -= s;
    if (h.involved) {
      Say(ours.Aide, FormatText(" 戦利品として、%s[+%d]兵糧を手に入れました。%s中央軍兵糧庫に加えておきます。", kNl, s, kNl));
    }
  }
}

void Subjugate(Hunt& h) {
  // BtlDisplay is borrowed for the hunt and put back on the last line, so an early return added in
  // between would leave the wrong display mode behind.
  const std::uint8_t shown_before = BtlState.BtlDisplay;
  if (h.involved) {
    CentreOn(h.c);
    BtlState.BtlDisplay = 1;
    GiveOrder(h);
  } else {
    BtlState.BtlDisplay = 0;
  }
  // Strategy is tried first; the champion's stand, with its draws, happens only if that fails.
  const bool escaped = EscapeByStrategy(h) || EscapeByValour(h);
  if (escaped) {
    // An escaped army loses its camp but keeps its people, troops and food. The hunter still earns
    // 7 merit, against 20 for a catch.
    DisplaceGunCamp(h.w, h.c);
    if (h.involved) UWMsg(0, 0, Named("[%s]陣営の討伐に失敗しました。", h.name));
    if (h.w == PlayerGun && h.l != h.f) {
      Say(h.f, FormatText("....申し訳ございません。%s[%s]陣営を討ち漏らしました...。", kNl, h.name.c_str()));
    }
    int merit = 7;
    AddSyouMerit(h.f, merit);
  } else {
    // Taken before the seats are dealt with and the survivors displaced, while the record still
    // names the place of the hunt.
    const int camp = Gun[h.c].CampTosi;
    BtlState.TgtTosi = static_cast<std::uint8_t>(camp);
    if (h.involved) {
      Form2->SWMsg(SWMsgCity + camp, h.f, 0, SWBtnOk, Named("の流軍、[%s]陣営の捕捉に成功しました!!", h.name));
    } else {
      const std::string hunter = Gun[h.w].Name.Str();
      UWMsg(0, 0, FormatText("[%s]陣営が流軍[%s]陣営を討伐しました。", hunter.c_str(), h.name.c_str()));
      Say(Gun[PlayerGun].Aide, FormatText("[%s]陣営が流軍[%s]陣営に対し、%s討伐隊を差し向けたそうです。", hunter.c_str(),
                                          h.name.c_str(), kNl));
    }
    for (int k = 0; k < SeatCount; ++k) {
      const int a = Gun[h.c].Seat[k];
      // Status is checked at each seat in turn, so empty seats and people with a negative status
      // are passed over.
      if (a < SyouFirst || a > SyouRegularLast || Syou[a].Status < 0) continue;
      Overtake(h, a);
    }
    // The army is moved on only if somebody is left in it.
    if (Gun[h.c].SyouCount > 0) DisplaceGunCamp(h.w, h.c);
    if (h.involved) {
      const std::string done = Named("[%s]陣営を討伐しました。", h.name);
      UWMsg(0, 0, done);
      Say(h.f, done);
    }
    int merit = 20;
    AddSyouMerit(h.f, merit);
    TakeSpoils(h);
  }
  // The hunt costs fame however it went.
  const TGun& hunted = Gun[h.c];
  // The loss is 5 plus one for each full 25 of the victim's fame and bonus, at most 12. A total of
  // 125 costs 10; from 175 on it costs 12.
  int fame = std::max(-12, -5 - (hunted.Fame + hunted.FameBonus) / 25);
  AddGunFame(h.w, fame);
  if (h.w == PlayerGun) {
    if (TForm1* form = MainWindow()) {
      form->lblUMsg.SetCaption(form->lblUMsg.Caption() + FormatText("%s名声が[%d]低下しました。", kNl, fame));
    }
  }
  // The hunter pays in health whether or not the prey escaped: 9 to 18 points with TurnLuck 0, and
  // a higher TurnLuck lowers the worst case.
  int health = -(9 + rnd(10 - TurnLuck));
  AddSyouHealth(h.f, health);
  SyouDirty = 1;
  GunDirty = 1;
  if (h.involved) RefreshAll(1);
  BtlState.BtlDisplay = shown_before;
}

void Host(const Hunt& h) {
  if (h.involved) {
    CentreOn(h.c);
    Say(h.l, FormatText("[%s]陣営を、%s客将として援助することにする。", h.name.c_str(), kNl));
    if (h.l != h.f) {
      SayTo(SWMsgNamed, h.l, h.f, FormatText("、贈り物を持って、早速交渉に赴いてくれ。%s", kNl));
      Say(h.f, FormatText("はい。%s[%s]陣営に客将になるよう、交渉して参ります。", kNl, h.name.c_str()));
    }
  }
  // The negotiation runs for computer warlords too; the scene above is just the player's view of
  // it.
  NegotiateKyakusyou(h.c);
}

}  // namespace

// Carries out row SelIdx of the answer lists for ActGun. Nothing is changed until the whole row
// has been checked.
void ExecWanderResponse() {
  const int w = ActGun;
  // An index outside the lists yields 0, which names no warlord, so the checks below turn it away.
  const std::int32_t value = SelValue.Contains(SelIdx) ? SelValue[SelIdx] : 0;
  const int response = value / 100;
  const int c = value % 100;
  const int f = SelSyou.Contains(SelIdx) ? SelSyou[SelIdx] : 0;
  // Every index the answer uses must name something: the answer, the wanderer and his camp city,
  // the person who carries it out and the acting warlord.
  const bool known = response >= WanderSubjugate && response <= WanderLeave;
  const bool wanderer = c >= GunFirst && c <= GunActorLast && c != w;
  const bool camp = wanderer && Gun[c].CampTosi >= TosiFirst && Gun[c].CampTosi <= TosiLast;
  const bool person = f >= SyouFirst && f <= SyouRegularLast;
  const bool actor = w >= GunFirst && w <= GunActorLast;
  // Leaving the army alone needs no camp city, since neither the map nor the camp is touched; the
  // other two answers centre the map on it.
  if (!known || !wanderer || !person || !actor || (response != WanderLeave && !camp)) {
    platform::App().MessageBox(FormatText(" Error 流軍への対応実行:%d, %d, %d", response, c, f),
                               platform::MessageIcon::Information, platform::MessageButtons::Ok);
    return;
  }
  // The name is copied now, so the closing messages can still use it after the hunt has changed
  // the wanderers' record.
  Hunt h{w, c, f, w == PlayerGun ? PlayerCallSyou : Gun[w].Ruler, w == PlayerGun || c == PlayerGun,
         Gun[c].Name.Str()};
  switch (response) {
    case WanderSubjugate: Subjugate(h); break;
    case WanderHost: Host(h); break;
    default:
      if (w == PlayerGun) Say(h.l, FormatText("急いで対する事もあるまい。%s放置しておく。", kNl));
      break;
  }
}
