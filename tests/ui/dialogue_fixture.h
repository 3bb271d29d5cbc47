#pragma once
// Fixture of the person window and message box tests: a reset world on the headless backend with
// the main window and the person window, persons and cities named at will, the person window
// answered by clicks, and probes that find where a label shows the blanks left for names and where
// the names were painted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/headless_fixture.h"
#include "../state/blank_world.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/color.h"
#include "platform/cp932.h"
#include "platform/geometry.h"
#include "platform/label.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/person_window.h"
#include "support/test_text.h"

namespace dialogue_test {

inline std::string Utf8(std::string_view sjis) { return platform::cp932::ToUtf8(sjis); }
inline std::string U8(const char8_t* utf8) { return reinterpret_cast<const char*>(utf8); }

// A run of blanks that a label shows where a name belongs.
struct NameRun {
  std::string name;  // the name the log writes into the run
  int line = 0;
  int column = 0;
};

// The runs of `caption` that the log's `logged` text fills with names (names hold no blanks), and
// where `label` shows them: its lines are pieces of the caption in order, with only line ends and
// swallowed blanks between them.
inline std::vector<NameRun> FindNameRuns(const platform::Label& label, const std::string& logged) {
  const std::string& caption = label.Caption();
  std::vector<NameRun> runs;
  if (logged.size() != caption.size()) {
    ADD_FAILURE() << "the log's text differs in length from the label's";
    return runs;
  }
  const std::vector<std::string> lines = label.Lines();
  std::vector<std::size_t> starts;
  std::size_t pos = 0;
  for (const std::string& line : lines) {
    pos = caption.find(line, pos);
    starts.push_back(pos);
    pos += line.size();
  }
  for (std::size_t i = 0; i < caption.size();) {
    if (caption[i] != ' ' || logged[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < caption.size() && caption[end] == ' ' && logged[end] != ' ') ++end;
    NameRun run{logged.substr(i, end - i), -1, -1};
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (starts[k] <= i && end <= starts[k] + lines[k].size()) {
        run.line = static_cast<int>(k);
        run.column = static_cast<int>(i - starts[k]);
      }
    }
    runs.push_back(run);
    i = end;
  }
  return runs;
}

// Pixels of `area` in `bitmap` that differ from `background`.
inline int CountInk(const platform::Bitmap& bitmap, const platform::Rect& area, platform::Color background) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (bitmap.Pixel(x, y) != background) ++count;
    }
  }
  return count;
}

// The cell a name of `length` bytes takes when painted at (x, y); a bold name may reach one pixel
// further right.
inline platform::Rect NameCell(int x, int y, std::size_t length) {
  return platform::Rect{x, y, x + static_cast<int>(length) * 6 + 1, y + 12};
}

// The cells in which the names of `runs` belong for a label whose corner lies at `origin`: over
// their blanks, the city's name (`city`) two pixels further right.
inline std::vector<platform::Rect> CellsOf(const std::vector<NameRun>& runs, platform::Point origin,
                                           const std::string& city) {
  std::vector<platform::Rect> cells;
  for (const NameRun& run : runs) {
    const int shift = run.name == city ? 2 : 0;
    cells.push_back(NameCell(origin.x + run.column * 6 + shift, origin.y + run.line * 12, run.name.size()));
  }
  return cells;
}

// Checks that every pixel of `area` that differs from `background` lies in one of `cells`, and that
// each cell holds some: the names were painted there and nowhere else.
inline void ExpectInkOnlyIn(const platform::Bitmap& bitmap, const platform::Rect& area, platform::Color background,
                            const std::vector<platform::Rect>& cells, const std::string& what) {
  for (const platform::Rect& cell : cells) {
    EXPECT_GT(CountInk(bitmap, cell, background), 0) << what << ": nothing painted at (" << cell.left << ", "
                                                       << cell.top << ")";
  }
  int stray = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      bool inside = false;
      for (const platform::Rect& cell : cells) inside = inside || cell.Contains({x, y});
      if (!inside && bitmap.Pixel(x, y) != background) ++stray;
    }
  }
  EXPECT_EQ(stray, 0) << what << ": pixels painted outside the names' cells";
}

class DialogueTest : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    ResetWorld();
    main_ = std::make_unique<TForm1>();
    main_->ShowMainScreen();
    CreateForm2();
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    platform::GetTranscript().Clear();
  }
  void TearDown() override { main_.reset(); }

  // A regular person in play, named `name`, serving warlord `w`.
  static void MakePerson(int p, const std::string& name, int w = 1) {
    TSyou& s = Syou[p];
    s.Name = name;
    s.NameImg = -1;
    s.Status = StNormal;
    s.SyouGun = static_cast<std::uint8_t>(w);
  }
  static void MakeCity(int c, const std::string& name, int region = 1) {
    Tosi[c].Name = name;
    Tosi[c].NameImg = -1;
    Tosi[c].Region = static_cast<std::uint8_t>(region);
  }

  // Clicks `button` the next time the program waits for input (the person window is then showing).
  void AnswerWith(platform::Button& button) {
    WhenIdle([&button] {
      ASSERT_TRUE(button.Reachable()) << "the button " << button.Name() << " cannot be clicked";
      platform::App().ClickControl(button, platform::MouseButton::Left, {button.Width() / 2, button.Height() / 2});
    });
  }

  // Shows one line and answers it with `button`; returns the answer.
  int Say(int kind, int speaker, int other, int buttons, std::string_view text, platform::Button& button) {
    AnswerWith(button);
    Form2->SWMsg(kind, speaker, other, buttons, text);
    return Form2->ModalResult();
  }

  static const platform::TranscriptEntry& LastEntry() { return platform::GetTranscript().Entries().back(); }

  std::unique_ptr<TForm1> main_;
};

}  // namespace dialogue_test
