/*
 * Turns script text into a list of commands, or into the first error with its line number. Parse()
 * cuts the text into lines, SplitWords() cuts a line into words, the first word picks the verb,
 * and a LineParser checks the rest and writes them into the Command. The helpers hand back an
 * error message, or nothing on success, and Parse() alone turns a message into a failed result.
 */
#include <charconv>
#include <optional>

#include "platform/cp932.h"
#include "platform/headless/script.h"

namespace platform::script {
namespace {

struct KeyName {
  std::string_view name;
  int key;
};

// Names are matched exactly, case included. Letters, digits and F1 to F12 are not listed because
// KeyFromName() works them out.
constexpr KeyName kKeyNames[] = {
    {"Back", keys::Back},     {"Tab", keys::Tab},       {"Return", keys::Return},
    {"Enter", keys::Return},  {"Escape", keys::Escape}, {"Space", keys::Space},
    {"PageUp", keys::Prior},  {"PageDown", keys::Next}, {"End", keys::End},
    {"Home", keys::Home},     {"Left", keys::Left},     {"Up", keys::Up},
    {"Right", keys::Right},   {"Down", keys::Down},     {"Insert", keys::Insert},
    {"Delete", keys::Delete},
};

struct VerbName {
  std::string_view name;
  Verb verb;
};

constexpr VerbName kVerbs[] = {
    {"click", Verb::Click},   {"down", Verb::Down},       {"up", Verb::Up},
    {"move", Verb::Move},     {"key", Verb::Key},         {"type", Verb::Type},
    {"close", Verb::Close},   {"advance", Verb::Advance}, {"wait", Verb::Wait},
    {"screenshot", Verb::Screenshot}, {"log", Verb::Log}, {"seed", Verb::Seed},
};

// Shown in the message for an unknown command; a verb added to kVerbs has to be added here too.
constexpr std::string_view kVerbList =
    "click, down, up, move, key, type, close, advance, wait, screenshot, log, seed";

// Splits a line into words; a word in double quotes may hold blanks. Returns an error message, or
// nothing when the line splits.
std::optional<std::string> SplitWords(std::string_view line, std::vector<std::string>& words) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // The carriage return counts as a blank, so scripts with CRLF line ends read the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Seen only where a word would start: in "a#b" the sign is part of the word.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // A backslash escapes only a quote or another backslash. Before anything else it stays as
        // written, so "shots\a.png" keeps its backslash.
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else {
          word += d;
        }
      }
      if (!closed) return "a quoted text is not closed (a \" is missing)";
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    // An empty pair of quotes still counts as a word, so an empty text can be given as an
    // argument.
    words.push_back(std::move(word));
  }
  return std::nullopt;
}

// The whole word must be a decimal number that fits 64 bits: "-5" passes, while "12px", "+5" and
// an empty word give nothing.
std::optional<std::int64_t> ToNumber(std::string_view word) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

bool ToButton(std::string_view word, MouseButton& button) {
  if (word == "left") {
    button = MouseButton::Left;
    return true;
  }
  if (word == "right") {
    button = MouseButton::Right;
    return true;
  }
  return false;
}

// Reads the words of one command after its verb; returns an error message or nothing.
class LineParser {
 public:
  // Keeps references to the caller's words and command, which must outlive it. The command's verb
  // must be set already, since both Parse() and Usage() choose by it.
  LineParser(std::string_view verb, const std::vector<std::string>& args, Command& command)
      : verb_(verb), args_(args), command_(command) {}

  std::optional<std::string> Parse();

 private:
  // Has to come before the arguments are read: Point() and Milliseconds() index args_ without
  // checking its size.
  std::optional<std::string> Count(std::size_t least, std::size_t most) const {
    if (args_.size() < least || args_.size() > most) {
      return Quote(verb_) + " takes " + Usage();
    }
    return std::nullopt;
  }
  std::string Usage() const;
  std::optional<std::string> Point(std::size_t at);
  std::optional<std::string> Button(std::size_t at);
  std::optional<std::string> Milliseconds(std::size_t at);
  std::optional<std::string> Key(std::string_view word);

  std::string_view verb_;
  const std::vector<std::string>& args_;
  Command& command_;
};

