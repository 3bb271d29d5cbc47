#pragma once
// The options that game logic reads. Apart from the speed, which OpSpeed copies, each lives in its
// control on the info window's option tab and is read there; without an info window a box answers
// its layout default.
#include <cstdint>

// Speed option 0..3 (超高速, 高速, 普通, 低速); every pause grows with it.
extern std::int8_t OpSpeed;

// "ｲﾍﾞﾝﾄﾒｯｾｰｼﾞ抑制" (cbxOpMsgCut, default off): the event messages that may be left out are skipped.
bool OpMsgCut();

// "戦闘効果音のOn/Off" (cbxOpBeep, default on): the army-marker animation of battles not shown beeps.
bool OpBeep();

// "守備隊迎撃戦闘表示" (cbxOpSenDisp, default on): the player's garrison defence battles are shown.
bool OpSenDisp();
