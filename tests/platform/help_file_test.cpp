/*
 * Tests the reader of the game's help file, from raw bytes to the lookup of a topic by its context
 * number. Loading takes a path and reports files that cannot be read; parsing takes the text and a
 * name for its messages; the lookup then gives either a topic or an error. The tests hold to one
 * rule throughout: a file is accepted whole or refused with a message and no topics. The shipped
 * file is checked as well, both as it is and after being cut or damaged.
 */
#include "platform/help_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "scratch_folder.h"

namespace platform {
namespace {

using platform_test::ScratchFolder;

const std::filesystem::path kShippedHelp = std::filesystem::path(VANTREL_SOURCE_DIR) / "help" / "KORVA.HLP";

// The context numbers the game's screens open the help with.
const std::set<int> kGameContexts = {1010, 1100, 1410, 1610, 1620, 1630, 1810, 1820};

// Binary mode keeps line ends and every byte as they are on disk, so the parser and the cut
// positions work on the file's true content.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Messages are Shift-JIS; failures print them readably.
std::string Readable(const std::string& cp932) { return cp932::ToUtf8(cp932); }

// Literals here are Shift-JIS like all game text; a help file is UTF-8.
std::string Utf8(std::string_view cp932) { return cp932::ToUtf8(cp932); }

TEST(HelpFileTest, TheShippedFileHasATopicForEveryScreen) {
  const HelpFile help = LoadHelpFile(kShippedHelp);
  ASSERT_TRUE(help.ok()) << Readable(help.error);
  std::set<int> contexts;
  for (const HelpTopic& topic : help.topics) contexts.insert(topic.context);
  // Comparing whole sets catches both a screen without a topic and a topic that no screen asks
  // for.
  EXPECT_EQ(contexts, kGameContexts);
  for (const int context : kGameContexts) {
    const HelpLookup lookup = FindTopic(help, context);
    ASSERT_NE(lookup.topic, nullptr) << context;
    EXPECT_EQ(lookup.topic->context, context);
    EXPECT_FALSE(lookup.topic->title.empty()) << context;
    EXPECT_GE(lookup.topic->paragraphs.size(), 2u) << context;
    for (const std::string& paragraph : lookup.topic->paragraphs) {
      EXPECT_FALSE(paragraph.empty()) << context;
      // The lines of a paragraph are joined when it is read, so a line end left inside one means
      // the joining failed.
      EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string::npos) << context;
    }
  }
  EXPECT_EQ(FindTopic(help, 1410).topic->title, "政策会議");
}

TEST(HelpFileTest, TheShippedFileUsesOnlyCharactersShiftJisHas) {
  std::istringstream lines(ReadText(kShippedHelp));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // A character that Shift-JIS lacks cannot survive the way there and back, so the line would
    // come out different.
    EXPECT_EQ(cp932::ToUtf8(cp932::FromUtf8(line)), line) << "line " << number;
  }
  // Without this an empty or unreadable file would pass, since the loop above would compare
  // nothing.
  EXPECT_GT(number, 50);
}

TEST(HelpFileTest, TheLayoutIsReadAsDocumented) {
  // The byte order mark is added outside Utf8() because its three bytes are UTF-8 already. The
  // first topic uses CRLF line ends and the second plain LF, so both are covered in one text.
  const std::string text = "\xEF\xBB\xBF" + Utf8(
      "# a comment before the signature\r\n"
      "\r\n"
      "KORVA-HELP 1\r\n"
      "@topic 7\r\n"
      "# a comment between\r\n"
      "\r\n"
      "@title   合戦  \r\n"
      "一行目と\r\n"
      "二行目は一つの段落。   \r\n"
      "\r\n"
      "\r\n"
      "\t字下げも本文のうち。\r\n"
      "@topic 99999\n"
      "@title Last\n"
      "# a comment inside the text does not end the paragraph\n"
      "one\n"
      "two\n"
      "@end\n"
      "# trailing comment\n"
      "\n");
  const HelpFile help = ParseHelpFile(text, "KORVA.HLP");
  ASSERT_TRUE(help.ok()) << Readable(help.error);
  ASSERT_EQ(help.topics.size(), 2u);
  EXPECT_EQ(help.topics[0].context, 7);
  EXPECT_EQ(help.topics[0].title, "合戦");
  // Lines join with nothing between them, trailing blanks are dropped, and the two blank lines in
  // a row make one break, not an empty paragraph. The leading tab stays, as it belongs to the
  // text.
  EXPECT_EQ(help.topics[0].paragraphs,
            (std::vector<std::string>{"一行目と二行目は一つの段落。", "\t字下げも本文のうち。"}));
  EXPECT_EQ(help.topics[1].context, 99999);
  EXPECT_EQ(help.topics[1].paragraphs, std::vector<std::string>{"onetwo"});
}

