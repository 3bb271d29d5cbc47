// The rows of a council on the choice panel: the minister's type icon, his name and what he stands
// for, in two columns of four.
#include "state/name_tables.h"
#include "state/tables.h"
#include "turn/councils.h"
#include "ui/choice_panel.h"
#include "ui/draw_names.h"
#include "ui/draw_strips.h"
#include "ui/main_window.h"

namespace {

constexpr int kColumnWidth = 114;
constexpr int kRowHeight = 18;

// Modes 0 and 1 carry the choice in the hundreds: a value of 302 looks up entry 3 and the
// remainder is ignored. An index outside the table leaves a bare colon, an unknown mode no text.
std::string RowLabel(int mode, std::int32_t value) {
  switch (mode) {
    case 0:
      return ResponseName.Contains(value / 100) ? ":" + ResponseName[value / 100].Str() : std::string(":");
    case 1: return PolicyName.Contains(value / 100) ? ":" + PolicyName[value / 100].Str() : std::string(":");
    case 2: return value == 1 ? ":賛成" : ":反対";
    default: return {};
  }
}

}  // namespace

void DrawMdlCouncil(int mode) {
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  platform::Canvas& canvas = form->imgMdl.PictureCanvas();
  // Wipes the rows of the previous council, since empty slots are skipped below and paint nothing
  // over them.
  canvas.FillRect({0, 0, form->imgMdl.Width(), form->imgMdl.Height()});
  int n = 0;
  for (int i = 0; i < ChoiceCount; ++i) {
    const int s = SelSyou[i];
    if (s <= 0 || !Syou.Contains(s)) continue;
    // Slots run down a column first: i = 5 is column 1, row 1, so x = 114 and y = 20.
    const int x = (i / 4) * kColumnWidth;
    const int y = (i % 4) * kRowHeight + 2;
    DrawTypeIcon(canvas, x, Syou[s].SyouType, y);
    DrawSyouName(canvas, x + 17, s, y + 4);
    const std::string label = RowLabel(mode, SelValue[i]);
    if (!label.empty()) canvas.TextOut(x + 59, y + 4, label);
    if (platform::RadioButton* button = form->MdlSelBtn[n + 1]) button->Show();
    ++n;
  }
  form->imgMdl.Invalidate();
}
