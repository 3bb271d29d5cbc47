// The options: the info window's defaults, the registry store (read, written, deleted, refused),
// the speed handler, the close handler's sketch options, and the sound files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "command_fixture.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "ui/move_horse_option.h"
#include "ui/option_last_check.h"
#include "ui/options.h"
#include "ui/options_output.h"
#include "ui/options_registry.h"
#include "ui/other_windows.h"

namespace command_test {
namespace {

using platform_test::ScopedEnv;
using platform_test::ScratchFolder;

// Runs each test against its own registry store: XDG_CONFIG_HOME points into a scratch folder, so
// options written by one test are not seen by the next and the user's real settings stay
// untouched.
class OptionsTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    config_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", folder_.path().string());
  }
  void TearDown() override {
    // Undoes SetUp in reverse order, so the environment variable has its former value again before
    // the base fixture takes its windows down.
    config_.reset();
    CommandTest::TearDown();
  }

  // Answers the next message box with `button` and keeps its text.
  void Answer(const char* button) {
    // The answer is only queued here, so it must be queued before the call that opens the box,
    // since that call does not return until the box is closed. Several answers are used in the
    // order they were queued. The text is taken before the click because the click can bring up
    // the next box, whose entry would then be the last one.
    WhenIdle([this, button] {
      platform::Form* box = platform::App().ActiveModalForm();
      ASSERT_NE(box, nullptr) << "no message box is up";
      said_.push_back(platform::GetTranscript().Entries().back().text);
      auto* b = box->FindComponentAs<platform::Button>(button);
      ASSERT_NE(b, nullptr) << button;
      Click(*b);
    });
  }

  static platform::Registry Store() { return platform::Registry(); }

  // Declared before config_ so that it is destroyed after it: the folder outlives the variable
  // that points to it.
  ScratchFolder folder_;
  std::unique_ptr<ScopedEnv> config_;
  std::vector<std::string> said_;  // CP932, as shown
};

TEST_F(OptionsTest, TheWindowStartsWithTheDefaults) {
  EXPECT_EQ(Form3->cbbOpSpeed.ItemIndex(), 2);
  EXPECT_EQ(OpSpeed, 2);
  // The interval follows from the default speed: 2 * 80 + 220 = 380.
  EXPECT_EQ(main_->timBtlWait.Interval(), 380);
  EXPECT_EQ(Form3->SketchRateOption(), 1);
  EXPECT_EQ(Form3->SketchRedrawOption(), 1);
  EXPECT_EQ(Form3->rgpOpDSYouso.ItemIndex(), 0);
  EXPECT_TRUE(OpLastCheck());
  EXPECT_TRUE(OpSenDisp());
  EXPECT_FALSE(OpMsgCut());
  EXPECT_TRUE(OpBeep());
  EXPECT_TRUE(OpUmaPaka());
  Form3->cbxOpUmaPaka.SetChecked(false);
  EXPECT_FALSE(OpUmaPaka());
}

TEST_F(OptionsTest, WrittenOptionsAreReadBackByAFreshStore) {
  // Each value set here differs from its default, so finding it again after the windows are
  // rebuilt can only come from the store. The options left alone, such as OpSenDisp and the fourth
  // sound name, must come back as their defaults.
  Form3->cbbOpSpeed.SetItemIndex(0);
  Form3->cbbOpF4Rate.SetItemIndex(5);
  Form3->cbbOpRedrow.SetItemIndex(2);
  Form3->rgpOpDSYouso.SetItemIndex(1);
  Form3->cbxOpLastCheck.SetChecked(false);
  Form3->cbxOpMsgCut.SetChecked(true);
  Form3->cbxOpUmaPaka.SetChecked(false);
  Form3->edtSD[3]->SetText("sounds/ambush.wav");
  ASSERT_TRUE(AccessOpRegistry(2));

  CreateOtherWindows();  // a new program run: the defaults again
  // Shows that the new window does not carry the old selection over; without this the checks below
  // could pass with nothing read.
  ASSERT_EQ(Form3->cbbOpSpeed.ItemIndex(), 2);
  ASSERT_TRUE(AccessOpRegistry(1));
  EXPECT_EQ(Form3->cbbOpSpeed.ItemIndex(), 0);
  EXPECT_EQ(Form3->cbbOpF4Rate.ItemIndex(), 5);
  EXPECT_EQ(Form3->cbbOpRedrow.ItemIndex(), 2);
  EXPECT_EQ(Form3->rgpOpDSYouso.ItemIndex(), 1);
  EXPECT_FALSE(OpLastCheck());
  EXPECT_TRUE(OpMsgCut());
  EXPECT_FALSE(OpUmaPaka());
  EXPECT_TRUE(OpSenDisp());
  EXPECT_EQ(Form3->edtSD[3]->Text(), "sounds/ambush.wav");
  EXPECT_EQ(Form3->edtSD[4]->Text(), "");
}