TEST(HelpFileTest, BadTextsGiveAClearMessage) {
  const std::string head = Utf8("KORVA-HELP 1\n@topic 1010\n@title 目次\n");
  const std::string body = head + Utf8("本文。\n");
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string name = "ヘルプファイル KORVA.HLP";
  // A text that stops before "@end" counts as cut off, even when it stops in the middle of a
  // character; the same kind of broken character on a line that is complete is an error of that
  // line. The case with a NUL passes its length, 14, because a string built from the bare literal
  // would end at the NUL. F4 90 80 80 would encode 0x110000, one past the last Unicode code point.
  const std::vector<Case> cases = {
      {"", name + " は空です。"},
      {"\n\n# only comments\n   \n", name + " は空です。"},
      {"Hello\n", name + " は、このゲームのヘルプファイルではありません。"},
      {"KORVA-HELP 2\n", name + " は、このゲームのヘルプファイルではありません。"},
      {"KORVA-HELP 1\n@end\n", name + " には項目がありません。"},
      {"KORVA-HELP 1\n", name + " は途中で切れています。"},
      {head, name + " は途中で切れています。"},
      {body, name + " は途中で切れています。"},
      {body + Utf8("本文の続きが途中で") + "\xE5\x88", name + " は途中で切れています。"},
      {Utf8("KORVA-HELP 1\n本文。\n@end\n"), name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic\n", name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic abc\n", name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic 0\n", name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic 01010\n", name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic -5\n", name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic 100000\n", name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic 99999999999999999999\n", name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic 12 13\n", name + " の 2 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topics 12\n", name + " の 2 行目が正しくありません。"},
      {Utf8("KORVA-HELP 1\n@topic 5\n本文。\n"), name + " の 3 行目が正しくありません。"},  // no title
      {"KORVA-HELP 1\n@topic 5\n@title\n", name + " の 3 行目が正しくありません。"},
      {"KORVA-HELP 1\n@topic 5\n@title " + std::string(41, 'a') + Utf8("ああああああああああああああああああああ\n"),
       name + " の 3 行目が正しくありません。"},  // 81 bytes in Shift-JIS
      {head + "@topic 1100\n", name + " の 4 行目が正しくありません。"},  // 1010 has no text
      {head + "@end\n", name + " の 4 行目が正しくありません。"},
      {body + "@topic 1010\n", name + " の 5 行目が正しくありません。"},  // twice the same number
      {body + Utf8("@title 二つ目\n"), name + " の 5 行目が正しくありません。"},
      {body + "@image map.png\n", name + " の 5 行目が正しくありません。"},
      {body + "@end more\n", name + " の 5 行目が正しくありません。"},
      {body + Utf8("@end\n後書き\n"), name + " の 6 行目が正しくありません。"},
      {body + "@end\n@end\n", name + " の 6 行目が正しくありません。"},
      {body + "\xFF\xFE\n@end\n", name + " の 5 行目が正しくありません。"},
      {body + "\xC0\xAF\n@end\n", name + " の 5 行目が正しくありません。"},      // overlong '/'
      {body + "\xED\xA0\x80\n@end\n", name + " の 5 行目が正しくありません。"},  // a surrogate
      {body + "\xF4\x90\x80\x80\n@end\n", name + " の 5 行目が正しくありません。"},
      {body + "\xE3\x81\n@end\n", name + " の 5 行目が正しくありません。"},      // cut character
      {body + std::string("nul\0byte\n@end\n", 14), name + " の 5 行目が正しくありません。"},
      {body + "bell\a\n@end\n", name + " の 5 行目が正しくありません。"},
      {body + "\xC2\x85\n@end\n", name + " の 5 行目が正しくありません。"},  // a C1 control
      {body + std::string(kMaxHelpLineBytes + 1, 'a') + "\n@end\n", name + " の 5 行目が正しくありません。"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const HelpFile help = ParseHelpFile(cases[i].text, "KORVA.HLP");
    EXPECT_FALSE(help.ok()) << "case " << i;
    EXPECT_TRUE(help.topics.empty()) << "case " << i;
    EXPECT_EQ(Readable(help.error), Readable(cases[i].message)) << "case " << i;
    // Many cases define topic 1010 correctly before the bad line, so this also shows that nothing
    // read before an error is kept. The lookup hands on the file's own error instead of saying
    // that the topic is missing.
    EXPECT_EQ(FindTopic(help, 1010).topic, nullptr) << "case " << i;
    EXPECT_EQ(FindTopic(help, 1010).error, help.error) << "case " << i;
  }
}

TEST(HelpFileTest, FilesThatCannotBeReadGiveAClearMessage) {
  ScratchFolder scratch;
  const std::filesystem::path big = scratch.Write("big/KORVA.HLP", "KORVA-HELP 1\n");
  // The file grows to one byte over the limit while its first line stays valid, so the size alone
  // is the reason to refuse it.
  std::filesystem::resize_file(big, kMaxHelpFileBytes + 1);
  std::filesystem::create_directories(scratch.path() / "folder" / "KORVA.HLP");
  std::filesystem::create_directories(scratch.path() / "pipe");
  // Opening a pipe for reading normally waits for a writer, and there is none here: a loader that
  // simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo((scratch.path() / "pipe" / "KORVA.HLP").c_str(), 0600), 0);
  struct Case {
    std::filesystem::path path;
    std::string message;
  };
  // The messages give the file name without its folder, which is why the big file, the folder and
  // the pipe can all be called KORVA.HLP. The last name is UTF-8 on disk and must come back as
  // Shift-JIS in the message.
  const std::vector<Case> cases = {
      {scratch.path() / "KORVA.HLP", "ヘルプファイル KORVA.HLP が見つかりません。"},
      {scratch.path() / "no-folder" / "KORVA.HLP", "ヘルプファイル KORVA.HLP が見つかりません。"},
      {big, "ヘルプファイル KORVA.HLP が大きすぎます。"},
      {scratch.path() / "folder" / "KORVA.HLP", "ヘルプファイル KORVA.HLP を読み込めません。"},
      {scratch.path() / "pipe" / "KORVA.HLP", "ヘルプファイル KORVA.HLP を読み込めません。"},
      {scratch.Write(Utf8("ヘルプ.HLP"), ""), "ヘルプファイル ヘルプ.HLP は空です。"},
  };
  for (const Case& c : cases) {
    const HelpFile help = LoadHelpFile(c.path);
    EXPECT_EQ(Readable(help.error), Readable(c.message)) << c.path;
  }
}

TEST(HelpFileTest, AContextTheFileLacksIsNamedInTheMessage) {
  const HelpFile help = ParseHelpFile(Utf8("KORVA-HELP 1\n@topic 1010\n@title 目次\n本文。\n@end\n"), "KORVA.HLP");
  ASSERT_TRUE(help.ok());
  // The file itself is good here, so the error has to come from the lookup. 1011 lies next to a
  // number that exists, and 1820 is one the game uses but this text lacks.
  for (const int context : {0, -1, 1011, 1820, 2147483647}) {
    const HelpLookup lookup = FindTopic(help, context);
    EXPECT_EQ(lookup.topic, nullptr);
    EXPECT_EQ(Readable(lookup.error),
              Readable("この画面のヘルプ(番号 " + std::to_string(context) + ")は、ヘルプファイルにありません。"));
  }
  const HelpLookup found = FindTopic(help, 1010);
  ASSERT_NE(found.topic, nullptr);
  EXPECT_EQ(found.error, "");
  // The result points into the topic list of the help file, so that object must outlive the
  // lookup.
  EXPECT_EQ(found.topic, &help.topics[0]);
}

// Every cut of the shipped file, and damaged copies of it, give a topic list or a message, never a
// crash; a cut file is only accepted once it holds the final "@end".
TEST(HelpFileTest, CutAndDamagedFilesNeverCrash) {
  const std::string text = ReadText(kShippedHelp);
  const std::size_t end_mark = text.rfind("@end");
  ASSERT_NE(end_mark, std::string::npos);
  for (std::size_t cut = 0; cut < text.size(); cut += 97) {
    const HelpFile help = ParseHelpFile(text.substr(0, cut), "KORVA.HLP");
    // The 4 is the length of "@end": with the mark at 1000, a cut at 1003 leaves "@en" and is
    // refused, while one at 1004 is accepted although no line end follows.
    EXPECT_EQ(help.ok(), cut >= end_mark + 4) << cut;
    EXPECT_EQ(help.ok(), help.error.empty()) << cut;
  }
  // A fixed start makes the damage the same on every run, so a failing round can be repeated.
  // Unsigned arithmetic wraps around by definition. The first step gives 1103527590: shifted by 8
  // it is 4310654, which modulo the size picks the position, and shifted by 24 it is 65, so an 'A'
  // is written there.
  std::uint32_t state = 1;
  for (int round = 0; round < 300; ++round) {
    std::string damaged = text;
    for (int flip = 0; flip < 3; ++flip) {
      state = state * 1103515245u + 12345u;
      damaged[(state >> 8) % damaged.size()] = static_cast<char>(state >> 24);
    }
    const HelpFile help = ParseHelpFile(damaged, "KORVA.HLP");
    // Damage may still leave a valid file, for instance when one letter of the text becomes
    // another, so success is allowed and only a refusal is checked further.
    if (!help.ok()) {
      EXPECT_TRUE(help.topics.empty());
      EXPECT_NE(Readable(help.error).find("KORVA.HLP"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace platform
