// Screenshots of the person window and of the message box in a real scenario, with the portrait
// sheets and the name strips loaded, written to the test's temporary folder for a person to look
// at; the test checks that the pictures hold what they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../state/scenario_fixture.h"
#include "dialogue_fixture.h"
#include "platform/png.h"
#include "ui/message_box.h"
#include "ui/picture_sheets.h"

namespace dialogue_test {
namespace {

class DialogueScreenshotTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    scenario_test::Build(1);
    LoadPictureSheets();  // the sheets missing from the art stay empty and draw nothing
    PlayerGun = 1;
  }
  void TearDown() override {
    FreePictureSheets();
    DialogueTest::TearDown();
  }

  // The first person of the table whose name is drawn from the name strip, else 0.
  static int PersonWithNameImage() {
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      if (Syou[p].NameImg >= 0) return p;
    }
    return 0;
  }

  static std::string Shot(const std::string& name) { return ::testing::TempDir() + name; }

  // The colours used in `area` of `bitmap`, up to `limit`.
  static int ColourCount(const platform::Bitmap& bitmap, const platform::Rect& area, int limit) {
    std::vector<platform::Color> seen;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const platform::Color c = bitmap.Pixel(x, y);
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        if (static_cast<int>(seen.size()) >= limit) return limit;
      }
    }
    return static_cast<int>(seen.size());
  }
};

TEST_F(DialogueScreenshotTest, PersonWindow) {
  const int speaker = Gun[1].Ruler;
  const int other = PersonWithNameImage() > 0 ? PersonWithNameImage() : 2;
  for (const auto& [kind, file] : {std::pair{1601, "person_window_1601.png"}, std::pair{3, "person_window_3.png"}}) {
    WhenIdle([file] {
      std::string error;
      EXPECT_TRUE(platform::SavePngFile(Shot(file), Form2->Render(), &error)) << error;
      const platform::Bitmap& shown = Form2->Render();
      // The portrait's frame, a portrait of many colours when its sheet is there, the balloon beside.
      EXPECT_EQ(shown.Pixel(1, 1), platform::clRed);
      if (!PicKao1.Empty()) {
        EXPECT_GT(ColourCount(shown, {6, 5, 106, 125}, 8), 4);
      }
      EXPECT_EQ(shown.Pixel(230, 90), platform::clWhite);
    });
    AnswerWith(Form2->btnSKOk);
    Form2->SWMsg(kind, speaker, other, SWBtnOk, Sjis(u8"に参上いたしました。\r\nお見知りおきを。"));
  }
}

TEST_F(DialogueScreenshotTest, MessageBox) {
  UWMsg(1512, Gun[1].Ruler, Sjis(u8"に\r\n兵力[12000]で出兵します。"));
  std::string error;
  EXPECT_TRUE(platform::SavePngFile(Shot("message_box.png"), main_->Render(), &error)) << error;
  EXPECT_GT(CountInk(main_->imgUMsg.Picture(), {2, 2, 160, 90}, platform::clWhite), 0);
}

}  // namespace
}  // namespace dialogue_test