std::string LineParser::Usage() const {
  switch (command_.verb) {
    case Verb::Click: return "a control, maybe a point X Y in it, maybe left or right: click [FORM.]NAME [X Y] [left|right]";
    case Verb::Down: return "a form and a point, maybe left or right: down FORM X Y [left|right]";
    case Verb::Up: return "a form and a point, maybe left or right: up FORM X Y [left|right]";
    case Verb::Move: return "a form and a point: move FORM X Y";
    case Verb::Key: return "one key: key [shift+][ctrl+][alt+]KEY";
    case Verb::Type: return "one text: type TEXT";
    case Verb::Close: return "one form: close FORM";
    case Verb::Advance: return "a number of milliseconds: advance MS";
    case Verb::Wait: return "at most a number of milliseconds: wait [MS]";
    case Verb::Screenshot: return "a form and a file: screenshot FORM FILE.png";
    case Verb::Log: return "one file: log FILE";
    case Verb::Seed: return "one number from 0 to 4294967295: seed N";
  }
  return {};
}

std::optional<std::string> LineParser::Point(std::size_t at) {
  const auto x = ToNumber(args_[at]);
  const auto y = ToNumber(args_[at + 1]);
  // The limit of 100000 either way also makes the casts to int below lossless.
  if (!x || !y || *x < -100000 || *x > 100000 || *y < -100000 || *y > 100000) {
    return "the point " + Quote(args_[at] + " " + args_[at + 1]) + " is not two whole numbers";
  }
  command_.has_point = true;
  // Qualified because inside this class plain Point names the member function.
  command_.point = platform::Point{static_cast<int>(*x), static_cast<int>(*y)};
  return std::nullopt;
}

std::optional<std::string> LineParser::Button(std::size_t at) {
  // The button is optional: without the word the command keeps its default, the left button.
  if (at >= args_.size()) return std::nullopt;
  if (!ToButton(args_[at], command_.button)) {
    return "the mouse button must be left or right, not " + Quote(args_[at]);
  }
  return std::nullopt;
}

std::optional<std::string> LineParser::Milliseconds(std::size_t at) {
  const auto ms = ToNumber(args_[at]);
  // The upper limit is 100 days, 8640000000 ms. That is more than 32 bits hold, hence the LL in
  // the product and the 64-bit number field.
  if (!ms || *ms < 0 || *ms > 100LL * 24 * 3600 * 1000) {
    return Quote(verb_) + " needs a number of milliseconds from 0 up, not " + Quote(args_[at]);
  }
  command_.number = *ms;
  return std::nullopt;
}

std::optional<std::string> LineParser::Key(std::string_view word) {
  std::string_view rest = word;
  // Takes the modifiers off the front in whatever order they come: "ctrl+shift+A" sets both bits
  // and leaves "A". Naming one twice changes nothing.
  for (;;) {
    if (rest.starts_with("shift+")) {
      command_.shift |= ssShift;
      rest.remove_prefix(6);
    } else if (rest.starts_with("ctrl+")) {
      command_.shift |= ssCtrl;
      rest.remove_prefix(5);
    } else if (rest.starts_with("alt+")) {
      command_.shift |= ssAlt;
      rest.remove_prefix(4);
    } else {
      break;
    }
  }
  command_.key = KeyFromName(rest);
  if (command_.key == 0) {
    return "there is no key " + Quote(rest) +
           " (keys: a letter, a digit, F1..F12, Return, Escape, Space, Tab, Back, Up, Down, Left, "
           "Right, Home, End, PageUp, PageDown, Insert, Delete)";
  }
  return std::nullopt;
}

