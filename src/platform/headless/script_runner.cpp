/*
 * Carries out scripted commands by turning each one into calls on the application, a form or the
 * backend. RunNext takes the commands in order and hands each to Run, which finds the target,
 * checks that it can take the input and then delivers the event. Whatever cannot be done goes
 * through Fail, which stores the line and the message, and from then on RunNext refuses to go
 * further. A click given without a point tries the open popup menus before it looks for a control.
 */
#include "platform/headless/script_runner.h"

#include "platform/application.h"
#include "platform/control.h"
#include "platform/cp932.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/png.h"
#include "platform/popup_menu.h"
#include "platform/rnd.h"
#include "platform/transcript.h"

namespace platform {
namespace {

using script::Quote;

// The form that takes the keyboard and the typed text.
Form* KeyboardForm() { return App().ActiveForm(); }

// The open popup menus among `control` and everything on it.
void CollectOpenMenus(Control& control, std::vector<PopupMenu*>& menus) {
  if (auto* menu = dynamic_cast<PopupMenu*>(&control); menu != nullptr && menu->IsOpen()) menus.push_back(menu);
  // A control is listed before its children, so the menus come out in tree order and ClickMenuItem
  // takes the first match in that order.
  for (Control* child : control.Children()) CollectOpenMenus(*child, menus);
}

}  // namespace

ScriptRunner::ScriptRunner(HeadlessBackend& backend, std::vector<script::Command> commands)
    : backend_(backend), commands_(std::move(commands)) {}

bool ScriptRunner::RunNext() {
  if (Failed() || next_ >= commands_.size()) return false;
  // The index moves on before the command runs, because a delivered event can open a modal loop
  // that calls RunNext again from inside this call. Advancing afterwards would run the same
  // command twice. The reference stays good meanwhile, since no method changes commands_.
  const script::Command& command = commands_[next_++];
  return Run(command);
}

// Returns false so that a caller can fail and leave in one statement. Failed() looks at the line
// alone, so a command must carry a nonzero line for the stop to hold. Printable spells out control
// bytes: 0x1B in a name becomes the four characters \x1b.
bool ScriptRunner::Fail(const script::Command& command, std::string message) {
  error_line_ = command.line;
  error_ = script::Printable(message);
  return false;
}

// Records the failure itself when it returns null. Callers just return false, as a second Fail
// would replace the message.
Form* ScriptRunner::FindForm(const script::Command& command, const std::string& name) {
  Form* form = App().FindForm(name);
  if (form == nullptr) Fail(command, "there is no form " + Quote(name));
  return form;
}

// A showing match on any searched form wins over a hidden one found earlier. With "OK" hidden on
// the first form and showing on the second, the second is returned. Null means that Fail has
// already been called.
Control* ScriptRunner::FindClickTarget(const script::Command& command) {
  // The innermost modal form first, then every showing form in the order they were made.
  std::vector<Form*> forms;
  // A form named by the command is searched even when it is not visible; without a name, only the
  // active modal form and the visible forms are.
  if (!command.form.empty()) {
    Form* form = FindForm(command, command.form);
    if (form == nullptr) return nullptr;
    forms.push_back(form);
  } else {
    if (Form* modal = App().ActiveModalForm()) forms.push_back(modal);
    for (Form* form : App().Forms()) {
      if (form->Visible() && form != App().ActiveModalForm()) forms.push_back(form);
    }
  }
  Control* hidden = nullptr;
  for (Form* form : forms) {
    Control* found = form->FindComponent(command.control);
    // The form itself can be the target, but a component of that name on it comes first.
    if (found == nullptr && form->Name() == command.control) found = form;
    if (found == nullptr) continue;
    if (found->Showing()) return found;
    // The first hidden match is kept only to choose the message: "not showing" rather than "no
    // control".
    if (hidden == nullptr) hidden = found;
  }
  const std::string where = command.form.empty() ? "on a showing form" : "on " + Quote(command.form);
  if (hidden != nullptr) {
    Fail(command, "the control " + Quote(command.control) + " is not showing");
  } else {
    Fail(command, "there is no control " + Quote(command.control) + " " + where);
  }
  return nullptr;
}

bool ScriptRunner::ClickMenuItem(const script::Command& command, bool& clicked) {
  std::vector<PopupMenu*> menus;
  for (Form* form : App().Forms()) {
    if (form->Visible() && (command.form.empty() || form->Name() == command.form)) CollectOpenMenus(*form, menus);
  }
  // A caption in the script is UTF-8; the game's captions are Shift-JIS.
  const std::string caption = cp932::FromUtf8(command.control);
  for (PopupMenu* menu : menus) {
    const auto& items = menu->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const MenuItem& item = items[i];
      // A name is compared with the script's own bytes, a caption with the converted ones. Hidden
      // items and separators are passed over, so a later item with the same caption can still
      // match.
      if (!item.visible || item.IsSeparator() || (item.Name() != command.control && item.caption != caption)) continue;
      if (!item.enabled) {
        clicked = Fail(command, "the menu item " + Quote(command.control) + " is disabled");
        return true;
      }
      // As under a real mouse: pressed and released over the item, on the menu's form.
      Form& form = *menu->OwnerForm();
      const Rect r = menu->ItemRect(static_cast<int>(i));
      // An item from (10, 20) to (110, 38) is clicked at (60, 29). Form and point are both fetched
      // before the press, so the release does not depend on the menu still being open.
      const Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
      App().DeliverMouseDown(form, command.button, 0, centre, false);
      App().DeliverMouseUp(form, command.button, 0, centre);
      clicked = true;
      return true;
    }
  }
  return false;
}

