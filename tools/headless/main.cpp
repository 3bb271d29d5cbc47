// The headless runner: runs the program without a screen, its input taken from a script.
//   vantrel-headless SCRIPT
// The script's commands are described in docs/headless.md.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/file_read.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/headless/script_runner.h"
#include "platform/process_memory.h"
#include "ui/program.h"

namespace {

// Reads and parses the whole script before the program starts, then lets the backend's idle
// handler step a runner through the commands while RunProgram runs. Exit status 2 means the script
// never started, 1 that the program threw, a command failed or commands were left over; otherwise
// the program's own status is passed on. ReadProblem words this limit as 4 MB, so the two must
// change together.
constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

const char* ReadProblem(platform::FileReadStatus status) {
  switch (status) {
    case platform::FileReadStatus::kOk: return "";
    case platform::FileReadStatus::kMissing: return "there is no such file";
    case platform::FileReadStatus::kNotAFile: return "it is not a file";
    case platform::FileReadStatus::kUnreadable: return "it cannot be read";
    case platform::FileReadStatus::kTooBig: return "it is larger than 4 MB";
  }
  return "it cannot be read";
}

}  // namespace

int main(int argc, char** argv) {
  // A script may play for centuries of game time, game after game: the runner's memory stays that
  // of the game as it is played.
  platform::MapLargeAllocationsApart();
  if (argc != 2) {
    std::fprintf(stderr, "usage: vantrel-headless SCRIPT\n");
    return 2;
  }
  const std::string path = argv[1];
  const platform::FileReadResult file = platform::ReadWholeFile(path, kMaxScriptBytes);
  if (file.status != platform::FileReadStatus::kOk) {
    std::fprintf(stderr, "vantrel-headless: cannot read the script %s: %s\n", path.c_str(),
                 ReadProblem(file.status));
    return 2;
  }
  platform::script::ParseResult parsed = platform::script::Parse(file.bytes);
  if (!parsed.ok()) {
    std::fprintf(stderr, "vantrel-headless: %s:%d: %s\n", path.c_str(), parsed.error_line,
                 parsed.error.c_str());
    return 2;
  }

  auto backend = std::make_unique<platform::HeadlessBackend>();
  platform::ScriptRunner runner(*backend, std::move(parsed.commands));
  // The handler holds a reference to runner, a local of main, so it must not be called once main
  // has returned.
  backend->SetIdleHandler([&runner] { return runner.RunNext(); });
  // The move leaves backend null, so the runner and the idle handler have to be set up before it.
  platform::App().SetBackend(std::move(backend));

  int status = 0;
  try {
    status = RunProgram();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel-headless: the program failed: %s\n", e.what());
    return 1;
  }
  if (runner.Failed()) {
    std::fprintf(stderr, "vantrel-headless: %s:%d: %s\n", path.c_str(), runner.ErrorLine(),
                 runner.Error().c_str());
    return 1;
  }
  // Leftover commands override the program's status: a return of 0 with 3 commands unrun still
  // exits 1. A failed command is reported first, with its line.
  if (runner.Remaining() > 0) {
    std::fprintf(stderr, "vantrel-headless: %s: the program ended with %zu commands of the script left\n",
                 path.c_str(), runner.Remaining());
    return 1;
  }
  return status;
}
