#include "ui/main_window.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "resources/resources.h"
#include "state/roster.h"
#include "ui/draw_units.h"
#include "ui/layout_picture.h"

namespace {

TForm1* the_main_window = nullptr;

// The map view and the user panel share the game client side by side.
constexpr int kMapViewWidth = 441;
constexpr int kUserPanelWidth = TForm1::kGameWidth - kMapViewWidth;  // 191

// The choice panel's normal bounds.
constexpr platform::Rect kChoicePanel{88, 136, 88 + 257, 136 + 145};

// The stars' hints: every talent star is a 将星; an event star is named by its kind, 1..6.
constexpr const char* kTalentStarHint = "将星";
constexpr const char* kEventStarHints[] = {"幸運星", "不幸星", "疫病星", "飢饉星", "破水星", "宝星"};

// The land shown where the map's own picture is missing.
constexpr platform::Color kBareLand = platform::Rgb(168, 176, 120);

void PlaceButton(platform::SpeedButton& button, int x, int y, int width, int height, const char* caption) {
  button.SetBounds(x, y, width, height);
  button.SetCaption(caption);
}

}  // namespace

TForm1* MainWindow() { return the_main_window; }

platform::Image* GunMarkerOf(int w) {
  if (the_main_window == nullptr || !decltype(TForm1::GunMarker)::Contains(w)) return nullptr;
  return the_main_window->GunMarker[w];
}

TForm1::TForm1() : platform::Form("Form1") {
  static std::uint64_t maps_made = 0;
  map_id_ = ++maps_made;
  SetBorderStyle(platform::BorderStyle::Single);
  SetPosition(platform::FormPosition::ScreenCenter);
  SetBackgroundColor(platform::clSilver);
  SetClientSize(kTitleWidth, kTitleHeight);
  BuildMap();
  BuildUserPanel();
  BuildBackground();
  BuildChoicePanel();
  BuildStrips();
  BuildHelpMenu();
  timBtlWait.SetEnabled(false);
  timBtlWait.SetInterval(2 * 80 + 220);  // the default speed, 普通
  LookUpComponentTables();
  the_main_window = this;
  SetVacatedSlotRedraw(DrawSyouUnitAt);
}

TForm1::~TForm1() {
  if (the_main_window != this) return;
  the_main_window = nullptr;
  SetVacatedSlotRedraw(nullptr);
}

void TForm1::BuildMap() {
  slbMMap.SetBounds(0, 0, kMapViewWidth, kGameHeight);
  slbMMap.Hide();
  imgMMap.SetBounds(0, 0, resources::kMapSize, resources::kMapSize);
  LoadLayoutPicture(imgMMap, &kBareLand);
  // The markers and stars lie over the map and scroll with it; hidden ones wait off the map.
  for (int w = 1; w <= 7; ++w) {
    auto& marker = slbMMap.Make<platform::Image>("imgGun_" + std::to_string(w));
    marker.Tag = w;
    if (w == 7) {
      marker.SetBounds(-200, -200, resources::kCapitalMarkerSize, resources::kCapitalMarkerSize);
    } else {
      marker.SetBounds(-200, -200, resources::kArmyMarkerWidth, resources::kArmyMarkerHeight);
    }
    marker.Hide();
    LoadLayoutPicture(marker);
  }
  for (const char* family : {"imgSyouStar_", "imgEventStar_"}) {
    const bool talent = std::string_view(family) == "imgSyouStar_";
    for (int k = 1; k <= 6; ++k) {
      auto& star = slbMMap.Make<platform::Image>(family + std::to_string(k));
      star.Tag = k;
      star.Hint = talent ? kTalentStarHint : kEventStarHints[k - 1];
      star.SetBounds(-200, -200, 13, 13);
      star.Hide();
      LoadLayoutPicture(star);
    }
  }
}

void TForm1::BuildUserPanel() {
  pnlUser.SetBounds(kMapViewWidth, 0, kUserPanelWidth, kGameHeight);
  pnlUser.Hide();
  imgUGaku.SetBounds(5, 4, 180, 266);
  LoadLayoutPicture(imgUGaku, &platform::clSilver);
  // Three command buttons, then the three window toggles, between the status panel and the box.
  PlaceButton(sbnU1, 5, 273, 59, 22, "政治");
  PlaceButton(sbnU2, 66, 273, 59, 22, "軍事");
  PlaceButton(sbnUOk, 127, 273, 59, 22, "完了");
  PlaceButton(sbnInfoOpen, 5, 297, 59, 20, "情報");
  PlaceButton(sbnGunyuuOpen, 66, 297, 59, 20, "群雄");
  PlaceButton(sbnSketchOpen, 127, 297, 59, 20, "略図");
  // The warlord and sketch toggles stay down while their window is open.
  sbnGunyuuOpen.SetGroupIndex(1);
  sbnGunyuuOpen.SetAllowAllUp(true);
  sbnSketchOpen.SetGroupIndex(2);
  sbnSketchOpen.SetAllowAllUp(true);
  imgUMsg.SetBounds(14, 320, 162, 92);
  LoadLayoutPicture(imgUMsg, &platform::clWhite);
  lblUMsg.SetBounds(17, 324, 159, 86);
  lblUMsg.SetTransparent(true);
  lblUMsg.SetWordWrap(true);
}

