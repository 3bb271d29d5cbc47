// The real program, run by the headless runner, from the title screen to the main screen of a new
// game: scenario 1 with the beginner settings, scenario 2 without them, and the close question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runner.h"
#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/png.h"

namespace {

using e2e_test::Outcome;
using e2e_test::ReadFile;
using e2e_test::RunScript;

// A failed load is recorded with EXPECT_TRUE because the fatal ASSERT macros of GoogleTest work
// only in functions returning void. The caller therefore still receives a bitmap and carries on,
// and the failure message names the picture and the loader's error.
platform::Bitmap Screenshot(const platform_test::ScratchFolder& folder, const std::string& name) {
  platform::Bitmap shot;
  std::string error;
  EXPECT_TRUE(platform::LoadPngFile((folder.path() / name).string(), shot, &error)) << name << ": " << error;
  return shot;
}

// Both sides are checked without stopping, so one run reports a wrong width and a wrong height
// together, each labelled with `what`.
void ExpectSize(const platform::Bitmap& shot, int width, int height, const std::string& what) {
  EXPECT_EQ(shot.Width(), width) << what;
  EXPECT_EQ(shot.Height(), height) << what;
}

// Where the log (UTF-8) has `text`; npos when it does not.
std::size_t Find(const std::string& log, const char8_t* text) { return log.find(reinterpret_cast<const char*>(text)); }

// The frame corner of warlord w's portrait on the own-warlord screen, in the window's client area
// (the picture lies at (8, 8)).
platform::Point FrameCorner(int w) { return {8 + (w - 1) % 3 * 143 + 25 - 2, 8 + (w - 1) / 3 * 143 + 12 - 2}; }

// The frame colour that marks a warlord as open to choice; one pixel at the frame's corner stands
// for the whole frame.
constexpr platform::Color Yellow = platform::Rgb(255, 255, 0);

TEST(TitleToMainTest, ScenarioOneWithBeginnerSettingsReachesTheMainScreenAndClosingAsks) {
  platform_test::ScratchFolder folder;
  const Outcome outcome = RunScript(folder, "scenario1_beginner.txt");
  // Stops here when the run failed, since everything below reads files which that run leaves in
  // the folder.
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");

  ExpectSize(Screenshot(folder, "title.png"), 457, 337, "the title screen");
  const platform::Bitmap warlord = Screenshot(folder, "warlord.png");
  ExpectSize(warlord, 457, 337, "the own-warlord screen");
  // FrameCorner lays the six portraits in rows of three, 143 pixels apart. Warlord 5 is in the
  // second column of the second row, so its corner is (8 + 143 + 23, 8 + 143 + 10) = (174, 161).
  for (int w = 1; w <= 6; ++w) {
    EXPECT_EQ(warlord.Pixel(FrameCorner(w).x, FrameCorner(w).y), Yellow) << "warlord " << w << " is offered";
  }
  const platform::Bitmap picked = Screenshot(folder, "picked.png");
  EXPECT_EQ(picked.Pixel(FrameCorner(1).x, FrameCorner(1).y), platform::Rgb(255, 0, 0)) << "the pick in red";
  // The neighbour must stay yellow, which shows that the pick recolours one frame and not the
  // whole row.
  EXPECT_EQ(picked.Pixel(FrameCorner(2).x, FrameCorner(2).y), Yellow);
  ExpectSize(Screenshot(folder, "main.png"), 632, 425, "the main screen");

  const std::string shown = ReadFile(folder.path() / "shown.txt");
  const std::size_t question = Find(shown, u8"初級設定にしますか?");
  const std::size_t greeting = Find(shown, u8" それでは開始いたします。");
  // Both texts must be found before their places are compared: npos is the largest size_t, so a
  // missing greeting would otherwise pass as coming after the question.
  ASSERT_NE(question, std::string::npos) << shown;
  ASSERT_NE(greeting, std::string::npos) << shown;
  EXPECT_LT(question, greeting);
  EXPECT_NE(Find(shown, u8"-> Yes"), std::string::npos) << shown;
  EXPECT_NE(Find(shown, u8" ｹﾞｰﾑｽﾀｰﾄです。"), std::string::npos) << shown;
  EXPECT_NE(Find(shown, u8" 西暦193年になりました。"), std::string::npos) << "the clock has run: " << shown;
  EXPECT_EQ(Find(shown, u8"message box"), std::string::npos) << "nothing asked before the close";

  const std::string closing = ReadFile(folder.path() / "closing.txt");
  // The searched text spans several log lines, so their breaks and indentation must match as well
  // as the words and the Cancel answer.
  EXPECT_NE(Find(closing, u8"message box [confirmation] -> Cancel\n    『Vantrel』\n      を終了しますか?"),
            std::string::npos)
      << closing;
}

TEST(TitleToMainTest, ScenarioTwoWithoutBeginnerSettingsOffersThreeWarlords) {
  platform_test::ScratchFolder folder;
  const Outcome outcome = RunScript(folder, "scenario2_plain.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");

  const platform::Bitmap warlord = Screenshot(folder, "warlord.png");
  for (int w = 1; w <= 6; ++w) {
    const platform::Point corner = FrameCorner(w);
    // Comparing two truth values checks both directions: frames 1 to 3 must be yellow and frames 4
    // to 6 must not be.
    EXPECT_EQ(warlord.Pixel(corner.x, corner.y) == Yellow, w <= 3) << "warlord " << w;
  }
  ExpectSize(Screenshot(folder, "main.png"), 632, 425, "the main screen");
  const std::string shown = ReadFile(folder.path() / "shown.txt");
  EXPECT_NE(Find(shown, u8"-> No"), std::string::npos) << shown;
  EXPECT_NE(Find(shown, u8" 西暦209年になりました。"), std::string::npos) << shown;
}

}  // namespace
