/*
 * Opens help topics by context number, by F1 and directly, then checks the window, its text lines
 * and the transcript. Most cases write a UTF-8 help file into a scratch folder, name it with
 * SetHelpFile and only then ask for a topic. Failures surface as a modal message box instead of a
 * help window, so the code that dismisses the box is queued before the call that raises it. The
 * last case skips files and hands a built topic straight to a window.
 */
#include "platform/help_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/cp932.h"
#include "platform/form.h"
#include "platform/transcript.h"
#include "scratch_folder.h"

namespace platform_test {
namespace {

using platform::App;

// The format in small: a signature line, then topics that each carry a number and a title, with a
// blank line parting paragraphs. The closing @end matters, since a file without it is reported as
// cut off.
constexpr const char* kHelpText =
    "KORVA-HELP 1\n"
    "@topic 1010\n"
    "@title 目次\n"
    "最初の段落。\n"
    "\n"
    "次の段落。\n"
    "@topic 1100\n"
    "@title 自軍の行動\n"
    "政治、軍事、完了。\n"
    "@end\n";

// Help files are UTF-8; the literals here are CP932 like all game text.
std::string Utf8(std::string_view text) { return platform::cp932::ToUtf8(text); }

class HelpWindowTest : public HeadlessTest {
 protected:
  HelpWindowTest() { App().SetTitle("『Vantrel』 "); }
  // The help window belongs to the application and not to the fixture, so one left open would
  // still be found as showing by the next test.
  ~HelpWindowTest() override {
    if (platform::Form* help = App().FindForm("HelpWindow")) help->Hide();
  }
  // A hidden help window can still be found by name, so visibility is checked too and both cases
  // come back as null.
  platform::Form* HelpShowing() {
    platform::Form* help = App().FindForm("HelpWindow");
    return help != nullptr && help->Visible() ? help : nullptr;
  }
  ScratchFolder folder_;
};

TEST_F(HelpWindowTest, AContextNumberOpensItsTopicInThePlainHelpWindow) {
  App().SetHelpFile(folder_.Write("KORVA.HLP", Utf8(kHelpText)).string());
  App().ShowHelp(1100);
  platform::Form* help = HelpShowing();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Caption(), "自軍の行動 - ヘルプ");
  auto* view = help->FindComponentAs<platform::HelpTextView>("Text");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LineCount(), 3) << "the title, a blank line and the paragraph";
  const std::vector<platform::TranscriptEntry>& entries = platform::GetTranscript().Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].source, "help");
  EXPECT_EQ(entries[0].kind, "1100");
  EXPECT_EQ(entries[0].text, "政治、軍事、完了。");

  // The window is a window of its own: it takes input while a modal form shows, and closes.
  platform::Form dialog("frmDialog");
  // ShowModal does not return until a modal result is set, so the steps that close the help and
  // end the dialog are queued first.
  WhenIdle([&] {
    EXPECT_TRUE(App().AcceptsInput(*help));
    App().ClickControl(*help->FindComponent("Close"), platform::MouseButton::Left, {5, 5});
    dialog.SetModalResult(platform::mrOk);
  });
  dialog.ShowModal();
  EXPECT_EQ(HelpShowing(), nullptr);
}

TEST_F(HelpWindowTest, F1OnAFormOpensTheFormsTopic) {
  App().SetHelpFile(folder_.Write("KORVA.HLP", Utf8(kHelpText)).string());
  platform::Form form("frmMain");
  form.Show();
  App().DeliverKeyDown(form, platform::keys::F1, 0);
  EXPECT_EQ(HelpShowing(), nullptr) << "a form without a help context has no topic";
  form.HelpContext = 1010;
  App().DeliverKeyDown(form, platform::keys::F1, 0);
  ASSERT_NE(HelpShowing(), nullptr);
  EXPECT_EQ(HelpShowing()->Caption(), "目次 - ヘルプ");
}