// The store is filled with a mix of bad and good values, and the controls are set away from their
// defaults first, so that falling back to the default and staying unchanged give different
// results. For the speed, 0 is shown and 4 is stored, and the result is the default 2; for the
// redraw choice, 0 is shown and a string is stored, and 0 stays. One bad value does not stop the
// ones after it from being read: NPCBeep still takes effect.
TEST_F(OptionsTest, ReadingChecksEachValueOnItsOwn) {
  platform::Registry store = Store();
  ASSERT_TRUE(store.OpenKey("\\Software\\MOLTE\\Tarn", true));
  ASSERT_TRUE(store.WriteInteger("Speed", 4));       // out of range: the default
  ASSERT_TRUE(store.WriteInteger("F4Rate", 6));      // out of range: the default
  ASSERT_TRUE(store.WriteString("Redrow", "2"));     // not a number: unchanged
  ASSERT_TRUE(store.WriteInteger("SYouso", -1));     // out of range: the default
  ASSERT_TRUE(store.WriteString("LastChk", "yes"));  // not a number: unchanged
  ASSERT_TRUE(store.WriteInteger("NPCBeep", 0));
  ASSERT_TRUE(store.WriteInteger("Sound05", 3));     // not a string: unchanged
  Form3->cbbOpSpeed.SetItemIndex(0);
  Form3->cbbOpF4Rate.SetItemIndex(4);
  Form3->cbbOpRedrow.SetItemIndex(0);
  Form3->rgpOpDSYouso.SetItemIndex(1);
  Form3->edtSD[5]->SetText("keep.wav");
  ASSERT_TRUE(AccessOpRegistry(1));
  EXPECT_EQ(Form3->cbbOpSpeed.ItemIndex(), 2);
  EXPECT_EQ(Form3->cbbOpF4Rate.ItemIndex(), 1);
  EXPECT_EQ(Form3->cbbOpRedrow.ItemIndex(), 0);
  EXPECT_EQ(Form3->rgpOpDSYouso.ItemIndex(), 0);
  EXPECT_TRUE(OpLastCheck());
  EXPECT_FALSE(OpBeep());
  EXPECT_EQ(Form3->edtSD[5]->Text(), "keep.wav");
}

TEST_F(OptionsTest, AMissingKeyChangesNothing) {
  Form3->cbbOpSpeed.SetItemIndex(3);
  // A key that does not exist counts as success, and the speed stays at 3 instead of going back to
  // the default 2.
  ASSERT_TRUE(AccessOpRegistry(1));
  EXPECT_EQ(Form3->cbbOpSpeed.ItemIndex(), 3);
  EXPECT_FALSE(Store().KeyExists("\\Software\\MOLTE")) << "reading creates nothing";
}

TEST_F(OptionsTest, DeletingLeavesTheMakerKeyWhileAnotherProductUsesIt) {
  ASSERT_TRUE(AccessOpRegistry(2));
  platform::Registry store = Store();
  ASSERT_TRUE(store.OpenKey("\\Software\\MOLTE\\Other", true));
  store.CloseKey();
  ASSERT_TRUE(AccessOpRegistry(3));
  EXPECT_FALSE(store.KeyExists("\\Software\\MOLTE\\Tarn"));
  EXPECT_TRUE(store.KeyExists("\\Software\\MOLTE"));
  ASSERT_TRUE(store.DeleteKey("\\Software\\MOLTE\\Other"));
  // Removing the other product's key by hand leaves the maker's key in place, so the options are
  // written and deleted once more to let the delete step find the parent empty.
  ASSERT_TRUE(AccessOpRegistry(2));
  ASSERT_TRUE(AccessOpRegistry(3));
  EXPECT_FALSE(store.KeyExists("\\Software\\MOLTE")) << "the maker's key goes with its last product";
}

// Each click runs a chain of boxes: Yes to the first question saves, No leads to a second question
// where Yes deletes, and a notice closed with OK ends both. The count of texts in said_ proves
// that no box was skipped.
TEST_F(OptionsTest, TheOutputButtonSavesOrDeletesAndOwnsUpToAFailure) {
  Form3->pclInfo.SetActivePage(Form3->tbsOption);
  Answer("Yes");
  Answer("OK");
  sbnOutputClick();
  ASSERT_EQ(said_.size(), 2u);
  EXPECT_EQ(said_[1], "\r\n設定の保存を行いました。");
  EXPECT_TRUE(Store().KeyExists("\\Software\\MOLTE\\Tarn"));

  said_.clear();
  Answer("No");
  Answer("Yes");
  Answer("OK");
  sbnOutputClick();
  ASSERT_EQ(said_.size(), 3u);
  EXPECT_EQ(said_[2], "\r\n設定の削除を行いました。");
  EXPECT_FALSE(Store().KeyExists("\\Software\\MOLTE\\Tarn"));

  // A store that cannot be written: its folder's place is taken by a file.
  const std::filesystem::path blocked = folder_.Write("blocked", "not a folder");
  // Overrides the fixture's folder until the test body ends, then puts it back before TearDown
  // restores the outer value.
  const ScopedEnv no_store("XDG_CONFIG_HOME", blocked.string());
  said_.clear();
  Answer("Yes");
  Answer("OK");
  sbnOutputClick();
  ASSERT_EQ(said_.size(), 2u);
  EXPECT_EQ(said_[1].find("保存を行いました"), std::string::npos) << said_[1];
  EXPECT_EQ(platform::GetTranscript().Entries().back().kind, "error");
  // All queued answers were used, so the failed save showed exactly the question and one notice.
  EXPECT_EQ(StepsLeft(), 0u);

  // On a list tab the button does nothing.
  Form3->pclInfo.SetActivePage(Form3->tbsSyou);
  const std::size_t shown = platform::GetTranscript().Entries().size();
  sbnOutputClick();
  EXPECT_EQ(platform::GetTranscript().Entries().size(), shown);
}

