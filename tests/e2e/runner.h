#pragma once
// Running the headless runner from the end-to-end tests: a shell command with what it prints, one
// of the scripts kept with these tests, and the files the run leaves behind.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../platform/scratch_folder.h"

namespace e2e_test {

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr
};

// Runs a shell command and gathers what it prints.
inline Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
  const int status = ::pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

inline std::string Runner() { return "'" + std::string(VANTREL_HEADLESS_BIN) + "'"; }

// Runs one of the scripts kept with these tests inside `folder`, the program's working directory.
inline Outcome RunScript(const platform_test::ScratchFolder& folder, const std::string& script) {
  const std::string path = std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/scripts/" + script;
  return RunCommand("cd '" + folder.path().string() + "' && " + Runner() + " '" + path + "'");
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace e2e_test
