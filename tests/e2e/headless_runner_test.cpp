// The headless runner as a player of scripts: the built vantrel-headless runs the real program.
#include <gtest/gtest.h>

#include <string>

#include "runner.h"
#include "platform/color.h"
#include "platform/png.h"

namespace {

using e2e_test::Outcome;
using e2e_test::ReadFile;
using e2e_test::RunCommand;
using e2e_test::Runner;

// Runs the runner on `script` inside `folder`, the program's working directory.
Outcome RunHeadless(const platform_test::ScratchFolder& folder, const std::string& script) {
  // The script is written first, then the shell changes into the folder, so relative names in it
  // such as title.png and shown.txt land there. The runner gets the bare name script.txt, which is
  // why the expected messages begin with "script.txt:". The single quotes keep a folder path with
  // spaces in one piece.
  folder.Write("script.txt", script);
  return RunCommand("cd '" + folder.path().string() + "' && " + Runner() + " script.txt");
}

// The script closes Form1 last because commands left over when the program ends make the run fail
// with status 1, as a case of the next test shows.
TEST(HeadlessRunnerTest, RunsTheProgramTakesAScreenshotAndWritesTheLog) {
  platform_test::ScratchFolder folder;
  // The title menu's load entry in a folder without a save file: the program says so in a box.
  const Outcome outcome = RunHeadless(folder,
                                      "seed 1\n"
                                      "wait\n"
                                      "screenshot Form1 title.png\n"
                                      "click Form1.rbnMdlSel_3\n"
                                      "click Form1.bbnMdlOk\n"
                                      "screenshot MessageBox box.png\n"
                                      "click MessageBox.OK\n"
                                      "log shown.txt\n"
                                      "close Form1\n");
  // A failed run stops the test here, with the runner's output as the reason, since the pictures
  // and the log read below come from the script's own commands.
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");
  platform::Bitmap title;
  std::string error;
  ASSERT_TRUE(platform::LoadPngFile((folder.path() / "title.png").string(), title, &error)) << error;
  EXPECT_EQ(title.Width(), 457);
  EXPECT_EQ(title.Height(), 337);
  platform::Bitmap box;
  ASSERT_TRUE(platform::LoadPngFile((folder.path() / "box.png").string(), box, &error)) << error;
  EXPECT_GT(box.Width(), 100);
  EXPECT_EQ(box.Pixel(17, 28), platform::Rgb(0, 64, 200)) << "the information icon";
  // The whole file is compared, so one more box, or a different answer to this one, fails the
  // test.
  EXPECT_EQ(ReadFile(folder.path() / "shown.txt"),
            "message box [information] -> OK\n"
            "    \xE3\x82\xBB\xE3\x83\xBC\xE3\x83\x96\xE3\x81\x95\xE3\x82\x8C\xE3\x81\x9F"
            "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF\xE3\x81\x8C\xE8\xA6\x8B\xE3\x81\xA4"
            "\xE3\x81\x8B\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\xE3\x80\x82\n")
      << "the text of the box, in UTF-8";
}

TEST(HeadlessRunnerTest, ABadScriptSaysWhereAndFails) {
  struct Case {
    std::string script;
    // 2 for a line that cannot be understood, 1 for a script that reads well but cannot be carried
    // out to its end.
    int status;
    std::string says;
  };
  const Case cases[] = {
      {"wait\n\nscreenshot\n", 2, "script.txt:3: \"screenshot\" takes"},
      {"wait\nclick btnNowhere\n", 1, "script.txt:2: there is no control \"btnNowhere\""},
      {"close Form1\nwait\n", 1, "the program ended with 1 commands of the script left"},
      // Control bytes of a bad line reach the terminal escaped, never as a terminal command.
      {"\x1b[2Jwait\n", 2, "script.txt:1: there is no command \"\\x1b[2Jwait\""},
      {"wait\nclick \"btn\x1b]0;title\x07\"\n", 1, "there is no control \"btn\\x1b]0;title\\x07\""},
  };
  for (const Case& c : cases) {
    platform_test::ScratchFolder folder;
    const Outcome outcome = RunHeadless(folder, c.script);
    EXPECT_EQ(outcome.status, c.status) << c.script << outcome.output;
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    // Finds either byte, ESC or BEL, anywhere in the output; the escaped text expected above
    // spells them with a backslash and so does not match.
    EXPECT_EQ(outcome.output.find_first_of("\x1b\x07"), std::string::npos) << "a raw control byte: " << outcome.output;
  }
}

TEST(HeadlessRunnerTest, AMissingScriptOrNoArgumentIsAClearError) {
  platform_test::ScratchFolder folder;
  // The folder stays empty, so the named script cannot exist.
  const Outcome missing = RunCommand(Runner() + " '" + (folder.path() / "none.txt").string() + "'");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos) << missing.output;
  EXPECT_NE(missing.output.find("there is no such file"), std::string::npos) << missing.output;
  const Outcome bare = RunCommand(Runner());
  EXPECT_EQ(bare.status, 2);
  EXPECT_NE(bare.output.find("usage: vantrel-headless SCRIPT"), std::string::npos) << bare.output;
}

}  // namespace
