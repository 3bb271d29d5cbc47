/*
 * Checks how texts shown on the screen are noted, given their answers later and written out as a
 * log. Add returns the index of the new entry, and SetAnswer takes that index once the answer is
 * known. Whether entries are kept is a switch, which App().SetBackend sets on the program's one
 * transcript according to ReadsTranscript of the new backend.
 */
#include "platform/transcript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/application.h"
#include "platform/cp932.h"
#include "platform/headless/headless_backend.h"
#include "scratch_folder.h"

namespace platform_test {
namespace {

using platform::Transcript;
using platform::TranscriptEntry;

TEST(TranscriptTest, TheLogHasAHeadingPerEntryAndItsLinesIndentedInUtf8) {
  Transcript transcript;
  // The CR LF inside the text must come out as a plain newline, with the line after it indented as
  // well.
  const std::size_t question = transcript.Add(TranscriptEntry{"person window", "kind 3", "曹操", "[    ]政策会議を行う。\r\n決めよ", ""});
  // Empty parts leave out their brackets and arrow. The text's own leading space stays, so its
  // line in the log starts with five spaces.
  transcript.Add(TranscriptEntry{"status", "", "", " 中止しました。", ""});
  transcript.SetAnswer(question, "Yes");
  transcript.SetAnswer(99, "No");  // no such entry: nothing happens
  // The literals are CP932, as all game text: the log must hold them in UTF-8.
  EXPECT_EQ(transcript.ToLog(), platform::cp932::ToUtf8("person window [kind 3] 曹操 -> Yes\n"
                                                        "    [    ]政策会議を行う。\n"
                                                        "    決めよ\n"
                                                        "status\n"
                                                        "     中止しました。\n"));
  EXPECT_EQ(transcript.Entries().size(), 2u);
  transcript.Clear();
  EXPECT_EQ(transcript.ToLog(), "");
}

TEST(TranscriptTest, WritingTheLogToAFileAndFailingToSaySo) {
  ScratchFolder folder;
  Transcript transcript;
  transcript.Add(TranscriptEntry{"message box", "information", "", "ロード", "OK"});
  const std::string path = (folder.path() / "log.txt").string();
  std::string error;
  ASSERT_TRUE(transcript.WriteLog(path, &error)) << error;
  // Binary, so that the bytes are compared as they were written.
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), platform::cp932::ToUtf8("message box [information] -> OK\n    ロード\n"));

  EXPECT_FALSE(transcript.WriteLog(folder.path().string(), &error));  // a folder
  EXPECT_NE(error.find(folder.path().string()), std::string::npos) << error;
  // Missing folders are not created for the log.
  EXPECT_FALSE(transcript.WriteLog((folder.path() / "no" / "such" / "log.txt").string(), &error));
}

TEST(TranscriptTest, ATranscriptNotKeptRecordsNothingAndForgetsWhatItHeld) {
  Transcript transcript;
  EXPECT_TRUE(transcript.Kept());
  transcript.Add(TranscriptEntry{"status", "", "", "一", ""});
  transcript.SetKept(false);
  EXPECT_TRUE(transcript.Entries().empty());
  // The result is a marker and not an index. SetAnswer must take it without effect, so that a
  // caller need not ask whether texts are kept.
  const std::size_t entry = transcript.Add(TranscriptEntry{"message box", "information", "", "二", ""});
  EXPECT_EQ(entry, Transcript::kNotKept);
  transcript.SetAnswer(entry, "OK");
  EXPECT_TRUE(transcript.Entries().empty());
  EXPECT_EQ(transcript.ToLog(), "");

  transcript.SetKept(true);
  // The list was emptied, so the indexes begin at 0 again.
  EXPECT_EQ(transcript.Add(TranscriptEntry{"status", "", "", "三", ""}), 0u);
  ASSERT_EQ(transcript.Entries().size(), 1u);
  EXPECT_EQ(transcript.Entries()[0].text, "三");
}

// A screen whose texts nobody reads back, as a player's.
class UnreadScreen : public platform::HeadlessBackend {
 public:
  bool ReadsTranscript() const override { return false; }
};

TEST(TranscriptTest, TheProgramsTranscriptIsKeptWhileTheBackendReadsIt) {
  // This transcript belongs to the whole program, so the test puts a headless backend back and
  // clears the entries at its end.
  platform::GetTranscript().Add(TranscriptEntry{"status", "", "", "一", ""});
  platform::App().SetBackend(std::make_unique<UnreadScreen>());
  EXPECT_FALSE(platform::GetTranscript().Kept());
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
  platform::GetTranscript().Add(TranscriptEntry{"status", "", "", "二", ""});
  EXPECT_TRUE(platform::GetTranscript().Entries().empty()) << "a text shown on a player's screen";

  platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  EXPECT_TRUE(platform::GetTranscript().Kept());
  platform::GetTranscript().Add(TranscriptEntry{"status", "", "", "三", ""});
  // One entry: the text added in between is not brought back.
  ASSERT_EQ(platform::GetTranscript().Entries().size(), 1u);
  EXPECT_EQ(platform::GetTranscript().Entries()[0].text, "三");
  platform::GetTranscript().Clear();
}

}  // namespace
}  // namespace platform_test
