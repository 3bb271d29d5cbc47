#pragma once
// The main window TForm1 and its window layout: the main map in its scroll box with the army
// markers and stars over it, the user panel with the status panel, the command buttons, the window
// toggles and the message box, the background panel of the title and battle pictures, the choice
// panel, the hidden icon strips, the help menu and the battle timer. The creation handler, the
// command handlers and the menus are the game's own and are attached by their owners.
#include <cstdint>

#include "platform/bitmap_button.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/popup_menu.h"
#include "platform/radio_button.h"
#include "platform/scroll_box.h"
#include "platform/speed_button.h"
#include "platform/timer.h"
#include "state/ranged_array.h"

class TForm1 : public platform::Form {
 public:
  // Client sizes: the title, scenario and own-warlord screens, and the game.
  static constexpr int kTitleWidth = 457;
  static constexpr int kTitleHeight = 337;
  static constexpr int kGameWidth = 632;
  static constexpr int kGameHeight = 425;
  // The title picture inside the background panel while the title screens are up.
  static constexpr int kTitlePictureWidth = 430;
  static constexpr int kTitlePictureHeight = 310;

  // Builds the layout as the title screen starts it: the background panel up, the map, the user
  // panel and the choice panel hidden. Becomes the one main window (MainWindow()).
  TForm1();
  ~TForm1() override;

  // The game screen: the 632 x 425 client with the map and the user panel, the background panel
  // and the choice panel hidden.
  void ShowMainScreen();

  // The main map's canvas, for drawing that repaints later: unlike imgMMap.PictureCanvas() it does
  // not ask for a repaint; imgMMap.Invalidate() does, and imgMMap.MarkAreaStale() has the drawn
  // area shown with the next frame. Drawing into a city area from outside DrawMMapTosi must tell
  // the city-area cache first (MMapTosiCache().Touch), before it draws.
  platform::Canvas& MMapCanvas() { return imgMMap.UnmarkedCanvas(); }
  // Tells this window's map picture apart from that of any other main window, even one made later
  // at the same address.
  std::uint64_t MapId() const { return map_id_; }

  // ---- The main map ----
  platform::ScrollBox slbMMap{this, "slbMMap"};
  platform::Image imgMMap{&slbMMap, "imgMMap"};

  // ---- The user panel ----
  platform::Panel pnlUser{this, "pnlUser"};
  platform::Image imgUGaku{&pnlUser, "imgUGaku"};
  platform::SpeedButton sbnU1{&pnlUser, "sbnU1"};
  platform::SpeedButton sbnU2{&pnlUser, "sbnU2"};
  platform::SpeedButton sbnUOk{&pnlUser, "sbnUOk"};
  platform::SpeedButton sbnInfoOpen{&pnlUser, "sbnInfoOpen"};
  platform::SpeedButton sbnGunyuuOpen{&pnlUser, "sbnGunyuuOpen"};
  platform::SpeedButton sbnSketchOpen{&pnlUser, "sbnSketchOpen"};
  platform::Image imgUMsg{&pnlUser, "imgUMsg"};
  platform::Label lblUMsg{&pnlUser, "lblUMsg"};

  // ---- The background panel: title, battle and history pictures ----
  platform::Panel pnlHaikei{this, "pnlHaikei"};
  platform::Image imgHaikei{&pnlHaikei, "imgHaikei"};
  platform::Image imgRekiZu{&pnlHaikei, "imgRekiZu"};
  platform::Image imgBattleImg{&pnlHaikei, "imgBattleImg"};
  platform::Label lblDamage_1{&pnlHaikei, "lblDamage_1"};
  platform::Label lblDamage_0{&pnlHaikei, "lblDamage_0"};

  // ---- The choice panel ----
  platform::Panel pnlMdlPnl{this, "pnlMdlPnl"};
  platform::Image imgMdl{&pnlMdlPnl, "imgMdl"};
  platform::Label lblMdlMsg{&pnlMdlPnl, "lblMdlMsg"};
  platform::BitmapButton bbnMdlOk{&pnlMdlPnl, "bbnMdlOk"};

  // ---- Hidden pictures: the scratch image and the icon strips ----
  platform::Image imgTmp8{this, "imgTmp8"};
  platform::Image imgTmp11{this, "imgTmp11"};  // action marks
  platform::Image imgTmp12{this, "imgTmp12"};  // marks and digits, masked
  platform::Image imgTmp13{this, "imgTmp13"};  // person-type icons, masked
  platform::Image imgTmp14{this, "imgTmp14"};  // city names, masked
  platform::Image imgTmp15{this, "imgTmp15"};  // person names, black on white
  platform::Image imgTmp16{this, "imgTmp16"};  // balloon tail and small signs, masked
  platform::Image imgTmp17{this, "imgTmp17"};  // treasures, masked

  // ---- The developer panel, below the part of the window that is ever shown ----
  platform::SpeedButton sbnDbg4{this, "sbnDbg4"};
  platform::SpeedButton sbnDbg1{this, "sbnDbg1"};
  platform::SpeedButton sbnDbg2{this, "sbnDbg2"};
  platform::SpeedButton sbnDbg3{this, "sbnDbg3"};
  platform::Label lblMpMsg{this, "lblMpMsg"};
  platform::ListBox lbxDbg{this, "lbxDbg"};

  // ---- The help menu and the battle timer ----
  platform::PopupMenu pumHelp{this, "pumHelp"};
  platform::Timer timBtlWait;

  // ---- Component tables, looked up by name ----
  RangedArray<platform::Image*, 1, 7> GunMarker{};     // imgGun_1 .. imgGun_7 (7: the capital)
  RangedArray<platform::Image*, 1, 6> SyouStarImg{};   // imgSyouStar_1 .. imgSyouStar_6
  RangedArray<platform::Image*, 1, 6> EventStarImg{};  // imgEventStar_1 .. imgEventStar_6, by kind
  RangedArray<platform::RadioButton*, 1, 8> MdlSelBtn{};  // rbnMdlSel_1 .. rbnMdlSel_8

 private:
  void BuildMap();
  void BuildUserPanel();
  void BuildBackground();
  void BuildChoicePanel();
  void BuildStrips();
  void BuildHelpMenu();
  void LookUpComponentTables();

  std::uint64_t map_id_ = 0;
};

// The one main window, nullptr while there is none.
TForm1* MainWindow();
// The army marker GunMarker[w] of the main window; nullptr without a main window or for w outside
// 1..7.
platform::Image* GunMarkerOf(int w);