// Each false return comes after Fail has recorded the reason, either here or in the helper that
// was called.
bool ScriptRunner::Run(const script::Command& command) {
  Application& app = App();
  switch (command.verb) {
    case script::Verb::Click: {
      // A given point is measured inside a control, so such a click skips the menus. A disabled
      // menu item ends the command here as a failure instead of falling through to a control of
      // the same name.
      if (bool clicked = false; !command.has_point && ClickMenuItem(command, clicked)) return clicked;
      Control* target = FindClickTarget(command);
      if (target == nullptr) return false;
      if (!target->Reachable()) return Fail(command, "the control " + Quote(command.control) + " is disabled");
      Form* form = target->OwnerForm();
      if (!app.AcceptsInput(*form)) {
        return Fail(command, "the control " + Quote(command.control) + " is on " + Quote(form->Name()) +
                                 ", which takes no input while " + Quote(app.ActiveModalForm()->Name()) +
                                 " is showing modally");
      }
      // The point counts from the control's own top left corner. Without one the middle is used:
      // (37, 11) for a control of 75 by 23.
      const Point p = command.has_point ? command.point : Point{target->Width() / 2, target->Height() / 2};
      if (!Rect{0, 0, target->Width(), target->Height()}.Contains(p)) {
        return Fail(command, "the point lies outside the control " + Quote(command.control));
      }
      app.ClickControl(*target, command.button, p);
      return true;
    }
    // These take a point on the form and look up no control, so a drag can be written as a down,
    // some moves and an up.
    case script::Verb::Down:
    case script::Verb::Up:
    case script::Verb::Move: {
      Form* form = FindForm(command, command.form);
      if (form == nullptr) return false;
      if (!form->Visible()) return Fail(command, "the form " + Quote(command.form) + " is not showing");
      if (!app.AcceptsInput(*form)) {
        return Fail(command, "the form " + Quote(command.form) + " takes no input while " +
                                 Quote(app.ActiveModalForm()->Name()) + " is showing modally");
      }
      if (command.verb == script::Verb::Down) {
        app.DeliverMouseDown(*form, command.button, 0, command.point, false);
      } else if (command.verb == script::Verb::Up) {
        app.DeliverMouseUp(*form, command.button, 0, command.point);
      } else {
        app.DeliverMouseMove(*form, 0, command.point);
      }
      return true;
    }
    case script::Verb::Key: {
      // Fetched once, so the key down, the character and the key up go to the same form even if
      // the first of them activates another.
      Form* form = KeyboardForm();
      if (form == nullptr) return Fail(command, "no form is showing to take the key");
      app.DeliverKeyDown(*form, command.key, command.shift);
      if (const char typed = keys::ControlChar(command.key); typed != 0) app.DeliverChar(*form, typed);
      app.DeliverKeyUp(*form, command.key, command.shift);
      return true;
    }
    case script::Verb::Type: {
      Form* form = KeyboardForm();
      if (form == nullptr) return Fail(command, "no form is showing to take the text");
      // The text goes out byte by byte with no key down or up around it, so a character of several
      // bytes arrives as several calls.
      for (char c : command.text) app.DeliverChar(*form, c);
      return true;
    }
    case script::Verb::Close: {
      Form* form = FindForm(command, command.form);
      if (form == nullptr) return false;
      if (!form->Visible()) return Fail(command, "the form " + Quote(command.form) + " is not showing");
      if (!app.AcceptsInput(*form)) {
        return Fail(command, "the form " + Quote(command.form) + " takes no input while " +
                                 Quote(app.ActiveModalForm()->Name()) + " is showing modally");
      }
      if (!form->HasCloseBox()) return Fail(command, "the form " + Quote(command.form) + " has no close box");
      app.DeliverCloseRequest(*form);
      return true;
    }
    case script::Verb::Advance:
      backend_.Advance(command.number);
      return true;
    case script::Verb::Wait:
      backend_.RunTimersOut(command.number);
      return true;
    case script::Verb::Screenshot: {
      Form* form = FindForm(command, command.form);
      if (form == nullptr) return false;
      std::string error;
      // There is no check for visibility here: a form that is not showing is rendered too.
      if (!SavePngFile(command.text, form->Render(), &error)) {
        return Fail(command, "cannot write the screenshot " + Quote(command.text) + ": " + error);
      }
      return true;
    }
    case script::Verb::Log: {
      std::string error;
      if (!GetTranscript().WriteLog(command.text, &error)) return Fail(command, error);
      return true;
    }
    case script::Verb::Seed:
      SetTimeReseeding(false);
      SeedRandom(static_cast<std::uint32_t>(command.number));
      return true;
  }
  return true;
}

}  // namespace platform
