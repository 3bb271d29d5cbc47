// The person box, the city box and the version box: the person window shown with the OK button
// alone and a frame of facts in place of the speech balloon.
#include <string>

#include "platform/color.h"
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/draw_kao.h"
#include "ui/draw_names.h"
#include "ui/draw_strips.h"
#include "ui/person_window.h"
#include "ui/picture_sheets.h"

namespace {

// A known skill as the player sees it: "name:%2d", or "name:??" while he does not know it.
std::string KnownSkill(const char* known, const char* unknown, int value) {
  return value >= 0 ? FormatText(known, value) : std::string(unknown);
}

// The type tag of a regular person, by TSyou.SyouType.
const char* TypeTag(int type) {
  if (type <= 4) return "  [豪傑]";
  if (type <= 8) return "  [武将]";
  if (type == 9) return "  [智将]";
  if (type >= 11 && type <= 14) return "  [謀士]";
  if (type >= 15 && type <= 17) return "[政治家]";
  if (type == 18) return "[内政官]";
  if (type == 19) return "[外交官]";
  if (type == 20 || type == 22) return "    [賊]";
  if (type == 21) return "[異民族]";
  return "[その他]";
}

// The facts of a person with a fixed role (local powers, rebels, the court...): nothing known.
std::string FixedRoleFacts(const TSyou& s) {
  std::string text = FormatText("強打:??   牽制:??%s弓術:??   兵法:??%s内政:??   外交:??%s         ", kNl, kNl, kNl);
  if (s.SyouType == 20 || s.SyouType == 22) return text + "    [賊]";
  if (s.SyouType == 21) return text + "  [蛮族]";
  return text + "[その他]";
}

// The facts of a regular person: the skills as the player knows them, the weapon and the type; the
// merit and the health of one who serves somebody; the loyalty.
std::string RegularFacts(const TSyou& s) {
  std::string text;
  if (s.SyouClass == 2) {
    text = FormatText("強打:--   牽制:--%s弓術:--", kNl);  // a civil official does not fight
  } else {
    text = KnownSkill("強打:%2d", "強打:??", s.KnownSkill[0]) + KnownSkill("   牽制:%2d", "   牽制:??", s.KnownSkill[1]) +
           kNl + KnownSkill("弓術:%2d", "弓術:??", s.KnownSkill[2]);
  }
  text += KnownSkill("   兵法:%2d", "   兵法:??", s.KnownSkill[3]) + kNl + KnownSkill("内政:%2d", "内政:??", s.KnownSkill[4]) +
          KnownSkill("   外交:%2d", "   外交:??", s.KnownSkill[5]) + kNl;
  text += TreasureName.Contains(s.Weapon) ? "武器:" + TreasureName[s.Weapon].Str() : std::string(9, ' ');
  text += TypeTag(s.SyouType);
  text += kNl;
  if (s.SyouGun >= 1) {
    text += FormatText("  実績:%5d%s  体力:%2d/%2d", s.Merit, kNl, s.Health, s.HealthMax);
    // A person out of play has no maximum health (-1): nothing to judge his health by.
    const int room = s.HealthMax + 1;
    if (room > 0 && s.Health * 100 / room <= 40) text += "[病気]";
  }
  if (s.Loyalty >= 0) text += FormatText("%s  忠誠:%2d", kNl, s.Loyalty);
  return text;
}

// The colour of a city's support: red when low, blue when high.
platform::Color SupportColor(int support) {
  if (support < 26) return platform::clRed;
  if (support < 40) return platform::clMaroon;
  if (support < 70) return platform::clBlack;
  return platform::clBlue;
}

// The version box's portrait: the first person drawn at random who has a proper name. The draws
// are bounded; should they all hit empty records, the first proper name in the table serves, and
// in a table without one nobody is drawn.
int VersionPortrait() {
  constexpr std::string_view kEmpty = "－－";
  constexpr int kMaxDraws = SyouLast;
  int p = 0;
  for (int draws = 0; Syou[p].Name == kEmpty; ++draws) {
    if (draws == kMaxDraws) {
      for (p = SyouFirst; p <= SyouLast && Syou[p].Name == kEmpty; ++p) {
      }
      return p <= SyouLast ? p : 0;
    }
    p = rnd(SyouLast) + 1;
  }
  return p;
}

}  // namespace

