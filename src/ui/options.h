#pragma once
// The options that game logic reads.
#include <cstdint>

// Speed option 0..3 (超高速, 高速, 普通, 低速); every pause grows with it.
extern std::int8_t OpSpeed;

// Whether "ｲﾍﾞﾝﾄﾒｯｾｰｼﾞ抑制" (the info window's cbxOpMsgCut) is ticked: the event messages that
// may be left out are skipped. Least form until the info window exists: the box keeps its
// default, off.
bool OpMsgCut();

// Whether "戦闘効果音のOn/Off" (the info window's cbxOpBeep) is ticked: the army-marker animation
// of battles not shown beeps. Least form until the info window exists: the box keeps its default,
// on.
bool OpBeep();

// Whether "守備隊迎撃戦闘表示" (the info window's cbxOpSenDisp) is ticked: a battle in which the
// player's garrison defends is shown on screen. Least form until the info window exists: the box
// keeps its default, on.
bool OpSenDisp();
