#pragma once
// The info window TForm3 ("情報小窓"), opened modally from the main window: the person and warlord
// lists, the option tab whose controls hold the game's options, and the sound tab naming the twelve
// battle sound files. Its window layout, its creation and close handlers and its sizing live here;
// the lists, the options' store and the sounds in files of their own.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap_button.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/group_box.h"
#include "platform/header_button.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "platform/radio_group.h"
#include "platform/speed_button.h"
#include "platform/tab_sheet.h"
#include "state/ranged_array.h"
#include "ui/sound_numbers.h"

class TForm3 : public platform::Form {
 public:
  static constexpr int kWidth = 374;
  static constexpr int kMinHeight = 232;
  static constexpr int kMaxHeight = 436;
  static constexpr int kSyouColumns = 12;
  static constexpr int kGunColumns = 11;

  TForm3();

  // ---- Layout ----
  platform::PageControl pclInfo{this, "pclInfo"};
  platform::TabSheet tbsSyou{&pclInfo, "tbsSyou"};
  platform::TabSheet tbsGun{&pclInfo, "tbsGun"};
  platform::TabSheet tbsOption{&pclInfo, "tbsOption"};
  platform::TabSheet tbsSound{&pclInfo, "tbsSound"};
  platform::ListBox lbxIWSyou{&tbsSyou, "lbxIWSyou"};
  platform::ListBox lbxIWGun{&tbsGun, "lbxIWGun"};
  RangedArray<std::unique_ptr<platform::HeaderButton>, 1, kSyouColumns> sbnSyouHed;
  RangedArray<std::unique_ptr<platform::HeaderButton>, 1, kGunColumns> sbnGunHed;

  platform::GroupBox gbxOption{&tbsOption, "gbxOption"};
  platform::Label lblOpSpeed{&gbxOption, "lblOpSpeed"};
  platform::ComboBox cbbOpSpeed{&gbxOption, "cbbOpSpeed"};
  platform::Label lblOpF4Rate{&gbxOption, "lblOpF4Rate"};
  platform::ComboBox cbbOpF4Rate{&gbxOption, "cbbOpF4Rate"};
  platform::Label lblOpRedrow{&gbxOption, "lblOpRedrow"};
  platform::ComboBox cbbOpRedrow{&gbxOption, "cbbOpRedrow"};
  platform::CheckBox cbxOpLastCheck{&gbxOption, "cbxOpLastCheck"};
  platform::CheckBox cbxOpSenDisp{&gbxOption, "cbxOpSenDisp"};
  platform::CheckBox cbxOpMsgCut{&gbxOption, "cbxOpMsgCut"};
  platform::CheckBox cbxOpBeep{&gbxOption, "cbxOpBeep"};
  platform::CheckBox cbxOpUmaPaka{&gbxOption, "cbxOpUmaPaka"};
  platform::RadioGroup rgpOpDSYouso{&tbsOption, "rgpOpDSYouso"};

  RangedArray<std::unique_ptr<platform::Edit>, 1, SoundCount> edtSD;
  RangedArray<std::unique_ptr<platform::BitmapButton>, 1, SoundCount> bbnSD;

  platform::SpeedButton sbnOutput{this, "sbnOutput"};
  platform::BitmapButton bbnClose{this, "bbnClose"};

  // ---- Options (the option tab) ----
  // OpSpeed and the battle timer's interval from the speed control.
  void cbbOpSpeedChange();
  // The sketch-map scale (0..5) and redraw level (0..2) chosen on the option tab.
  int SketchRateOption() const { return cbbOpF4Rate.ItemIndex(); }
  int SketchRedrawOption() const { return cbbOpRedrow.ItemIndex(); }
  // Plays the sound file named for battle sound n (1..12); any other n does nothing.
  void Sound_Play(int n);

  // ---- The lists (info_lists.cpp) ----
  // Fills SyouOrder with the persons the scope option shows; the index of the last entry, -1 for none.
  int CollectSyouList();
  void SortSyouList(int n);
  void FillSyouList(int n);
  void CollectGunList();
  void SortGunList(int key);
  void FillGunList();
  void pclInfoChange();
  void lbxIWSyouDrawItem(int index, const platform::Rect& rect);
  void lbxIWGunDrawItem(int index, const platform::Rect& rect);
  void lbxIWSyouDblClick();
  void lbxIWGunDblClick();

  // The orders, element 0 the first row; the sorts compare against a sentinel that
  // stands before the first row (person 140, the independents' record 8).
  int SyouSortKey = 1;
  int GunSortKey = 1;
  std::vector<std::int16_t> SyouOrder;
  std::vector<std::int16_t> GunOrder;
  int GunLeft() const { return static_cast<int>(GunOrder.size()) - 1; }

  // The user may change the window's height only, within kMinHeight..kMaxHeight; on a change the
  // tabs, the buttons and the lists follow.
  void FormResize();

 private:
  void BuildLists();
  void BuildOptions();
  void BuildSounds();
  void FormClose();
};

// The info window's creation handler, option part: the speed, the sketch rate and the redraw
// defaults applied.
void InfoWindowCreate(TForm3& form);