std::optional<std::string> LineParser::Parse() {
  switch (command_.verb) {
    case Verb::Click: {
      if (auto e = Count(1, 4)) return e;
      const std::string& name = args_[0];
      // Split at the first dot: "Main.Ok" is control Ok on form Main, and "A.B.C" is control B.C
      // on form A.
      const std::size_t dot = name.find('.');
      if (dot != std::string::npos) {
        command_.form = name.substr(0, dot);
        command_.control = name.substr(dot + 1);
      } else {
        command_.control = name;
      }
      // Refuses an empty name as well as "Main." and ".Ok", where one side of the dot is missing.
      if (command_.control.empty() || (dot != std::string::npos && command_.form.empty())) {
        return "the control " + Quote(name) + " has no name";
      }
      if (args_.size() == 2) {
        // A single extra word can only be the button; a lone number gets a message of its own, as
        // it is more likely half a point.
        if (ToNumber(args_[1])) return "a point in the control needs two numbers, X and Y";
        return Button(1);
      }
      if (args_.size() >= 3) {
        if (auto e = Point(1)) return e;
        // With three arguments index 3 lies past the end, and Button() leaves the default.
        return Button(3);
      }
      return std::nullopt;
    }
    case Verb::Down:
    case Verb::Up:
      if (auto e = Count(3, 4)) return e;
      command_.form = args_[0];
      if (auto e = Point(1)) return e;
      return Button(3);
    case Verb::Move:
      if (auto e = Count(3, 3)) return e;
      command_.form = args_[0];
      return Point(1);
    case Verb::Key:
      if (auto e = Count(1, 1)) return e;
      return Key(args_[0]);
    case Verb::Type:
      if (auto e = Count(1, 1)) return e;
      // Quoting and splitting worked on the script's UTF-8; the typed text is converted only here,
      // as Command holds it in CP932.
      command_.text = cp932::FromUtf8(args_[0]);
      return std::nullopt;
    case Verb::Close:
      if (auto e = Count(1, 1)) return e;
      command_.form = args_[0];
      return std::nullopt;
    case Verb::Advance:
      if (auto e = Count(1, 1)) return e;
      return Milliseconds(0);
    case Verb::Wait:
      if (auto e = Count(0, 1)) return e;
      // Set first, so that a bare "wait" has its limit; a number given on the line replaces it.
      command_.number = kDefaultWaitLimit;
      return args_.empty() ? std::nullopt : Milliseconds(0);
    case Verb::Screenshot:
      if (auto e = Count(2, 2)) return e;
      command_.form = args_[0];
      command_.text = args_[1];
      return std::nullopt;
    case Verb::Log:
      if (auto e = Count(1, 1)) return e;
      command_.text = args_[0];
      return std::nullopt;
    case Verb::Seed: {
      if (auto e = Count(1, 1)) return e;
      const auto seed = ToNumber(args_[0]);
      // The upper bound is 4294967295, the largest unsigned 32-bit value, as the usage text says.
      if (!seed || *seed < 0 || *seed > 0xFFFFFFFFLL) return Quote(verb_) + " takes " + Usage();
      command_.number = *seed;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

int KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    // Small letters give the code of the capital, so "a" and "A" are the same key and Shift comes
    // only from a "shift+" prefix.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return 0;
  }
  // "F" alone was taken as a letter above. "F10" gives keys::F1 + 9, which relies on the function
  // keys having consecutive codes; "F13" gives 0.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    const auto n = ToNumber(name.substr(1));
    if (n && *n >= 1 && *n <= 12) return keys::F1 + static_cast<int>(*n) - 1;
    return 0;
  }
  for (const KeyName& k : kKeyNames) {
    if (k.name == name) return k.key;
  }
  return 0;
}

ParseResult Parse(std::string_view text) {
  ParseResult result;
  int line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // Steps over the newline. After a last line without one this lies past the end of the text,
    // which ends the loop.
    start = end + 1;
    // Blank and comment lines count too, so the numbers match an editor's. Counting starts at 1,
    // which leaves 0 free to mean no error.
    ++line_number;

    auto fail = [&](std::string message) {
      // Drops the commands read so far, so a failed result never carries part of a script.
      result.commands.clear();
      result.error_line = line_number;
      // The message may quote words of the script, so it is made printable as a whole.
      result.error = Printable(message);
      return result;
    };
    std::vector<std::string> words;
    if (auto e = SplitWords(line, words)) return fail(*e);
    if (words.empty()) continue;

    Command command;
    command.line = line_number;
    bool known = false;
    for (const VerbName& v : kVerbs) {
      if (v.name == words[0]) {
        command.verb = v.verb;
        known = true;
      }
    }
    if (!known) {
      return fail("there is no command " + Quote(words[0]) + " (commands: " + std::string(kVerbList) + ")");
    }
    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (auto e = LineParser(words[0], args, command).Parse()) return fail(*e);
    result.commands.push_back(std::move(command));
  }
  return result;
}

}  // namespace platform::script
