#pragma once
// Reading the runner's log in short, for comparing what a run has shown with what a test expects.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace e2e_test {

// The log's entries in short: "status: TEXT" for a status line (its lines joined by "|", the
// leading blank kept), "box: NAME" for a person box, "NAME: TEXT -> ANSWER" for a spoken line.
inline std::vector<std::string> ReadEntries(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> entries;
  std::string heading, text, line;
  auto flush = [&] {
    if (heading.empty()) return;
    if (heading.rfind("status ", 0) == 0) {
      entries.push_back("status: " + text);
    } else if (heading.rfind("person window [person box] ", 0) == 0) {
      const std::string rest = heading.substr(std::string("person window [person box] ").size());
      entries.push_back("box: " + rest.substr(0, rest.find(" -> ")));
    } else if (heading.rfind("person window ", 0) == 0) {
      const std::size_t speaker = heading.find("] ") + 2;
      const std::size_t arrow = heading.find(" -> ");
      entries.push_back(heading.substr(speaker, arrow - speaker) + ": " + text + heading.substr(arrow));
    }
    heading.clear();
    text.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind("    ", 0) == 0) {
      if (!text.empty()) text += "|";
      text += line.substr(4);
    } else {
      flush();
      heading = line;
    }
  }
  flush();
  return entries;
}

// The entries from the first that is `first` on.
inline std::vector<std::string> From(const std::vector<std::string>& entries, const std::string& first) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == first) return {entries.begin() + static_cast<std::ptrdiff_t>(i), entries.end()};
  }
  ADD_FAILURE() << "the log has no entry " << first;
  return {};
}

}  // namespace e2e_test
