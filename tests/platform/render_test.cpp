// Composing a form's controls into its frame: a control shown whole is painted straight onto what
// lies beneath it, one cut by its parent or by the part being repainted on a surface of its own;
// both give the same pixels, each control seeing what lies beneath it and its PaintClip.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control_fixture.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/group_box.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "platform/radio_button.h"
#include "platform/render.h"
#include "platform/scroll_box.h"
#include "platform/speed_button.h"
#include "platform/tab_sheet.h"

namespace platform_test {
namespace {

using namespace platform;

// A colour no drawing gives (the high byte is set): a pixel that still holds it was not painted.
constexpr Color kUnpainted = 0xFF123456;

// Paints each pixel of its PaintClip with a pattern of its own that moves with the place and with
// the generation: a pixel composed in the wrong place, or left from another frame, shows.
class Pattern : public Control {
 public:
  Pattern(Control* parent, std::string name, Color seed) : Control(parent, std::move(name)), seed_(seed) {}
  void Paint(Canvas& canvas) override {
    clip = PaintClip();
    for (int y = clip.top; y < clip.bottom; ++y) {
      for (int x = clip.left; x < clip.right; ++x) canvas.SetPixel(x, y, ColourAt(x, y));
    }
  }
  bool Opaque() const override { return true; }
  Color ColourAt(int x, int y) const {
    return (seed_ * static_cast<Color>(generation + 1) + static_cast<Color>(x) * 0x010307u +
            static_cast<Color>(y) * 0x070301u) & 0xFFFFFF;
  }
  static inline int generation = 0;
  Rect clip;

 private:
  Color seed_;
};

// Inverts what lies beneath it in its PaintClip: it shows exactly what it was given.
class Inverter : public Control {
 public:
  using Control::Control;
  void Paint(Canvas& canvas) override {
    clip = PaintClip();
    for (int y = clip.top; y < clip.bottom; ++y) {
      for (int x = clip.left; x < clip.right; ++x) canvas.SetPixel(x, y, ~canvas.Pixel(x, y) & 0xFFFFFF);
    }
  }
  Rect clip;
};

Color Inverted(Color c) { return ~c & 0xFFFFFF; }

// Controls on controls: see the comment at each for how it is composed in a whole repaint.
class CompositionTest : public ControlTest {
 protected:
  CompositionTest() {
    Pattern::generation = 0;
    form_.SetClientSize(220, 160);
    back.SetBounds(10, 10, 100, 70);
    veil.SetBounds(5, 5, 40, 30);   // shown whole on `back`
    badge.SetBounds(3, 4, 12, 9);   // shown whole on `veil`
    edge.SetBounds(70, 40, 40, 40);  // cut by `back`'s right and bottom edges
    corner.SetBounds(0, 0, 20, 20);  // inverts `edge`'s inversion back
    box.SetBounds(120, 10, 90, 90);
    sheet.SetBounds(0, 0, 160, 150);  // larger than the box's view: cut by it
    spot.SetBounds(30, 30, 25, 20);   // shown whole in the box's view once scrolled
    box.SetHorzPosition(10);
    box.SetVertPosition(12);
    strip.SetBounds(0, 100, 220, 50);
    cover.SetBounds(100, 5, 60, 40);  // left out: `lid` hides it whole
    lid.SetBounds(0, 0, 60, 40);
    peep.SetBounds(10, 10, 20, 15);
  }

