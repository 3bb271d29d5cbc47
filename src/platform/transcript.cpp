/*
 * Collects entries in memory and turns them into a log on request. Add hands out an entry's index,
 * which SetAnswer later uses to fill in the answer. Text stays in CP932 until ToLog converts it.
 */
#include "platform/transcript.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/cp932.h"

namespace platform {

void Transcript::SetKept(bool kept) {
  kept_ = kept;
  if (!kept_) {
    entries_.clear();
    // clear() alone would keep the vector's capacity allocated.
    entries_.shrink_to_fit();
  }
}

std::size_t Transcript::Add(TranscriptEntry entry) {
  if (!kept_) return kNotKept;
  entries_.push_back(std::move(entry));
  return entries_.size() - 1;
}

void Transcript::SetAnswer(std::size_t number, std::string answer) {
  // kNotKept is the largest size_t, so an answer to an entry that was not kept fails this test and
  // is dropped.
  if (number < entries_.size()) entries_[number].answer = std::move(answer);
}

std::string Transcript::ToLog() const {
  std::string log;
  for (const TranscriptEntry& entry : entries_) {
    log += entry.source;
    if (!entry.kind.empty()) log += " [" + entry.kind + "]";
    if (!entry.speaker.empty()) log += " " + cp932::ToUtf8(entry.speaker);
    if (!entry.answer.empty()) log += " -> " + entry.answer;
    log += '\n';
    // Lines break at "\r\n" as the game writes them, or at a lone "\n".
    const std::string text = cp932::ToUtf8(entry.text);
    std::size_t start = 0;
    // With <= an empty text still gives one indented blank line, and "a\r\nb" gives "a" and "b";
    // the last line sets start to size + 1, which ends the loop.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      log += "    " + line + '\n';
      start = end + 1;
    }
  }
  return log;
}

bool Transcript::WriteLog(const std::string& path, std::string* error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string log = ToLog();
  if (out) out.write(log.data(), static_cast<std::streamsize>(log.size()));
  // Closing flushes what is still buffered, so a late write error shows in the stream before the
  // final test.
  if (out) out.close();
  if (!out) {
    if (error != nullptr) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

Transcript& GetTranscript() {
  static Transcript transcript;
  return transcript;
}

}  // namespace platform