void TForm2::PaintEtchedFrame(int left, int top, int right, int bottom) {
  platform::Canvas& canvas = imgSKaoW.PictureCanvas();
  const platform::Brush kept_brush = canvas.brush;
  const platform::Pen kept_pen = canvas.pen;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.pen = {platform::clGray, 1, platform::PenStyle::Solid};
  canvas.Rectangle(left, top, right, bottom);
  canvas.pen.color = platform::clWhite;
  canvas.Rectangle(left + 1, top + 1, right + 1, bottom + 1);
  canvas.brush = kept_brush;
  canvas.pen = kept_pen;
}

void TForm2::ShowSyouInfo(int person) {
  if (person < SyouFirst || person > SyouLast) return;
  SetCaption("人物小窓");
  PaintPortrait(person);
  PaintEtchedFrame(118, 5, 233, 98);
  imgSKaoW.Invalidate();
  const TSyou& s = Syou[person];
  lblSKaoW.SetCaption(person > SyouRegularLast ? FixedRoleFacts(s) : RegularFacts(s));
  SetButtons(SWBtnOk);
  ShowAndRecord("person box", person, lblSKaoW.Caption());
}

void TForm2::ShowTosiInfo(int city) {
  if (city < TosiFirst || city > TosiLast) return;
  const TTosi& t = Tosi[city];
  SetCaption("城エリア小窓");
  platform::Canvas& canvas = imgSKaoW.PictureCanvas();
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.FillRect(platform::Rect{0, 0, imgSKaoW.Width(), imgSKaoW.Height()});
  DrawKaoFrame(0, 6, 5, canvas);
  // The city picture is the last cell of the second portrait sheet.
  if (!PicKao2.Empty()) canvas.BitBlt(6, 5, kKaoWidth, kKaoHeight, PicKao2, 500, 480, platform::RasterOp::SrcCopy);
  PaintEtchedFrame(118, 5, 233, 62);
  PaintEtchedFrame(118, 66, 233, 98);

  DrawGunName(canvas, t.Owner, 122, 9);
  DrawTosiName(canvas, 156 + CentredNameOffset(static_cast<int>(t.Name.Length())), city, 11);
  if (t.StarImg > 0 && t.StarSyou > 0) {
    // A shadowed label: black, then olive one pixel up and left.
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.font.color = platform::clBlack;
    canvas.TextOut(161, 31, "浪人:");
    canvas.font.color = platform::clOlive;
    canvas.TextOut(160, 30, "浪人:");
    canvas.font.color = platform::clBlack;
    DrawSyouName(canvas, 192, t.StarSyou, 31);
    canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  }
  canvas.font.bold = true;
  canvas.font.color = SupportColor(t.Support);
  canvas.TextOut(t.Support >= 100 ? 211 : 214, 47, FormatText("%2d", t.Support));
  canvas.font.bold = false;
  canvas.font.color = platform::clBlack;
  imgSKaoW.Invalidate();

  // A field army camped with its owner holds half the garrison, rounded up.
  int garrison = t.Garrison;
  if (t.Owner >= GunFirst && t.Owner <= GunKan && Gun[t.Owner].CampTosi > 0) garrison = garrison / 2 + garrison % 2;
  lblSKaoW.SetCaption(FormatText("%s%s%s", kNl, kNl, kNl) + FormatText("繁栄:%3d  民心:%s", t.Develop, kNl) +
                      FormatText("%s 守備兵数:%6d%s     兵糧:%6d", kNl, garrison, kNl, t.TosiFood));
  SetButtons(SWBtnOk);
  ShowAndRecord("city box", 0, t.Name.Str() + kNl + lblSKaoW.Caption());
}

void TForm2::ShowVerInfo() {
  SetCaption("バージョン情報小窓");
  const int person = VersionPortrait();
  PaintPortrait(person);
  PaintEtchedFrame(118, 5, 233, 98);
  DrawSmallIcon(imgSKaoW.PictureCanvas(), 132, 4, 79);
  imgSKaoW.Invalidate();
  lblSKaoW.SetCaption("   『Vantrel』\r\n          Ver2.2\r\n\r\n(製作:1999/02/04)\r\n(最新:1999/07/08)");
  SetButtons(SWBtnOk);
  ShowAndRecord("version box", person, lblSKaoW.Caption());
}
