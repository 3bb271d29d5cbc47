/*
 * Checks a settings store that keeps registry-style keys as folders and their values as small
 * files under one root folder. A test opens a key, writes and reads values through it, and often
 * inspects the disk directly or plants odd files there to pin down the stored form. A value file
 * has its type, integer or string, on the first line and the value after it; a read gives nullopt
 * unless a value of the asked type is there. The fixture points the default root at a scratch
 * folder through XDG_CONFIG_HOME. The closing tests deal with the escaping that turns key and
 * value names into file names.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry_names.h"
#include "scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using platform_test::ScopedEnv;
using platform_test::ScratchFolder;

// A leading backslash makes a path count from the root of the store; without one it counts from
// the open key.
constexpr const char* kProductKey = "\\Software\\MOLTE\\Tarn";
constexpr const char* kMakerKey = "\\Software\\MOLTE";

// Every test gets a configuration folder of its own, so the player's own options are never seen.
class RegistryTest : public testing::Test {
 protected:
  // Sets the variable before the test body runs, so a Registry built there with the default root
  // finds the scratch folder.
  RegistryTest() : config_("XDG_CONFIG_HOME", scratch_.path().string()) {}

  // Spelled out here and not taken from Registry, so that DefaultRoot can be checked against it.
  fs::path StoreRoot() const { return scratch_.path() / "vantrel" / "registry"; }
  fs::path ProductFolder() const { return StoreRoot() / "Software" / "MOLTE" / "Tarn"; }

  // Puts `bytes` in the product key's file for `value`, as a hand edit or a damaged disk would.
  void PlantValueFile(const std::string& value, std::string_view bytes) {
    // Goes straight to the disk, past the escaping of names, so `value` must be a name that needs
    // no escape.
    scratch_.Write(fs::relative(ProductFolder(), scratch_.path()) / (value + ".val"), bytes);
  }

  // Must stay above config_, whose value is taken from its path: members are built in the order
  // they are declared.
  ScratchFolder scratch_;
  ScopedEnv config_;
};

TEST_F(RegistryTest, StoreLivesUnderTheConfigurationFolder) {
  EXPECT_EQ(Registry::DefaultRoot(), StoreRoot());
  {
    // A relative XDG_CONFIG_HOME does not count: the store falls back to ~/.config.
    ScopedEnv relative("XDG_CONFIG_HOME", "relative/config");
    // HOME is replaced as well, so that the fallback path is known and stays in the scratch
    // folder.
    ScopedEnv home("HOME", (scratch_.path() / "home").string());
    EXPECT_EQ(Registry::DefaultRoot(), scratch_.path() / "home" / ".config" / "vantrel" / "registry");
  }
  {
    // An unset variable leads to the same fallback. The home folder has another name this time, so
    // an answer remembered from the block above would not pass.
    ScopedEnv unset("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv home("HOME", (scratch_.path() / "h2").string());
    EXPECT_EQ(Registry::DefaultRoot(), scratch_.path() / "h2" / ".config" / "vantrel" / "registry");
  }
  // Both blocks have put the variables back by now, so this store lies in the fixture's folder
  // again.
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  ASSERT_TRUE(registry.WriteInteger("Speed", 3));
  EXPECT_TRUE(fs::is_regular_file(ProductFolder() / "Speed.val"));
}

TEST_F(RegistryTest, OpeningWithoutCreatingNeedsAnExistingKey) {
  Registry registry;
  EXPECT_FALSE(registry.KeyExists(kProductKey));
  EXPECT_FALSE(registry.OpenKey(kProductKey, false));
  EXPECT_FALSE(fs::exists(StoreRoot()));  // a failed open creates nothing
  EXPECT_TRUE(registry.OpenKey(kProductKey, true));
  EXPECT_TRUE(registry.KeyExists(kProductKey));
  EXPECT_TRUE(fs::is_directory(ProductFolder()));

  Registry again;
  EXPECT_TRUE(again.OpenKey(kProductKey, false));
  EXPECT_TRUE(again.OpenKey("\\", false));  // the root of the store
  // Has no leading backslash, so it counts from the open key, which is the root after the line
  // above.
  EXPECT_TRUE(again.OpenKey("Software\\\\MOLTE\\", false));  // empty parts are skipped
  EXPECT_TRUE(again.OpenKey("Tarn", false));                 // relative to the open key
  EXPECT_TRUE(again.WriteInteger("Speed", 1));
  // The file's place shows which key the relative path reached: the maker key opened before it,
  // plus one part.
  EXPECT_TRUE(fs::is_regular_file(ProductFolder() / "Speed.val"));
  EXPECT_TRUE(again.KeyExists("\\software\\molte\\tarn") == false);  // names match byte for byte
}

TEST_F(RegistryTest, ValuesReadBackAsWritten) {
  Registry writer;
  ASSERT_TRUE(writer.OpenKey(kProductKey, true));
  const std::vector<std::int32_t> integers = {0, 1, -1, 2, 380, INT32_MAX, INT32_MIN};
  // These are strings a text format easily spoils: an empty one, one with a zero byte, line
  // breaks, the largest size allowed, and bytes that are not UTF-8. The length 3 is given because
  // a plain literal would end at its zero byte.
  const std::vector<std::string> strings = {
      "", "C:\\sounds\\ikki.wav", "効果音/一騎打ち.wav", std::string("a\0b", 3), "line\r\nbreak\n",
      std::string(Registry::kMaxValueBytes, 'x'), "\xFF\xFE\x81\x40"};
  for (std::size_t i = 0; i < integers.size(); ++i) {
    ASSERT_TRUE(writer.WriteInteger("Int" + std::to_string(i), integers[i]));
  }
  for (std::size_t i = 0; i < strings.size(); ++i) {
    ASSERT_TRUE(writer.WriteString("Sound" + std::to_string(i), strings[i]));
  }
  ASSERT_TRUE(writer.WriteBool("LastChk", true));
  ASSERT_TRUE(writer.WriteBool("MsgCut", false));

  // A second object does the reading, so the values have to come from the files and not from
  // anything the writer holds.
  Registry reader;
  ASSERT_TRUE(reader.OpenKey(kProductKey, false));
  for (std::size_t i = 0; i < integers.size(); ++i) {
    EXPECT_EQ(reader.ReadInteger("Int" + std::to_string(i)), integers[i]) << i;
  }
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(reader.ReadString("Sound" + std::to_string(i)), strings[i]) << i;
  }
  EXPECT_EQ(reader.ReadBool("LastChk"), true);
  EXPECT_EQ(reader.ReadBool("MsgCut"), false);
  // Booleans are numbers: read as integers they are 1 and 0, and any non-zero number is true.
  EXPECT_EQ(reader.ReadInteger("LastChk"), 1);
  EXPECT_EQ(reader.ReadInteger("MsgCut"), 0);
  EXPECT_EQ(reader.ReadBool("Int5"), true);   // INT32_MAX
  EXPECT_EQ(reader.ReadBool("Int0"), false);  // 0
}

TEST_F(RegistryTest, AbsentAndWrongTypeAreToldApartFromValues) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  EXPECT_EQ(registry.ReadInteger("Speed"), std::nullopt);
  EXPECT_EQ(registry.ReadBool("LastChk"), std::nullopt);
  EXPECT_EQ(registry.ReadString("Sound01"), std::nullopt);
  // A stored 0 has to read as 0 and not as absent; nullopt is kept for a missing value or one of
  // the other type.
  ASSERT_TRUE(registry.WriteInteger("Speed", 0));
  ASSERT_TRUE(registry.WriteString("Sound01", "7"));
  EXPECT_EQ(registry.ReadInteger("Speed"), 0);
  EXPECT_EQ(registry.ReadString("Speed"), std::nullopt);
  EXPECT_EQ(registry.ReadInteger("Sound01"), std::nullopt);  // a string that looks like a number
  EXPECT_EQ(registry.ReadBool("Sound01"), std::nullopt);
  EXPECT_EQ(registry.ReadString("Sound01"), "7");
}

TEST_F(RegistryTest, OverwritingReplacesTheFileAndLeavesNoTemporaryFiles) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  ASSERT_TRUE(registry.WriteString("Sound01", std::string(5000, 'a')));
  // Much shorter than the text before it, so a rewrite that left old bytes in the file would show
  // in its content.
  ASSERT_TRUE(registry.WriteString("Sound01", "b"));
  ASSERT_TRUE(registry.WriteInteger("Sound01", 9));  // the type may change too
  EXPECT_EQ(registry.ReadInteger("Sound01"), 9);
  EXPECT_EQ(registry.ReadString("Sound01"), std::nullopt);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ProductFolder())) {
    names.push_back(entry.path().filename().string());
  }
  // A single file means that the integer took over the string's file and that no temporary file
  // stayed behind.
  EXPECT_EQ(names, std::vector<std::string>{"Sound01.val"});
}

TEST_F(RegistryTest, DeletingTheProductKeyThenTheEmptyMakerKey) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  ASSERT_TRUE(registry.WriteInteger("Speed", 2));
  // A sibling under the same maker key. Opening it also moves the open key away from the one
  // deleted next.
  ASSERT_TRUE(registry.OpenKey("\\Software\\MOLTE\\Other", true));
  ASSERT_TRUE(registry.WriteInteger("Speed", 5));

  // Another product under the maker key keeps the maker key.
  EXPECT_TRUE(registry.DeleteKey(kProductKey));
  EXPECT_FALSE(registry.KeyExists(kProductKey));
  // HasSubKeys looks at the open key, so the maker key has to be opened before asking.
  ASSERT_TRUE(registry.OpenKey(kMakerKey, false));
  EXPECT_TRUE(registry.HasSubKeys());

  EXPECT_TRUE(registry.DeleteKey("\\Software\\MOLTE\\Other"));
  ASSERT_TRUE(registry.OpenKey(kMakerKey, false));
  EXPECT_FALSE(registry.HasSubKeys());
  EXPECT_TRUE(registry.DeleteKey(kMakerKey));
  EXPECT_FALSE(registry.KeyExists(kMakerKey));
  // Deleting a key leaves its parent alone, even when the parent is now empty.
  EXPECT_TRUE(registry.KeyExists("\\Software"));
  EXPECT_FALSE(registry.DeleteKey(kMakerKey));  // gone already
}

TEST_F(RegistryTest, DeletingTheOpenKeyClosesIt) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  ASSERT_TRUE(registry.WriteInteger("Speed", 2));
  ASSERT_TRUE(registry.DeleteKey(kMakerKey));  // the open key lay inside
  EXPECT_EQ(registry.ReadInteger("Speed"), std::nullopt);
  // The write has to fail and not bring the deleted folders back, which the last check confirms.
  EXPECT_FALSE(registry.WriteInteger("Speed", 3));
  EXPECT_FALSE(registry.HasSubKeys());
  EXPECT_FALSE(fs::exists(StoreRoot() / "Software" / "MOLTE"));
}

TEST_F(RegistryTest, TheRootIsNeverDeleted) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  EXPECT_FALSE(registry.DeleteKey("\\"));
  EXPECT_FALSE(registry.DeleteKey(""));  // with no key given, not even relative to the open one
  // Empty parts are skipped, so this path comes down to the root again.
  EXPECT_FALSE(registry.DeleteKey("\\\\\\"));
  EXPECT_TRUE(registry.KeyExists(kProductKey));
}

TEST_F(RegistryTest, WithoutAnOpenKeyNothingIsReadOrWritten) {
  Registry registry;
  EXPECT_FALSE(registry.WriteInteger("Speed", 1));
  EXPECT_FALSE(registry.WriteString("Sound01", "a"));
  EXPECT_EQ(registry.ReadInteger("Speed"), std::nullopt);
  EXPECT_FALSE(registry.HasSubKeys());
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  // Puts the object back to how it was before its first open. The key's folder remains, so the
  // missing file below is due to the refused write and not to a missing folder.
  registry.CloseKey();
  EXPECT_FALSE(registry.WriteInteger("Speed", 1));
  EXPECT_FALSE(fs::exists(ProductFolder() / "Speed.val"));
}

TEST_F(RegistryTest, OversizedStringsAreRefused) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  // One byte too many is refused outright and not cut short, so no value exists afterwards. A
  // string of exactly kMaxValueBytes is accepted, as ValuesReadBackAsWritten shows.
  EXPECT_FALSE(registry.WriteString("Sound01", std::string(Registry::kMaxValueBytes + 1, 'x')));
  EXPECT_EQ(registry.ReadString("Sound01"), std::nullopt);
}

TEST_F(RegistryTest, StrayFilesAreNotSubkeys) {
  scratch_.Write(fs::relative(ProductFolder(), scratch_.path()) / "notes.txt", "hello");
  scratch_.Write(fs::relative(ProductFolder(), scratch_.path()) / ".tmp-abcdef", "integer\n1\n");
  fs::create_directories(ProductFolder() / "a.b");     // no key is ever stored with a dot
  // %41 stands for a plain letter, which is stored as itself.
  fs::create_directories(ProductFolder() / "%41bc");   // nor with a needless escape
  Registry registry;
  // No key was created through the store so far; a folder in the right place is enough to open it.
  ASSERT_TRUE(registry.OpenKey(kProductKey, false));
  EXPECT_FALSE(registry.HasSubKeys());
  // The dot in the name is escaped and .val is added for the lookup, so the planted notes.txt is
  // not the file it looks for.
  EXPECT_EQ(registry.ReadString("notes.txt"), std::nullopt);
  // Made below the open product key. That key is then opened again, because the child is now the
  // open one.
  ASSERT_TRUE(registry.OpenKey("Child", true));
  ASSERT_TRUE(registry.OpenKey(kProductKey, false));
  EXPECT_TRUE(registry.HasSubKeys());
}

TEST_F(RegistryTest, AKeyPathThroughAFileCannotBeOpened) {
  // A regular file stands where the maker key's folder belongs. Neither creating nor deleting a
  // key may replace or remove it.
  scratch_.Write(fs::relative(StoreRoot() / "Software" / "MOLTE", scratch_.path()), "a file");
  Registry registry;
  EXPECT_FALSE(registry.OpenKey(kProductKey, true));
  EXPECT_FALSE(registry.OpenKey(kMakerKey, false));
  EXPECT_FALSE(registry.KeyExists(kMakerKey));
  EXPECT_FALSE(registry.DeleteKey(kMakerKey));
  EXPECT_TRUE(fs::is_regular_file(StoreRoot() / "Software" / "MOLTE"));
}

// Whatever a value file holds, reading it never crashes and a value that is not cleanly of the
// asked type reads as absent.
TEST_F(RegistryTest, OddValueFilesReadAsAbsentOrAsTheirValue) {
  // The bytes of one file and what the two typed reads make of them. A file names a single type,
  // so no row has a value for both.
  struct Case {
    std::string content;
    std::optional<std::int32_t> integer;
    std::optional<std::string> string;
  };
  // A number may be followed by blanks and line breaks, as in "42 \t\n\n", but a leading space, a
  // plus sign or a second number spoils it. A string is whatever follows the first line break,
  // byte for byte: "string\n\n" holds one line break, and in the row of 9 bytes the first 7 are
  // the type line and the last 2 the value.
  const std::vector<Case> cases = {
      {"", std::nullopt, std::nullopt},
      {"integer", std::nullopt, std::nullopt},          // no line break after the type
      {"integer\n", std::nullopt, std::nullopt},        // no number
      {"integer\n12", 12, std::nullopt},                // no final line break
      {"integer\r\n-7\r\n", -7, std::nullopt},          // edited on another system
      {"integer\n42 \t\n\n", 42, std::nullopt},
      {"integer\n-2147483648\n", INT32_MIN, std::nullopt},
      {"integer\n2147483648\n", std::nullopt, std::nullopt},  // out of range
      {"integer\n99999999999999999999999\n", std::nullopt, std::nullopt},
      {"integer\n+5\n", std::nullopt, std::nullopt},
      {"integer\n 5\n", std::nullopt, std::nullopt},
      {"integer\n5 apples\n", std::nullopt, std::nullopt},
      {"integer\n0x10\n", std::nullopt, std::nullopt},
      {"integer\n1\n2\n", std::nullopt, std::nullopt},
      {"Integer\n1\n", std::nullopt, std::nullopt},     // type names are exact
      {"bool\n1\n", std::nullopt, std::nullopt},        // not a type of the store
      {"dword:00000001", std::nullopt, std::nullopt},
      {"string\n", std::nullopt, ""},
      {"string\nabc", std::nullopt, "abc"},
      {"string\n\n", std::nullopt, "\n"},
      {std::string("string\n\0\xFF", 9), std::nullopt, std::string("\0\xFF", 2)},
      {std::string("\0\0\0\0", 4), std::nullopt, std::nullopt},
      {"\xEF\xBB\xBFinteger\n1\n", std::nullopt, std::nullopt},  // a byte-order mark is garbage
      {"\x89PNG\r\n\x1A\n", std::nullopt, std::nullopt},
      {"string\n" + std::string(Registry::kMaxValueBytes, 's'), std::nullopt,
       std::string(Registry::kMaxValueBytes, 's')},
      {"string\n" + std::string(Registry::kMaxValueBytes + 100, 's'), std::nullopt, std::nullopt},
      {"integer\n" + std::string(3 * Registry::kMaxValueBytes, '1'), std::nullopt, std::nullopt},
  };
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Every row overwrites the same file while the key stays open, so a read must go to the disk
    // and not return what an earlier row left.
    PlantValueFile("Speed", cases[i].content);
    EXPECT_EQ(registry.ReadInteger("Speed"), cases[i].integer) << "case " << i;
    // A boolean is a stored integer, so it has a value in exactly the rows where the integer has
    // one.
    EXPECT_EQ(registry.ReadBool("Speed").has_value(), cases[i].integer.has_value()) << "case " << i;
    EXPECT_EQ(registry.ReadString("Speed"), cases[i].string) << "case " << i;
  }
}

TEST_F(RegistryTest, ValueFilesThatAreNotFilesReadAsAbsent) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kProductKey, true));
  fs::create_directories(ProductFolder() / "Folder.val");
  // Opening a pipe for reading normally waits for a writer, and none ever comes here.
  ASSERT_EQ(::mkfifo((ProductFolder() / "Pipe.val").c_str(), 0600), 0);
  // /dev/zero has no end, so reading this link until the end of the file would never finish.
  fs::create_symlink("/dev/zero", ProductFolder() / "Zero.val");
  fs::create_symlink(ProductFolder() / "nowhere", ProductFolder() / "Dangling.val");
  for (const char* name : {"Folder", "Pipe", "Zero", "Dangling"}) {
    EXPECT_EQ(registry.ReadInteger(name), std::nullopt) << name;  // and the pipe does not block
    EXPECT_EQ(registry.ReadString(name), std::nullopt) << name;
  }
  EXPECT_FALSE(registry.WriteInteger("Folder", 1));  // a folder is not replaced by a value
  EXPECT_TRUE(fs::is_directory(ProductFolder() / "Folder.val"));
}

// Names of keys and values are escaped, so that no name reaches a file outside the store.
TEST(RegistryNamesTest, HostileNamesStayInsideTheStore) {
  ScratchFolder scratch;
  // Two levels deep, so that a name climbing out through ".." would leave something in one of the
  // folders listed below.
  const fs::path root = scratch.path() / "outer" / "store";
  const std::vector<std::string> names = {
      "..", ".", "...", "../../escape", "/etc/passwd", "a/b", "~", "$HOME", "%", "%2E%2E",
      "*", "con", " ", "-", "_", std::string("nul\0byte", 8), "\n", "\x7F", "設定", "\x81\x5C",
      "\xFF\xFE", std::string(80, 'k')};
  Registry registry(root);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // As a key below a fixed key, and as a value in that key.
    ASSERT_TRUE(registry.OpenKey("\\Software\\" + name, true));
    // The name is its own content, so two names that shared a file would be noticed when read
    // back.
    EXPECT_TRUE(registry.WriteString(name, name));
    EXPECT_EQ(registry.ReadString(name), name);
    // Opened without creating this time: the same name has to lead to the same folder again.
    ASSERT_TRUE(registry.OpenKey("\\Software\\" + name, false));
    EXPECT_EQ(registry.ReadString(name), name);
  }
  // A path of ".." parts is a key like any other, nested inside the store.
  ASSERT_TRUE(registry.OpenKey("\\..\\..\\escape", true));
  // Value names are escaped like key parts, each dot becoming %2E; the .val is added afterwards
  // and keeps its dot.
  EXPECT_TRUE(registry.WriteInteger("..", 1));
  EXPECT_TRUE(fs::is_regular_file(root / "%2E%2E" / "%2E%2E" / "escape" / "%2E%2E.val"));
  // Everything made lies inside the store folder, one folder per key under \Software.
  std::vector<std::string> outer;
  for (const auto& entry : fs::directory_iterator(scratch.path())) {
    outer.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(outer, std::vector<std::string>{"outer"});
  std::vector<std::string> inner;
  for (const auto& entry : fs::directory_iterator(scratch.path() / "outer")) {
    inner.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(inner, std::vector<std::string>{"store"});
  std::size_t keys = 0;
  for (const auto& entry : fs::directory_iterator(root / "Software")) {
    EXPECT_TRUE(entry.is_directory()) << entry.path();
    ++keys;
  }
  // Two names that ended up in one folder would make this count too small.
  EXPECT_EQ(keys, names.size());
  // A symbolic link could lead out of the store although its own name lies inside.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    EXPECT_FALSE(entry.is_symlink()) << entry.path();
  }
}

TEST(RegistryNamesTest, NamesTooLongForAFileNameAreRefused) {
  ScratchFolder scratch;
  Registry registry(scratch.path());
  const std::string plain(registry_names::kMaxFileNameBytes + 1, 'a');
  // The limit applies to the escaped form, so these 100 bytes count as 300 characters.
  const std::string wide(100, '\x88');  // each byte takes three characters escaped
  EXPECT_FALSE(registry.OpenKey("\\" + plain, true));
  EXPECT_FALSE(registry.OpenKey("\\" + wide, true));
  ASSERT_TRUE(registry.OpenKey("\\Key", true));
  EXPECT_FALSE(registry.WriteInteger(plain, 1));
  EXPECT_FALSE(registry.WriteInteger(wide, 1));
  EXPECT_EQ(registry.ReadInteger(plain), std::nullopt);
  // Exactly the limit is still accepted, so the .val ending is not counted in it.
  EXPECT_TRUE(registry.WriteInteger(std::string(registry_names::kMaxFileNameBytes, 'a'), 1));
}

TEST(RegistryNamesTest, EveryByteRoundTripsAndEachNameHasOneFileName) {
  for (int b = 0; b < 256; ++b) {
    const std::string name(1, static_cast<char>(b));
    const auto encoded = registry_names::Encode(name);
    ASSERT_TRUE(encoded.has_value()) << b;
    EXPECT_EQ(encoded->find_first_of("./\\\0"), std::string::npos) << b;
    // Getting every byte back also shows that no two of them share an escaped form.
    EXPECT_EQ(registry_names::Decode(*encoded), name) << b;
  }
  EXPECT_EQ(registry_names::Encode("Sound01"), "Sound01");
  EXPECT_EQ(registry_names::Encode(".."), "%2E%2E");
  // A file name cannot be empty, so the empty name becomes a lone percent sign. A real percent
  // sign in a name is escaped itself, so the two do not clash.
  EXPECT_EQ(registry_names::Encode(""), "%");
  EXPECT_EQ(registry_names::Decode("%"), "");
  // File names that Encode never makes are not names.
  for (const char* stray : {"", ".", "..", "a.b", "%41", "%2e", "%2", "%G0", "a%", ".tmp-123456",
                            "Speed.val", "x y"}) {
    // Accepting other spellings would give one name several files: %41 beside the plain letter, or
    // %2e beside %2E.
    EXPECT_EQ(registry_names::Decode(stray), std::nullopt) << stray;
  }
}

}  // namespace
}  // namespace platform
