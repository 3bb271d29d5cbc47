// The program's start as a fresh process, as a player's start meets it: the headless runner
// started by exec with an empty script, so that it runs to the title, waits for input there and,
// the script done, quits; beside the bare start of the same binary (no script: it prints its usage
// and exits), which is what loading and linking it cost. The time of each is the child's CPU, user
// and system, from its resource usage.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "game_session.h"

extern char** environ;

namespace {

constexpr const char* kHeadless = VANTREL_HEADLESS_BIN;
constexpr const char* kEmptyScript = "title-only.txt";

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Runs the headless runner with `args`, its output dropped; the child's CPU seconds, or a negative
// number when it could not be started or did not end with `status`.
double RunChild(const std::vector<std::string>& args, int status) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(kHeadless));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, kHeadless, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int ended = 0;
  rusage usage{};
  if (::wait4(pid, &ended, 0, &usage) != pid) return -1;
  if (!WIFEXITED(ended) || WEXITSTATUS(ended) != status) return -1;
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void TimeChild(benchmark::State& state, const std::vector<std::string>& args, int status) {
  bench::UseScratchFolders();  // the child's working directory and settings folder
  std::ofstream(kEmptyScript).flush();
  for (auto _ : state) {
    const double cpu = RunChild(args, status);
    if (cpu < 0) {
      state.SkipWithError("the headless runner did not start, or ended otherwise than expected");
      return;
    }
    state.SetIterationTime(cpu);
  }
}

void BM_StartToTitleProcess(benchmark::State& state) { TimeChild(state, {kEmptyScript}, 0); }
BENCHMARK(BM_StartToTitleProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// The usage line and exit status 2, as for a missing script.
void BM_BareStartProcess(benchmark::State& state) { TimeChild(state, {}, 2); }
BENCHMARK(BM_BareStartProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
