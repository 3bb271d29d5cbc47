// The real program, run by the headless runner: every window of the main screen opened from the
// command panel and photographed.
#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"
#include "platform/png.h"
#include "runner.h"

namespace {

TEST(WindowsTest, EachWindowOfTheMainScreenOpensFromTheCommandPanel) {
  platform_test::ScratchFolder folder;
  const e2e_test::Outcome outcome = e2e_test::RunScript(folder, "windows.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  struct Shot {
    const char* file;
    int width;
    int height;
  };
  // The order matters, because each picture is compared with the one just before it. Pictures of
  // the same window size stand together, so a command that left the former page on screen is
  // noticed.
  const Shot shots[] = {
      {"info_persons.png", 374, 300}, {"info_warlords.png", 374, 300}, {"info_options.png", 374, 300},
      {"info_sounds.png", 374, 300},  {"warlord.png", 179, 266},       {"warlord_next.png", 179, 266},
      {"sketch.png", 180, 180},
  };
  platform::Bitmap previous;
  for (const Shot& s : shots) {
    platform::Bitmap shot;
    std::string error;
    ASSERT_TRUE(platform::LoadPngFile((folder.path() / s.file).string(), shot, &error)) << s.file << ": " << error;
    EXPECT_EQ(shot.Width(), s.width) << s.file;
    EXPECT_EQ(shot.Height(), s.height) << s.file;
    // Only pictures of equal size are compared pixel by pixel. The sketch, 180 by 180 after a 179
    // by 266 window, is checked for its size alone.
    if (previous.Width() == shot.Width() && previous.Height() == shot.Height()) {
      bool differs = false;
      // Both loops end at the first differing pixel; one is enough.
      for (int y = 0; y < shot.Height() && !differs; ++y) {
        for (int x = 0; x < shot.Width() && !differs; ++x) differs = shot.Pixel(x, y) != previous.Pixel(x, y);
      }
      EXPECT_TRUE(differs) << s.file << " shows something new";
    }
    previous = shot;
  }
}

}  // namespace
