// Replacing a file whole: a write killed half-way never tears the target, and the temporary file it
// leaves, named after the target, goes with the next write or an explicit clean-up; other files in
// the folder stay.
#include "platform/file_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "scratch_folder.h"

namespace platform_test {
namespace {

// The names in the folder that start with `prefix`.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

// A child process writes `target` over and over and is killed while a temporary file lies beside
// it; false when no try caught it so.
bool KillAWriteHalfWay(const std::filesystem::path& target) {
  const std::string temp_prefix = "." + target.filename().string() + ".tmp-";
  for (int attempt = 0; attempt < 20; ++attempt) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
      const std::string big(8 << 20, 'n');
      for (;;) platform::ReplaceFileAtomically(target, big);
    }
    for (int wait = 0; wait < 5000 && NamesStartingWith(target.parent_path(), temp_prefix).empty(); ++wait) {
      ::usleep(1000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (!NamesStartingWith(target.parent_path(), temp_prefix).empty()) return true;
  }
  return false;
}

TEST(FileWriteTest, AKilledWriteLeavesTheTargetWholeAndTheNextWriteRemovesItsTemporaryFile) {
  ScratchFolder folder;
  const std::filesystem::path target = folder.path() / "SaveDat1.kvs";
  ASSERT_TRUE(platform::ReplaceFileAtomically(target, "old"));
  const std::filesystem::path other_temp = folder.Write(".registry.tmp-Ab12Cd", "another file's");
  const std::filesystem::path longer = folder.Write(".SaveDat1.kvs.tmp-Ab12Cd.bak", "not a temporary file");

  ASSERT_TRUE(KillAWriteHalfWay(target));
  const std::string size = std::to_string(std::filesystem::file_size(target));
  EXPECT_TRUE(size == "3" || size == std::to_string(8 << 20)) << "the target is old or new, never torn: " << size;

  ASSERT_TRUE(platform::ReplaceFileAtomically(target, "new"));
  EXPECT_TRUE(NamesStartingWith(folder.path(), ".SaveDat1.kvs.tmp-") == std::vector<std::string>{longer.filename()});
  EXPECT_TRUE(std::filesystem::exists(other_temp)) << "another target's temporary file stays";
  EXPECT_EQ(std::filesystem::file_size(target), 3u);
}

TEST(FileWriteTest, TheCleanUpRemovesOnlyTheTargetsTemporaryFiles) {
  ScratchFolder folder;
  const std::filesystem::path target = folder.path() / "SaveDat1.kvs";
  ASSERT_TRUE(KillAWriteHalfWay(target));
  const std::filesystem::path kept = folder.Write("SaveDat1.kvs.tmp-Ab12Cd", "no dot: not ours");
  platform::RemoveLeftoverTempFiles(target);
  EXPECT_TRUE(NamesStartingWith(folder.path(), ".SaveDat1.kvs.tmp-").empty());
  EXPECT_TRUE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace platform_test