void TForm1::BuildBackground() {
  pnlHaikei.SetBounds(0, 0, kTitleWidth, kTitleHeight);
  pnlHaikei.SetBevelOuter(platform::look::Bevel::None);
  imgHaikei.SetBounds(8, 8, kMapViewWidth - 16, kGameHeight - 16);
  // One picture serves the title screens and the battle view, each drawing it whole at its size.
  LoadLayoutPicture(imgHaikei, &platform::clSilver, std::max(imgHaikei.Width(), kTitlePictureWidth),
                    std::max(imgHaikei.Height(), kTitlePictureHeight));
  imgRekiZu.SetBounds(5, 5, 191, 137);
  imgRekiZu.Hide();
  LoadLayoutPicture(imgRekiZu, &platform::clSilver);
  // The picture sheet shows only its top-left tile, where the scene is copied.
  imgBattleImg.SetBounds(140, 148, 161, 119);
  imgBattleImg.Hide();
  LoadLayoutPicture(imgBattleImg);
  // The changes of the last exchange stand out in red bold on the panel's silver.
  const platform::Font damage{std::string(platform::kGothicFace), 9, true, platform::clRed};
  lblDamage_1.SetBounds(145, 133, 65, 12);
  lblDamage_1.SetAlignment(platform::Alignment::Right);
  lblDamage_1.SetTextFont(damage);
  lblDamage_1.Hide();
  lblDamage_0.SetBounds(210, 133, 65, 12);
  lblDamage_0.SetTextFont(damage);
  lblDamage_0.Hide();
}

void TForm1::BuildChoicePanel() {
  pnlMdlPnl.SetBounds(kChoicePanel.left, kChoicePanel.top, kChoicePanel.Width(), kChoicePanel.Height());
  pnlMdlPnl.Hide();
  imgMdl.SetBounds(40, 12, 209, 85);
  LoadLayoutPicture(imgMdl, &platform::clSilver);
  // Choice i: left column x 24 for 0..3, right column x 138 for 4..7, rows 18 pixels apart.
  for (int i = 0; i < 8; ++i) {
    auto& button = pnlMdlPnl.Make<platform::RadioButton>("rbnMdlSel_" + std::to_string(i + 1));
    button.SetBounds(i < 4 ? 24 : 138, 16 + 18 * (i % 4), 13, 13);
  }
  lblMdlMsg.SetBounds(8, 104, 185, 24);
  lblMdlMsg.SetWordWrap(true);
  bbnMdlOk.SetBounds(202, 114, 41, 22);
  bbnMdlOk.SetCaption("決定");
}

void TForm1::BuildStrips() {
  struct Strip {
    platform::Image& image;
    int width;
    int height;
  };
  using namespace resources;  // the strips' cell layouts
  const Strip strips[] = {
      {imgTmp8, 85, 22},
      {imgTmp11, kActMarkCells * kActMarkWidth, kActMarkHeight},
      {imgTmp12, kMarkCells * kMarkWidth, 2 * kMarkHeight},
      {imgTmp13, kTypeIconCells * kTypeIconSize, 2 * kTypeIconSize},
      {imgTmp14, kTosiNameCells * kNameCellWidth, 2 * kNameCellHeight},
      {imgTmp15, kSyouNameCells * kNameCellWidth, kNameCellHeight},
      {imgTmp16, kSmallIconCells * kSmallIconSize, 2 * kSmallIconSize},
      {imgTmp17, kTreasureCells * kTreasureWidth, 2 * kTreasureHeight},
  };
  for (const Strip& strip : strips) {
    strip.image.SetBounds(0, 0, strip.width, strip.height);
    strip.image.Hide();
  }
  LoadLayoutPicture(imgTmp8, &platform::clSilver);
  for (platform::Image* image : {&imgTmp11, &imgTmp12, &imgTmp13, &imgTmp14, &imgTmp15, &imgTmp16, &imgTmp17}) {
    LoadLayoutPicture(*image);
  }
}

void TForm1::BuildHelpMenu() {
  pumHelp.AddItem("meiMokuji", "ヘルプ");
  pumHelp.AddItem("meiVerInfo", "ﾊﾞｰｼﾞｮﾝ情報");
  pumHelp.AddItem("meiSeparator", "-");
  pumHelp.AddItem("meiGameLoad", "ロード");
}

void TForm1::LookUpComponentTables() {
  for (int w = 1; w <= 7; ++w) GunMarker[w] = FindComponentAs<platform::Image>("imgGun_" + std::to_string(w));
  for (int k = 1; k <= 6; ++k) {
    SyouStarImg[k] = FindComponentAs<platform::Image>("imgSyouStar_" + std::to_string(k));
    EventStarImg[k] = FindComponentAs<platform::Image>("imgEventStar_" + std::to_string(k));
  }
  for (int i = 1; i <= 8; ++i) MdlSelBtn[i] = FindComponentAs<platform::RadioButton>("rbnMdlSel_" + std::to_string(i));
}

void TForm1::ShowMainScreen() {
  SetClientSize(kGameWidth, kGameHeight);
  slbMMap.Show();
  pnlUser.Show();
  pnlMdlPnl.Hide();
  pnlHaikei.Hide();
}
