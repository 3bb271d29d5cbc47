#include "platform/transcript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/cp932.h"
#include "scratch_folder.h"

namespace platform_test {
namespace {

using platform::Transcript;
using platform::TranscriptEntry;

TEST(TranscriptTest, TheLogHasAHeadingPerEntryAndItsLinesIndentedInUtf8) {
  Transcript transcript;
  const std::size_t question = transcript.Add(TranscriptEntry{"person window", "kind 3", "曹操", "[    ]政策会議を行う。\r\n決めよ", ""});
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
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), platform::cp932::ToUtf8("message box [information] -> OK\n    ロード\n"));

  EXPECT_FALSE(transcript.WriteLog(folder.path().string(), &error));  // a folder
  EXPECT_NE(error.find(folder.path().string()), std::string::npos) << error;
  EXPECT_FALSE(transcript.WriteLog((folder.path() / "no" / "such" / "log.txt").string(), &error));
}

}  // namespace
}  // namespace platform_test