TEST_F(OptionsTest, TheSpeedAndRedrawHandlersSetTheTimer) {
  for (int speed = 0; speed <= 3; ++speed) {
    Form3->cbbOpSpeed.SetItemIndex(speed);
    // The redraw list's handler is called directly after the speed index is set, and both OpSpeed
    // and the timer must match afterwards: speeds 0 to 3 give 220, 300, 380 and 460.
    Form3->cbbOpRedrow.OnChange(Form3->cbbOpRedrow);
    EXPECT_EQ(OpSpeed, speed);
    EXPECT_EQ(main_->timBtlWait.Interval(), speed * 80 + 220);
  }
}

TEST_F(OptionsTest, ClosingTheInfoWindowHandsChangedSketchOptionsOn) {
  main_->sbnInfoOpen.SetDown(true);
  Form3->cbbOpF4Rate.SetItemIndex(3);
  // Queued first because ShowModal returns only once the window has closed. The rate was changed
  // to 3 while the redraw choice kept its default 1, and both must reach Form4.
  WhenIdle([] { Form3->Close(); });
  Form3->ShowModal();
  EXPECT_EQ(Form4->FRate, 3);
  EXPECT_EQ(Form4->FRedraw, 1);
  EXPECT_FALSE(main_->sbnInfoOpen.Down());
}

// A stand-in for the audio device that keeps what it was asked to play.
class RecordingOutput final : public platform::AudioOutput {
 public:
  bool Start(const platform::WavFormat&, std::span<const std::uint8_t> samples) override {
    started.push_back(samples.size());
    return true;
  }
  void Stop() override {}
  // The size of the sample data for each start; the tests use only the number of entries, clearing
  // the list between cases.
  std::vector<std::size_t> started;
};

// Builds the smallest useful WAV in memory: one channel of 8-bit samples at 8000 Hz, so the byte
// rate is also 8000 and a frame is one byte. Numbers are written low byte first whatever the
// host's byte order.
std::string TinyWav() {
  std::string wav = "RIFF";
  const auto u32 = [&wav](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto u16 = [&wav](std::uint16_t v) {
    wav += static_cast<char>(v & 0xFF);
    wav += static_cast<char>(v >> 8);
  };
  // The RIFF size leaves out its own eight leading bytes: 36 bytes of remaining headers plus 4 of
  // samples is 40, for a file of 48 bytes.
  u32(36 + 4);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  wav += "data";
  u32(4);
  // 0x80 is the middle of the unsigned 8-bit range, that is, silence.
  wav += std::string(4, '\x80');
  return wav;
}

TEST_F(OptionsTest, SoundFilesPlayOnlyWhenTheyAreSoundFiles) {
  RecordingOutput output;
  // The player is shared by the whole program, so the recording output set here stays in use until
  // it is replaced at the end of the test.
  platform::SoundPlayer& sound = platform::GameSound();
  sound.SetOutput(output);
  sound.SetEnabled(true);
  const std::string good = folder_.Write("good.wav", TinyWav()).string();
  const std::string text = folder_.Write("bad.wav", "this is not a sound").string();
  std::filesystem::create_directories(folder_.path() / "folder.wav");
  struct Case {
    const char* what;
    std::string file;
    bool plays;
  };
  const Case cases[] = {
      {"a plain WAV file", good, true},
      {"an empty name", "", false},
      {"a file that is not a sound", text, false},
      {"a folder", (folder_.path() / "folder.wav").string(), false},
      {"a missing file", (folder_.path() / "missing.wav").string(), false},
      {"a shell command", "$(touch " + (folder_.path() / "ran").string() + ")", false},
  };
  for (const Case& c : cases) {
    output.started.clear();
    Form3->edtSD[1]->SetText(c.file);
    Click(*Form3->bbnSD[1]);
    EXPECT_EQ(output.started.size(), c.plays ? 1u : 0u) << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "ran")) << "a name never reaches a shell";
  // Slot 12 gets a playable file so that the last call proves the upper bound is included, while
  // 0, 13 and -1 must be turned away by their number alone.
  Form3->edtSD[12]->SetText(good);
  output.started.clear();
  for (int n : {0, 13, -1}) Form3->Sound_Play(n);
  EXPECT_TRUE(output.started.empty()) << "numbers outside 1..12 play nothing";
  Form3->Sound_Play(12);
  EXPECT_EQ(output.started.size(), 1u);
  // The recorder is a local object, so the shared player must be given the system output back
  // before it goes out of scope.
  sound.SetOutput(platform::SystemAudioOutput());
}

}  // namespace
}  // namespace command_test