  Pattern back{&form_, "back", 0x3355AAu};
  Inverter veil{&back, "veil"};
  Pattern badge{&veil, "badge", 0x0A0B0Cu};
  Inverter edge{&back, "edge"};
  Inverter corner{&edge, "corner"};
  ScrollBox box{&form_, "box"};
  Pattern sheet{&box, "sheet", 0x706050u};
  Inverter spot{&sheet, "spot"};
  Pattern strip{&form_, "strip", 0x123456u};
  Pattern cover{&strip, "cover", 0x445566u};
  Pattern lid{&cover, "lid", 0x998877u};
  Inverter peep{&lid, "peep"};
};

// A whole repaint gives each control what lies beneath it, at its place, cut by its parents, and
// tells it the part of it that shows.
TEST_F(CompositionTest, AWholeRepaintPlacesAndClipsEachControl) {
  const Bitmap frame = form_.Render();
  const Point in_box = box.ChildOrigin();  // where the sheet's (0, 0) lies in the box
  struct Case {
    const char* where;
    int x, y;
    Color want;
  };
  const Case cases[] = {
      {"on back", 12, 70, back.ColourAt(2, 60)},
      {"on the veil", 16, 40, Inverted(back.ColourAt(6, 30))},
      {"on the badge on the veil", 19, 20, badge.ColourAt(1, 1)},
      {"on the edge, inside back", 105, 75, Inverted(back.ColourAt(95, 65))},
      {"on the corner on the edge", 82, 52, back.ColourAt(72, 42)},
      {"where the edge reaches past back", 111, 60, clBtnFace},
      {"on the sheet in the box's view", 125, 15, sheet.ColourAt(5 - in_box.x, 5 - in_box.y)},
      {"on the spot on the sheet", 145, 40, Inverted(sheet.ColourAt(25 - in_box.x, 30 - in_box.y))},
      {"on the strip", 5, 120, strip.ColourAt(5, 20)},
      {"on the lid over the cover", 101, 106, lid.ColourAt(1, 1)},
      {"on the peep on the lid", 112, 117, Inverted(lid.ColourAt(12, 12))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frame.Pixel(c.x, c.y), c.want) << c.where;
  }
  struct Clip {
    const char* control;
    Rect seen, want;
  };
  const Rect view = box.ViewRect();
  const Clip clips[] = {
      {"back", back.clip, Rect{0, 0, 100, 70}},
      {"the veil", veil.clip, Rect{0, 0, 40, 30}},
      {"the badge", badge.clip, Rect{0, 0, 12, 9}},
      {"the edge", edge.clip, Rect{0, 0, 30, 30}},
      {"the corner", corner.clip, Rect{0, 0, 20, 20}},
      {"the sheet", sheet.clip, Offset(view, -in_box.x, -in_box.y)},
      {"the spot", spot.clip, Rect{0, 0, 25, 20}},
      {"the cover", cover.clip, Rect{}},
      {"the lid", lid.clip, Rect{0, 0, 60, 40}},
      {"the peep", peep.clip, Rect{0, 0, 20, 15}},
  };
  for (const Clip& c : clips) {
    EXPECT_EQ(c.seen, c.want) << c.control;
  }
}

// Repainting a part alone, which cuts the controls it crosses, gives that part the pixels a whole
// repaint gives it, and leaves the rest as the frame before had it.
TEST_F(CompositionTest, APartRepaintedAloneHasTheWholeRepaintsPixels) {
  const Bitmap before = form_.Render();
  Pattern::generation = 1;
  form_.MarkDirty();
  const Bitmap after = form_.Render();
  ASSERT_FALSE(before == after);
  const Rect parts[] = {
      RectAt(20, 20, 30, 15),    // across back, the veil and the badge
      RectAt(18, 19, 3, 3),      // inside the badge
      RectAt(75, 45, 50, 40),    // across the edge, the corner, back's edge and the box
      RectAt(130, 20, 60, 50),   // inside the box's view: the sheet cut, the spot cut
      RectAt(0, 90, 220, 20),    // across the strip's top and the box's bottom
      RectAt(95, 110, 30, 30),   // across the strip, the lid and the peep
      RectAt(1, 1, 218, 158),    // all but a frame of one pixel
      RectAt(150, 42, 1, 1),     // one pixel on the spot
  };
  for (const Rect& part : parts) {
    Pattern::generation = 0;
    form_.MarkDirty();
    form_.Render();
    Pattern::generation = 1;
    form_.InvalidateArea(part);
    const Bitmap& frame = form_.Render();
    ASSERT_EQ(form_.LastRendered(), std::vector<Rect>{part});
    for (int y = 0; y < frame.Height(); ++y) {
      for (int x = 0; x < frame.Width(); ++x) {
        const Color want = part.Contains({x, y}) ? after.Pixel(x, y) : before.Pixel(x, y);
        ASSERT_EQ(frame.Pixel(x, y), want) << "part " << part.left << "," << part.top << " " << part.Width()
                                           << "x" << part.Height() << " at " << x << "," << y;
      }
    }
  }
}

class OpaqueControlTest : public ControlTest {};

// A control the toolkit calls opaque paints every pixel of its PaintClip: what its surface held
// before never shows, so that it can be painted straight onto what lies beneath it.
TEST_F(OpaqueControlTest, EachPaintsItsWholeClip) {
  Panel panel(&form_, "panel");
  panel.SetCaption("武将");
  SpeedButton speed(&form_, "speed");
  speed.SetCaption("移");
  SpeedButton speed_down(&form_, "speed_down");
  speed_down.SetGroupIndex(1);
  speed_down.SetDown(true);
  Button button(&form_, "button");
  button.SetCaption("完了");
  ListBox list(&form_, "list");
  list.SetItems({"曹操", "劉備", "孫権", "袁紹", "董卓", "呂布", "馬騰", "劉表"});
  list.SetItemIndex(2);
  Edit edit(&form_, "edit");
  CheckBox check(&form_, "check");
  check.SetCaption("同盟");
  RadioButton radio(&form_, "radio");
  radio.SetCaption("攻撃");
  ScrollBox box(&form_, "box");
  Image picture(&box, "picture");
  picture.SetBounds(10, 10, 200, 200);
  picture.SetPicture(Bitmap(200, 200, clGreen));
  Label mark(&box, "mark");
  mark.SetTransparent(true);
  mark.SetBounds(4, 4, 30, 12);
  mark.SetCaption("城");
  Label label(&form_, "label");
  label.SetCaption("西暦190年");
  ComboBox combo(&form_, "combo");
  combo.SetItems({"一", "二"});
  GroupBox group(&form_, "group");
  group.SetCaption("方針");
  PageControl pages(&form_, "pages");
  TabSheet sheet(&pages, "sheet");
  Image covered(&form_, "covered");
  covered.SetPicture(Bitmap(90, 60, clMaroon));

  std::vector<Control*> controls = {&panel, &speed, &speed_down, &button, &list,  &edit,   &check,
                                    &radio, &box,   &label,      &combo,  &group, &covered};
  int left = 0;
  for (Control* control : controls) {
    control->SetBounds(left, 0, 80, 60);
    left += 10;
  }
  pages.SetBounds(0, 70, 90, 70);
  controls.push_back(&sheet);
  button.SetFocus();
  form_.Render();  // lays out the box's bars and the pages' sheet
  for (Control* control : controls) {
    ASSERT_TRUE(control->Opaque()) << control->Name();
    const int w = control->Width();
    const int h = control->Height();
    ASSERT_GT(w * h, 0) << control->Name();
    for (const Rect& area : {Rect{0, 0, w, h}, Rect{3, 5, w / 2, h / 2}, Rect{w * 3 / 4, h * 2 / 3, w, h}}) {
      Bitmap surface(w, h, kUnpainted);
      PaintControlTree(*control, surface, area);
      for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
          ASSERT_NE(surface.Pixel(x, y), kUnpainted) << control->Name() << " at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform_test
