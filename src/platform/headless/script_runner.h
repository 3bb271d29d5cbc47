#pragma once
// Runs a parsed script as the program's input. It is the headless backend's idle handler: each
// time the program waits for input (in the message loop or in any modal loop nested inside game
// code) it carries out the next command, so the script is the event source. A command that cannot
// be carried out (a control that does not exist, is hidden or disabled, a file that cannot be
// written) stops the script with an error naming its line, and the program quits.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/headless/script.h"

namespace platform {

class Control;
class Form;
class HeadlessBackend;

class ScriptRunner {
 public:
  ScriptRunner(HeadlessBackend& backend, std::vector<script::Command> commands);

  // Carries out the next command; false once the script has ended or failed.
  bool RunNext();

  bool Failed() const { return error_line_ != 0; }
  int ErrorLine() const { return error_line_; }
  const std::string& Error() const { return error_; }  // UTF-8
  // Commands not yet carried out.
  std::size_t Remaining() const { return commands_.size() - next_; }

 private:
  bool Run(const script::Command& command);
  bool Fail(const script::Command& command, std::string message);
  Form* FindForm(const script::Command& command, const std::string& name);
  Control* FindClickTarget(const script::Command& command);
  // Clicks the item NAME (its name or its caption) of a popup menu that is open; false when no open
  // menu has such an item, `clicked` telling whether the command has been carried out or failed.
  bool ClickMenuItem(const script::Command& command, bool& clicked);

  HeadlessBackend& backend_;
  std::vector<script::Command> commands_;
  std::size_t next_ = 0;
  int error_line_ = 0;
  std::string error_;
};

}  // namespace platform
