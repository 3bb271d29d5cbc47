#include "ui/draw_ugaku.h"

#include <cstdio>
#include <string>
#include <utility>

#include "state/tables.h"
#include "turn/treaty.h"
#include "ui/draw_kao.h"
#include "ui/draw_names.h"
#include "ui/draw_strips.h"
#include "ui/main_window.h"
#include "ui/ugaku_draw_cache.h"
#include "ui/unit_geometry.h"
#include "ui/warlord_panel.h"

namespace {

constexpr int kTreatyMark = 2;  // cell of the action-mark strip

std::string Format3(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", value);
  return text;
}

std::string Format6(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%6d", value);
  return text;
}

std::string_view PolicyNameOf(int policy) {
  return PolicyName.Contains(policy) ? PolicyName[policy].View() : std::string_view{};
}

// The camp city with its label: 帝都 for the court, 集結 for a landed army, 放浪 for a wandering one.
void DrawCamp(platform::Canvas& canvas, int w) {
  const int camp = Gun[w].CampTosi;
  if (!IsTosi(camp)) return;
  const platform::Font kept = canvas.font;
  std::string_view label = "集結:";
  if (w == GunKan) {
    label = "帝都:";
    canvas.font.color = platform::clOlive;
  } else if (Gun[w].Rank == RankWandering) {
    label = "放浪:";
    canvas.font.color = platform::clGreen;
  }
  canvas.TextOut(117, 137, label);
  canvas.font = kept;
  DrawTosiName(canvas, 139 + CentredNameOffset(static_cast<int>(Tosi[camp].Name.Length())), camp, 137);
}

// Everything the status part of warlord w's panel is drawn from. The drawing sets the brush and
// the font's size, weight and colour (with the warlord's name) before it draws anything but the
// portrait: of the canvas state it starts from, it reads the font's face, and the whole font, the
// brush and the pen for a portrait's caption.
DrawInputs StatusInputsOf(int kind, int w, const platform::Canvas& canvas) {
  DrawInputs in;
  const TGun& g = Gun[w];
  in.Add(kind);
  in.Add(w);
  in.Add(g.Name);
  for (const int value : {g.Fame + g.FameBonus, int{g.TosiCount}, int{g.SyouCount}, int{g.FarmRate}, int{g.Admin},
                          g.Income, int{g.Policy}, g.Troops, g.Food, int{g.CampTosi}, int{g.Rank}}) {
    in.Add(value);
  }
  in.Add(kind == UGakuWarlord ? GetTreatySeasons(PlayerGun, w) : 0);
  in.AddPortrait(g.Ruler);
  if (IsTosi(g.CampTosi)) {
    in.Add(Tosi[g.CampTosi].Name);
    in.Add(Tosi[g.CampTosi].NameImg);
  }
  in.AddStrips();
  if (FindKaoCell(g.Ruler).caption != KaoCaption::None) {
    in.AddCanvasState(canvas);
  } else {
    in.AddText(canvas.font.face);
  }
  return in;
}

// The status part of warlord w's panel of the given kind.
void PaintStatus(int kind, int w, const TGun& g, platform::Canvas& canvas) {
  DrawKao(g.Ruler, 73, 6, canvas);
  DrawGunName(canvas, w, 4, 0);
  canvas.TextOut(30, 10, "陣営");
  if (kind == UGakuWarlord) {
    if (GetTreatySeasons(PlayerGun, w) > 0) {
      DrawActIcon(canvas, 56, kTreatyMark, 2);
    } else {
      canvas.FillRect(platform::RectAt(56, 2, 11, 21));
    }
  }
  const int column[] = {g.Fame + g.FameBonus, g.TosiCount, g.SyouCount, g.FarmRate};
  for (int k = 0; k < 4; ++k) canvas.TextOut(45, 28 + 15 * k, Format3(column[k]));
  canvas.TextOut(45, 28 + 15 * 4, " " + std::string(AdminGradeName(g.Admin)));
  canvas.TextOut(45, 28 + 15 * 5, Format3(g.Income));
  if (kind == UGakuMain) canvas.TextOut(5, 122, " " + std::string(PolicyNameOf(g.Policy)) + "政策");
  canvas.TextOut(41, 139, Format6(g.Troops));
  canvas.TextOut(41, 154, Format6(g.Food));
  canvas.FillRect(platform::Rect{117, 137, 180, 151});
  if (kind == UGakuWarlord) DrawCamp(canvas, w);
  const RankSign sign = RankSignOf(g.Rank);
  canvas.font.color = sign.color;
  canvas.TextOut(89, 141, sign.first);
  canvas.TextOut(89, 154, sign.second);
  canvas.font.color = platform::clBlack;
}

}  // namespace

platform::Image* UGakuPanel(int kind) {
  TForm1* form = MainWindow();
  if (kind == UGakuMain) return form != nullptr ? &form->imgUGaku : nullptr;
  if (kind == UGakuWarlord && form != nullptr && form->sbnGunyuuOpen.Down()) return WarlordPanel();
  return nullptr;
}

std::string_view AdminGradeName(int admin) {
  if (admin < 10) return "無";
  if (admin < 20) return "劣";
  if (admin < 40) return "良";
  if (admin < 50) return "優";
  return "－";
}

RankSign RankSignOf(int rank) {
  switch (rank) {
    case RankWandering: return {"流", "軍", platform::clGreen};
    case RankRebel: return {"賊", "軍", platform::clMaroon};
    case RankOfficial: return {"官", "軍", platform::clNavy};
    case RankKing:
    case RankAbdicating: return {"王", "軍", platform::clYellow};
    case RankEmperor: return {"皇", "軍", platform::clOlive};
    default: return {"滅", "亡", platform::clRed};
  }
}

void DrawUGaku(int kind, int w) {
  platform::Image* panel = UGakuPanel(kind);
  if (panel == nullptr || w < GunFirst || w > GunKan) return;
  const TGun& g = Gun[w];
  const platform::Canvas& now = std::as_const(*panel).PictureCanvas();
  DrawInputs inputs = StatusInputsOf(kind, w, now);
  if (UGakuCache().Reuse(kind, *panel, UGakuPart::Status, inputs)) return;
  const CanvasState before(now);
  platform::Canvas& canvas = panel->PictureCanvas();
  PaintStatus(kind, w, g, canvas);
  UGakuCache().Drew(kind, *panel, UGakuPart::Status, std::move(inputs), before, canvas);
}
