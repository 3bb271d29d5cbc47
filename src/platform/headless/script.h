#pragma once
// The headless runner's scripts: one command a line, words separated by blanks, text with blanks in
// double quotes ("\"" and "\\" inside), "#" to the end of a line a comment. The whole script is
// read before anything runs, so a bad line stops it before the program starts. docs/headless.md
// lists the commands.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.h"
#include "platform/geometry.h"

namespace platform::script {

enum class Verb {
  Click,       // click [FORM.]CONTROL [X Y] [left|right]
  Down,        // down FORM X Y [left|right]
  Up,          // up FORM X Y [left|right]
  Move,        // move FORM X Y
  Key,         // key [shift+][ctrl+][alt+]KEY
  Type,        // type TEXT
  Close,       // close FORM
  Advance,     // advance MS
  Wait,        // wait [MS]
  Screenshot,  // screenshot FORM FILE.png
  Log,         // log FILE
  Seed,        // seed N
};

struct Command {
  int line = 0;
  Verb verb = Verb::Wait;
  std::string form;     // the form named, or the qualifier of a control ("" when none)
  std::string control;  // Click: the control's name
  bool has_point = false;
  Point point{};
  MouseButton button = MouseButton::Left;
  int key = 0;
  ShiftState shift = 0;
  std::string text;        // Type: CP932; Screenshot, Log: the file (UTF-8 as written)
  std::int64_t number = 0;  // Advance, Wait: milliseconds; Seed: the seed
};

struct ParseResult {
  std::vector<Command> commands;
  int error_line = 0;  // 0 when the script is good
  std::string error;   // UTF-8
  bool ok() const { return error_line == 0; }
};

// How long "wait" lets timers run at most when the line gives no limit: a minute of game time.
inline constexpr std::int64_t kDefaultWaitLimit = 60000;

ParseResult Parse(std::string_view text);

// The key code of a key name ("Return", "F1", "A", "7"...), 0 when there is no such key.
int KeyFromName(std::string_view name);

// Text of a script as an error message shows it on a terminal: control bytes, the C1 controls and
// bytes that are no part of a UTF-8 character are written \xNN, so that a bad line never becomes
// a terminal command; everything else stays as written.
std::string Printable(std::string_view text);
// A word of a script in double quotes, for error messages.
inline std::string Quote(std::string_view word) { return "\"" + std::string(word) + "\""; }

}  // namespace platform::script