TEST_F(HelpWindowTest, AMissingOrBadFileOrAnUnknownTopicGivesAMessageBox) {
  struct Case {
    std::string file;  // "" for no file at all
    int context;
    std::string says;
  };
  const Case cases[] = {
      {"", 1010, "が見つかりません。"},
      {"not a help file\n", 1010, "このゲームのヘルプファイルではありません。"},
      {"KORVA-HELP 1\n@topic 1010\n@title 目次\n段落。\n", 1010, "途中で切れています。"},
      {kHelpText, 1620, "この画面のヘルプ(番号 1620)は、ヘルプファイルにありません。"},
  };
  for (const Case& c : cases) {
    // Each case expects exactly one entry, so those of the case before must go.
    platform::GetTranscript().Clear();
    // An empty text stands for a path in a folder that is never created; the others overwrite one
    // file in turn.
    const std::string path = c.file.empty() ? (folder_.path() / "none" / "KORVA.HLP").string()
                                            : folder_.Write("bad/KORVA.HLP", Utf8(c.file)).string();
    App().SetHelpFile(path);
    // The error box holds up ShowHelp until OK is clicked, so the click is arranged beforehand.
    WhenIdle([&] {
      platform::Form* box = App().ActiveModalForm();
      ASSERT_NE(box, nullptr);
      App().ClickControl(*box->FindComponent("OK"), platform::MouseButton::Left, {5, 5});
    });
    App().ShowHelp(c.context);
    EXPECT_EQ(HelpShowing(), nullptr);
    ASSERT_EQ(platform::GetTranscript().Entries().size(), 1u) << c.says;
    const platform::TranscriptEntry& entry = platform::GetTranscript().Entries()[0];
    EXPECT_EQ(entry.kind, "error");
    EXPECT_NE(entry.text.find(c.says), std::string::npos) << c.says;
  }
}

TEST_F(HelpWindowTest, TheGamesBackslashPathNamesTheWorkingDirectory) {
  const std::string cwd = std::filesystem::current_path().string();
  // The working directory is shared by the whole process, so it is put back before the result is
  // checked.
  std::filesystem::current_path(folder_.path());
  folder_.Write("KORVA.HLP", Utf8(kHelpText));
  App().SetHelpFile(".\\KORVA.HLP");
  App().ShowHelp(1010);
  std::filesystem::current_path(cwd);
  EXPECT_NE(HelpShowing(), nullptr);
}

TEST_F(HelpWindowTest, ALongTopicScrollsWithKeysAndWheel) {
  platform::HelpWindow window;
  platform::HelpTopic topic;
  topic.context = 1;
  topic.title = "長い項目";
  for (int i = 0; i < 40; ++i) topic.paragraphs.push_back("段落" + std::to_string(i));
  window.ShowTopic(topic);
  platform::HelpTextView& view = window.View();
  // One title line, then a blank line and a text line for each of the 40 paragraphs: 1 + 40 * 2 =
  // 81.
  ASSERT_EQ(view.LineCount(), 81);
  const int last_first = view.LineCount() - view.VisibleLines();
  ASSERT_GT(last_first, 0);
  struct Step {
    int key;
    int first_line;
  };
  // The steps build on each other, each starting from the line the last one left. Up at the top
  // and Down at the end stay put, and a page moves one line less than the view holds, so one line
  // remains in sight.
  const Step steps[] = {
      {platform::keys::Down, 1},       {platform::keys::Up, 0},   {platform::keys::Up, 0},
      {platform::keys::Next, view.VisibleLines() - 1},             {platform::keys::End, last_first},
      {platform::keys::Down, last_first}, {platform::keys::Home, 0},
  };
  for (const Step& step : steps) {
    App().DeliverKeyDown(window, step.key, 0);
    EXPECT_EQ(view.FirstLine(), step.first_line) << step.key;
  }
  App().DeliverMouseWheel(window, -2, 0, view.ClientToForm({20, 20}));
  EXPECT_EQ(view.FirstLine(), 6);
  App().DeliverKeyDown(window, platform::keys::Escape, 0);
  EXPECT_FALSE(window.Visible());
}

}  // namespace
}  // namespace platform_test
