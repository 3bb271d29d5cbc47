#pragma once
// The application object: the forms, the message loop and the message pumps, modal loops, timers,
// cursors, pauses, beeps, help and the standard message box. One thread runs it all; any handler may
// pump messages again or open another modal form.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/cursor.h"
#include "platform/events.h"
#include "platform/geometry.h"

namespace platform {

class Control;
class Form;
class HintWindow;
class Timer;

// Thrown by the message pumps once the application has been told to quit, so that the stack unwinds
// from whatever depth to the top of the program, where Run catches it.
struct QuitRequested {};

enum class MessageIcon { None, Information, Warning, Error, Confirmation };
enum class MessageButtons { Ok, OkCancel, YesNo };

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The window system. Until one is set, a headless backend without input serves.
  void SetBackend(std::unique_ptr<Backend> backend);
  Backend& GetBackend();

  const std::string& Title() const { return title_; }  // CP932
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Help: the file (".\KORVA.HLP" in the working directory) and the topic of a context number, in
  // a plain help window; a missing or bad file gives a message box that says so.
  const std::string& HelpFile() const { return help_file_; }
  void SetHelpFile(std::string path) { help_file_ = std::move(path); }
  void ShowHelp(int context);

  // The main form: Run shows it, and closing it ends the application.
  void SetMainForm(Form& form) { main_form_ = &form; }
  Form* MainForm() const { return main_form_; }
  const std::vector<Form*>& Forms() const { return forms_; }  // in order of creation
  Form* FindForm(std::string_view name) const;
  // The innermost modal form, nullptr when none is showing.
  Form* ActiveModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
  // The form that takes the keyboard: the innermost modal form, else the last one activated.
  Form* ActiveForm() const;
  // Whether a form takes input now: it is showing, and no modal form is, or it is the innermost one
  // or a window of its own.
  bool AcceptsInput(const Form& form) const;
  // The window a form belongs to, which the window system keeps it above: the main form, for every
  // other form; none for the main form itself.
  Form* OwnerOf(const Form& form) const;

  // Shows the main form and runs the message loop until the application quits. Returns the exit
  // status (0), or 1 when there is no main form.
  int Run();
  // Handles pending input and due timers and puts changed forms on screen (unless a FrameBatch
  // holds the frame); callable at any depth. Throws QuitRequested once the application quits.
  void ProcessMessages();
  // Waits until input may be there or the next timer is due (the program is idle).
  void WaitForInput();
  // Asks the application to quit; the next pump unwinds the stack.
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  // Lets a finished application run its loop again (a program run after another, as in tests).
  void ClearTerminated() { terminated_ = false; }

  // A blocking pause: the current frame goes on screen first, then nothing happens for `ms`.
  void Pause(int milliseconds);
  void Beep();
  int BeepCount() const { return beeps_; }

  std::int64_t Now();

  // The hints of controls: the one showing, and the pause before it goes.
  HintWindow& Hints();

  // Cursors: slot ids chosen by the program, crDefault the arrow; the screen cursor shows over every
  // window.
  void SetCursorShape(int id, CursorShape shape);
  const CursorShape* FindCursorShape(int id) const;
  void SetScreenCursor(int id);
  int ScreenCursor() const { return screen_cursor_; }

  // The standard message box, captioned with the application title; returns mrOk, mrCancel, mrYes
  // or mrNo. Its text goes into the transcript with the answer.
  int MessageBox(std::string_view text, MessageIcon icon, MessageButtons buttons);

  // Input from the backend; points are in the form's client coordinates.
  void DeliverMouseDown(Form& form, MouseButton button, ShiftState shift, Point p, bool double_click);
  void DeliverMouseUp(Form& form, MouseButton button, ShiftState shift, Point p);
  void DeliverMouseMove(Form& form, ShiftState shift, Point p);
  void DeliverMouseWheel(Form& form, int delta, ShiftState shift, Point p);
  void DeliverMouseLeave(Form& form);  // the pointer left the form's window
  void DeliverKeyDown(Form& form, int key, ShiftState shift);
  void DeliverKeyUp(Form& form, int key, ShiftState shift);
  void DeliverChar(Form& form, char key);
  void DeliverCloseRequest(Form& form);
  void DeliverActivate(Form& form);
  // The user gave the window a client area of `size`: a form with size limits takes it within them.
  void DeliverResize(Form& form, Point size);
  // A click straight on a control (scripted input): press and release at `p`, its coordinates.
  void ClickControl(Control& control, MouseButton button, Point p);

  // Puts every showing form whose picture changed on screen.
  void Present();
  // How many frames have gone to the screen so far (one per form put on screen).
  std::int64_t FramesShown() const { return frames_shown_; }
  // Whether a FrameBatch holds the frame now.
  bool FramesHeld() const { return frame_holds_ > 0; }

  // Bookkeeping for forms, controls and timers.
  void RegisterForm(Form& form);
  void UnregisterForm(Form& form);
  void FormChanged(Form& form);
  void ForgetControl(const Control* control);
  void RegisterTimer(Timer& timer);
  void UnregisterTimer(Timer& timer);
  // When the next enabled timer is due (negative: none); delivers those due now.
  std::int64_t NextTimerDue() const;
  void DeliverDueTimers();

  // Modal loops: a form's ShowModal.
  int RunModal(Form& form);

 private:
  void CheckTerminated() const;
  void Press(Control& target, MouseButton button, ShiftState shift, Point local, bool double_click);
  void Release(Control& target, MouseButton button, ShiftState shift, Point local);
  void CancelHint();
  // Input for a form that a modal form locks brings the modal form to the front instead.
  void RaiseLockingForm(const Form& locked);
  void ShutDown();
  friend class FrameBatch;

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<HintWindow> hints_;  // made when first needed: its timer registers here
  std::string title_;
  std::string help_file_;
  std::vector<Form*> forms_;
  std::vector<Form*> modal_;
  Form* main_form_ = nullptr;
  Form* active_form_ = nullptr;
  std::vector<Timer*> timers_;
  std::map<int, CursorShape> cursors_;
  int screen_cursor_ = crDefault;
  Control* captured_ = nullptr;
  MouseButton captured_button_ = MouseButton::Left;
  Control* click_target_ = nullptr;  // pressed with the left button: a release on it clicks
  Control* watched_ = nullptr;       // cleared when the control goes away during its own handler
  bool terminated_ = false;
  int beeps_ = 0;
  std::int64_t frames_shown_ = 0;
  int frame_holds_ = 0;  // living FrameBatch objects outside the innermost modal loop
};

// The one application object of the program.
Application& App();

// A drawing batch: while one lives, ProcessMessages still handles input and timers but leaves the
// changed forms off the screen, so that the batch reaches it as one frame at its end (the next
// ProcessMessages). Waiting for input, a pause and a modal window put the frame on screen as ever.
class FrameBatch {
 public:
  FrameBatch() { ++App().frame_holds_; }
  ~FrameBatch() { --App().frame_holds_; }
  FrameBatch(const FrameBatch&) = delete;
  FrameBatch& operator=(const FrameBatch&) = delete;
};

}  // namespace platform
