#pragma once
// The record of every text the program has shown: message boxes (recorded by the application),
// the lines persons speak in the person window and the status lines (recorded by the game), each
// with its answer once there is one. Tests and the headless runner write it out as a UTF-8 log; on a
// player's screen nobody reads it, and then it records nothing (the application keeps it only
// while the backend says it is read).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TranscriptEntry {
  std::string source;   // where it was shown: "message box", "person window", "status"... (ASCII)
  std::string kind;     // the kind of text: an icon, a message kind number... (ASCII)
  std::string speaker;  // CP932; empty when nobody speaks
  std::string text;     // CP932, line breaks as shown
  std::string answer;   // the button that answered it (ASCII); empty when none did
};

class Transcript {
 public:
  // The number Add returns for an entry it does not keep.
  static constexpr std::size_t kNotKept = static_cast<std::size_t>(-1);

  // Whether entries are recorded from now on; a transcript no longer kept forgets what it holds.
  void SetKept(bool kept);
  bool Kept() const { return kept_; }

  // Adds an entry and returns its number, by which its answer is set later (kNotKept when the
  // transcript is not kept).
  std::size_t Add(TranscriptEntry entry);
  void SetAnswer(std::size_t number, std::string answer);
  const std::vector<TranscriptEntry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  // The log: per entry a heading line "source [kind] speaker -> answer", then the text's lines,
  // each indented by four blanks; all in UTF-8.
  std::string ToLog() const;
  // Writes the log; on failure says why in `error`.
  bool WriteLog(const std::string& path, std::string* error = nullptr) const;

 private:
  bool kept_ = true;
  std::vector<TranscriptEntry> entries_;
};

// The program's one transcript.
Transcript& GetTranscript();

}  // namespace platform
