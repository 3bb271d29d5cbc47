// The real program, run by the headless runner: hints come up where the pointer rests, in the
// windows' screenshots, and go when it moves on.
#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"
#include "platform/hint_window.h"
#include "platform/png.h"
#include "runner.h"

namespace {

// How many pixels of the hints' pale yellow a screenshot holds.
int HintPixels(const platform::Bitmap& shot) {
  int count = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) count += shot.Pixel(x, y) == platform::clInfoBk ? 1 : 0;
  }
  return count;
}

TEST(HintsTest, AHintShowsWhereThePointerRestsAndGoesWhenItMoves) {
  platform_test::ScratchFolder folder;
  const e2e_test::Outcome outcome = e2e_test::RunScript(folder, "hints.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  struct Shot {
    const char* file;
    bool hint;
  };
  const Shot shots[] = {
      {"hint_option.png", true},
      {"hint_not_yet.png", false},
      {"hint_camp.png", true},
      {"hint_gone.png", false},
  };
  for (const Shot& s : shots) {
    platform::Bitmap shot;
    std::string error;
    ASSERT_TRUE(platform::LoadPngFile((folder.path() / s.file).string(), shot, &error)) << s.file << ": " << error;
    if (s.hint) {
      EXPECT_GT(HintPixels(shot), 300) << s.file;
    } else {
      EXPECT_EQ(HintPixels(shot), 0) << s.file;
    }
  }
}

}  // namespace
