#pragma once
// The info window (Form3), the sketch-map window (Form4) and the warlord window (Form5), created
// hidden at start-up after the person window.
// Least forms until the windows exist: empty forms with the few members the start of a game uses,
// each giving the value a freshly created window would give.
#include <cstdint>

#include "platform/form.h"

class TForm3 : public platform::Form {
 public:
  TForm3();
  // OpSpeed and the battle timer's interval from the speed option; the least form applies the
  // speed control's default, 2 (普通).
  void cbbOpSpeedChange();
  // The sketch-map scale (0..5) and redraw (0..2) options; the least form gives their defaults.
  int SketchRateOption() const { return 1; }
  int SketchRedrawOption() const { return 1; }
  // The person and warlord lists; the least form has no lists, so the person list is empty (-1).
  int CollectSyouList() { return -1; }
  void FillSyouList(int) {}
  void CollectGunList() {}
  void FillGunList() {}
  // Plays the sound file named for effect n (1..12). Least form until the sound tab exists: no
  // file is named, so nothing plays.
  void Sound_Play(int) {}
};

class TForm4 : public platform::Form {
 public:
  TForm4();
  std::int8_t FRate = 1;    // scale index 0..5 (15, 20, 30, 40, 50, 60 percent)
  std::int8_t FRedraw = 1;  // redraw level 0..2
};

class TForm5 : public platform::Form {
 public:
  TForm5();
};

extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;

// Creates Form3, Form4 and Form5 in this order (again after a previous program run in the same
// process, as in tests).
void CreateOtherWindows();
