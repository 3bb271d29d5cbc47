/*
 * Runs the message loop that joins the backend to forms, controls and timers. Input arrives
 * through the Deliver calls, which turn away forms locked by a modal one and find the control
 * concerned; due timers follow, and then changed forms are drawn. Handlers may pump messages again
 * or open a modal form, so the lists of forms and timers, the modal stack and the mouse capture
 * can change in the middle of a call. Quitting sets a flag, which the pumps turn into an exception
 * that unwinds nested loops up to Run.
 */
#include "platform/application.h"

#include <algorithm>
#include <functional>

#include "platform/button.h"
#include "platform/control.h"
#include "platform/dialog_focus.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/hint_window.h"
#include "platform/popup_layer.h"
#include "platform/timer.h"
#include "platform/transcript.h"

namespace platform {
namespace {

// Press adds this flag to the shift state, so that a mouse-down handler sees the pressed button as
// held.
ShiftState ButtonFlag(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return ssLeft;
    case MouseButton::Right: return ssRight;
    case MouseButton::Middle: return ssMiddle;
  }
  return 0;
}

}  // namespace

Application& App() {
  // Never destroyed: forms and timers that outlive main (as statics do) may still unregister.
  static Application* application = new Application;
  return *application;
}

Application::Application() = default;
Application::~Application() = default;

void Application::SetBackend(std::unique_ptr<Backend> backend) {
  // Timers keep the time left to their next tick across the change of clock.
  const std::int64_t old_now = Now();
  // The old clock must be read before this line. With no backend set yet, that reading has made a
  // headless one.
  backend_ = std::move(backend);
  GetTranscript().SetKept(backend_->ReadsTranscript());
  const std::int64_t new_now = Now();
  // If the old clock reads 5000 and the new one 200, the shift is -4800: a timer due at 5300 moves
  // to 500, 300 ms ahead on both clocks.
  for (Timer* timer : timers_) timer->Rebase(new_now - old_now);
  // The new backend knows nothing of forms registered earlier, so it is told of each.
  for (Form* form : forms_) backend_->FormChanged(*form);
}

Backend& Application::GetBackend() {
  if (!backend_) {
    backend_ = std::make_unique<HeadlessBackend>();
    GetTranscript().SetKept(backend_->ReadsTranscript());
  }
  return *backend_;
}

std::int64_t Application::Now() { return GetBackend().Now(); }

HintWindow& Application::Hints() {
  if (!hints_) hints_ = std::make_unique<HintWindow>();
  return *hints_;
}

// Tests the pointer instead of calling Hints(), which would create the hint window merely to
// cancel it.
void Application::CancelHint() {
  if (hints_) hints_->Cancel();
}

Form* Application::FindForm(std::string_view name) const {
  for (Form* form : forms_) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

// A hidden form does not count as active: the search falls back to the main form, and to null when
// that is hidden too.
Form* Application::ActiveForm() const {
  if (!modal_.empty()) return modal_.back();
  if (active_form_ != nullptr && active_form_->Visible()) return active_form_;
  if (main_form_ != nullptr && main_form_->Visible()) return main_form_;
  return nullptr;
}

bool Application::AcceptsInput(const Form& form) const {
  if (!form.Visible()) return false;
  return modal_.empty() || modal_.back() == &form || form.Independent();
}

int Application::Run() {
  if (main_form_ == nullptr) return 1;
  try {
    main_form_->Show();
    // The loop has no exit of its own; CheckTerminated ends it by throwing.
    for (;;) {
      ProcessMessages();
      WaitForInput();
    }
  } catch (const QuitRequested&) {
    // The main form was closed or the input ran out: the stack has unwound to here.
  }
  ShutDown();
  return 0;
}

void Application::ShutDown() {
  if (main_form_ != nullptr) main_form_->NotifyDestroy();
  // A copy, because a destroy handler that creates a form would change forms_ during the walk.
  const std::vector<Form*> forms = forms_;
  for (Form* form : forms) form->NotifyDestroy();
  for (Form* form : forms_) form->Hide();
}

void Application::CheckTerminated() const {
  if (terminated_) throw QuitRequested{};
}

// The flag is tested after each step because input and timer handlers may call Terminate: once it
// is set, no further timers run and no frame is drawn.
void Application::ProcessMessages() {
  CheckTerminated();
  GetBackend().PollEvents();
  CheckTerminated();
  DeliverDueTimers();
  CheckTerminated();
  if (frame_holds_ == 0) Present();
}

void Application::WaitForInput() {
  CheckTerminated();
  // Not subject to frame_holds_, unlike the drawing in ProcessMessages: what is on screen must be
  // current before the program blocks.
  Present();
  GetBackend().WaitEvents(NextTimerDue());
  CheckTerminated();
}

int Application::RunModal(Form& form) {
  // A form already in a modal loop is not entered twice; the caller gets mrNone at once.
  if (form.IsModal()) return mrNone;
  Form* previous_active = active_form_;
  const int outer_holds = frame_holds_;
  frame_holds_ = 0;  // a modal window shows its frames whatever batch opened it
  form.modal_result_ = mrNone;
  form.SetModal(true);
  modal_.push_back(&form);
  // The button that opened this form may still be down; without this, its movements and release
  // would stay bound to the control pressed before.
  captured_ = nullptr;
  CancelHint();
  // Restores the outer state on every way out, including QuitRequested thrown by a pump.
  // active_form_ is set after Hide because hiding the active form makes FormChanged clear it.
  struct Unwind {
    Application& app;
    Form& form;
    Form* previous_active;
    int outer_holds;
    ~Unwind() {
      app.modal_.erase(std::remove(app.modal_.begin(), app.modal_.end(), &form), app.modal_.end());
      form.SetModal(false);
      form.Hide();
      app.active_form_ = previous_active;
      app.frame_holds_ = outer_holds;
    }
  } unwind{*this, form, previous_active, outer_holds};

  // Shown only after the form is on modal_ and marked modal, so that the backend can give its
  // window the right modality from the start.
  form.Show();
  GetBackend().RaiseForm(form);
  for (;;) {
    ProcessMessages();
    if (form.modal_result_ != mrNone) {
      // As a closing window: the close handlers may keep it open, which clears the result.
      bool can_close = true;
      if (form.OnCloseQuery) form.OnCloseQuery(form, can_close);
      CloseAction action = CloseAction::Hide;
      if (can_close && form.OnClose) form.OnClose(form, action);
      if (can_close && action != CloseAction::None) break;
      form.modal_result_ = mrNone;
    }
    WaitForInput();
  }
  // The result is read before Unwind's destructor hides the form.
  return form.modal_result_;
}

void Application::Pause(int milliseconds) {
  Present();
  if (milliseconds > 0) GetBackend().Sleep(milliseconds);
}

void Application::Beep() {
  ++beeps_;
  GetBackend().Beep();
}

void Application::SetCursorShape(int id, CursorShape shape) {
  cursors_[id] = std::move(shape);
  // Changing the slot now in use must reach the backend at once, since SetScreenCursor ignores a
  // repeated id.
  if (id == screen_cursor_) GetBackend().SetCursor(FindCursorShape(id));
}

const CursorShape* Application::FindCursorShape(int id) const {
  auto it = cursors_.find(id);
  return it == cursors_.end() ? nullptr : &it->second;
}

void Application::SetScreenCursor(int id) {
  if (id == screen_cursor_) return;
  screen_cursor_ = id;
  GetBackend().SetCursor(FindCursorShape(id));
}

void Application::Present() {
  Backend& backend = GetBackend();
  // Without a screen, forms keep their pending changes and the frame count stands still.
  if (!backend.ShowsFrames()) return;
  for (Form* form : forms_) {
    if (!form->Visible() || !form->NeedsRender()) continue;
    const Bitmap& picture = form->Render();
    backend.Present(*form, picture, form->LastRendered());
    ++frames_shown_;
  }
}

void Application::DeliverMouseDown(Form& form, MouseButton button, ShiftState shift, Point p,
                                   bool double_click) {
  CancelHint();
  if (!AcceptsInput(form)) return RaiseLockingForm(form);
  // Activation comes before the search for the control, since the OnActivate handler may rearrange
  // the form.
  if (active_form_ != &form) DeliverActivate(form);
  Control* target = form.ControlAt(p);
  if (target == nullptr) return;
  Press(*target, button, shift, target->FormToClient(p), double_click);
}

void Application::DeliverMouseUp(Form& form, MouseButton button, ShiftState shift, Point p) {
  Control* target = nullptr;
  // The control that took the press also gets the release, wherever the pointer is and even if its
  // form has been locked meanwhile.
  if (captured_ != nullptr && captured_button_ == button && captured_->OwnerForm() == &form) {
    target = captured_;
  } else if (AcceptsInput(form)) {
    target = form.ControlAt(p);
  }
  if (target == nullptr) {
    if (captured_button_ == button) captured_ = nullptr;
    return;
  }
  Release(*target, button, shift, target->FormToClient(p));
}

void Application::DeliverMouseMove(Form& form, ShiftState shift, Point p) {
  if (captured_ == nullptr) Hints().PointerMoved(form, p);  // no hints while a button is held
  if (!AcceptsInput(form)) return;
  // While a control holds the capture, it receives moves beyond its own edges, with coordinates
  // that may be negative or exceed its size.
  Control* target = captured_ != nullptr && captured_->OwnerForm() == &form ? captured_ : form.ControlAt(p);
  if (target == nullptr) return;
  const Point local = target->FormToClient(p);
  target->MouseMove(shift, local.x, local.y);
}

void Application::DeliverMouseWheel(Form& form, int delta, ShiftState shift, Point p) {
  CancelHint();
  if (!AcceptsInput(form)) return;
  // The wheel climbs from the control under the pointer through its parents until one reports that
  // it used the turn.
  for (Control* c = form.ControlAt(p); c != nullptr; c = c->Parent()) {
    const Point local = c->FormToClient(p);
    if (c->MouseWheel(delta, shift, local.x, local.y)) return;
  }
}

void Application::DeliverMouseLeave(Form& form) {
  if (hints_) hints_->PointerLeft(form);
}

void Application::Press(Control& target, MouseButton button, ShiftState shift, Point local,
                        bool double_click) {
  captured_ = &target;
  captured_button_ = button;
  // The second press of a double click sets no click target, so its release gives no further
  // Click. A second button pressed meanwhile also takes over the capture and cancels the pending
  // click.
  click_target_ = button == MouseButton::Left && !double_click ? &target : nullptr;
  if (target.CanFocus()) target.SetFocus();
  // If the handler destroys the target, ForgetControl clears watched_ and the pointer is not used
  // again. A press or release handled inside the handler clears it too, and then no DblClick
  // follows.
  watched_ = &target;
  target.MouseDown(button, shift | ButtonFlag(button) | (double_click ? ssDouble : 0), local.x,
                   local.y);
  if (double_click && button == MouseButton::Left && watched_ == &target) target.DblClick();
  watched_ = nullptr;
}

void Application::Release(Control& target, MouseButton button, ShiftState shift, Point local) {
  // The point is relative to the control: on one 80 wide, a release at x = 90 still gives MouseUp
  // but no Click.
  const bool inside = Rect{0, 0, target.Width(), target.Height()}.Contains(local);
  const bool clicks = button == MouseButton::Left && click_target_ == &target && inside;
  // Cleared before the handlers run, because they may open a modal form or pump further mouse
  // input, which must not find the old capture.
  if (captured_button_ == button) {
    captured_ = nullptr;
    click_target_ = nullptr;
  }
  watched_ = &target;
  target.MouseUp(button, shift, local.x, local.y);
  if (clicks && watched_ == &target) target.Click();
  watched_ = nullptr;
}

// Goes past AcceptsInput and the search by position, so it reaches a control even in a locked
// form. A left click counts only if p lies inside the control.
void Application::ClickControl(Control& control, MouseButton button, Point p) {
  Press(control, button, 0, p, false);
  Release(control, button, 0, p);
}

void Application::DeliverKeyDown(Form& form, int key, ShiftState shift) {
  CancelHint();
  if (!AcceptsInput(form)) return;
  // Looked up afresh at each use, since a key handler may move the focus or make the focused
  // control unreachable.
  auto focus = [&form]() -> Control* {
    Control* c = form.ActiveControl();
    return c != nullptr && c->Reachable() ? c : nullptr;
  };
  // The key passes from the popup layer to the form, then to the focused control. Each may set it
  // to 0 to take it, which stops the later stages.
  if (PopupLayer* layer = FrontPopupLayer(form)) layer->KeyDown(key, shift);
  if (key == 0) return;
  if (form.KeyPreview || focus() == nullptr) form.KeyDown(key, shift);
  if (key != 0) {
    if (Control* c = focus()) c->KeyDown(key, shift);
  }
  // A key nobody took is a dialogue key: Return presses the default button, Escape the cancel one.
  if (key != 0 && PressDialogButton(form, key)) key = 0;
  // Then Tab and the arrow keys move the focus.
  if (key != 0 && MoveFocusByKey(form, key, shift)) key = 0;
  if (key == keys::F1 && form.HelpContext != 0) ShowHelp(form.HelpContext);
}

void Application::DeliverKeyUp(Form& form, int key, ShiftState shift) {
  if (!AcceptsInput(form)) return;
  Control* focus = form.ActiveControl();
  if (focus != nullptr && !focus->Reachable()) focus = nullptr;
  if (form.KeyPreview || focus == nullptr) form.KeyUp(key, shift);
  // Read again because the form's handler may have moved the focus; the key goes to whichever
  // control has it now.
  focus = form.ActiveControl();
  if (key != 0 && focus != nullptr && focus->Reachable()) focus->KeyUp(key, shift);
}

void Application::DeliverChar(Form& form, char key) {
  if (!AcceptsInput(form)) return;
  Control* focus = form.ActiveControl();
  if (focus != nullptr && !focus->Reachable()) focus = nullptr;
  if (form.KeyPreview || focus == nullptr) form.KeyPress(key);
  focus = form.ActiveControl();
  if (key != 0 && focus != nullptr && focus->Reachable()) focus->KeyPress(key);
}

void Application::DeliverCloseRequest(Form& form) {
  if (!AcceptsInput(form) || !form.HasCloseBox()) return;
  form.Close();
}

void Application::DeliverActivate(Form& form) {
  if (!AcceptsInput(form)) return RaiseLockingForm(form);
  // Set before the handler runs, so that ActiveForm already names this form there.
  active_form_ = &form;
  if (form.OnActivate) form.OnActivate(form);
}

void Application::RegisterForm(Form& form) { forms_.push_back(&form); }

void Application::UnregisterForm(Form& form) {
  ForgetControl(&form);
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  modal_.erase(std::remove(modal_.begin(), modal_.end(), &form), modal_.end());
  if (main_form_ == &form) main_form_ = nullptr;
  if (active_form_ == &form) active_form_ = nullptr;
  // Uses backend_ directly: GetBackend would create a headless backend just to report a form's
  // end.
  if (backend_) backend_->FormDestroyed(form);
}

void Application::FormChanged(Form& form) {
  if (!form.Visible() && active_form_ == &form) active_form_ = nullptr;
  if (!form.Visible() && hints_) hints_->Forget(&form);
  GetBackend().FormChanged(form);
}

// Compares addresses without using the control, so it can serve while the control is being
// destroyed. Clearing watched_ is how Press and Release learn that their target is gone.
void Application::ForgetControl(const Control* control) {
  if (hints_) hints_->Forget(control);
  if (captured_ == control) captured_ = nullptr;
  if (click_target_ == control) click_target_ = nullptr;
  if (watched_ == control) watched_ = nullptr;
}

void Application::RegisterTimer(Timer& timer) { timers_.push_back(&timer); }

void Application::UnregisterTimer(Timer& timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

std::int64_t Application::NextTimerDue() const {
  std::int64_t next = -1;
  for (const Timer* timer : timers_) {
    // A running timer is left out because DeliverDueTimers will not fire it again. Its passed due
    // time would otherwise keep a modal loop opened by its handler from ever blocking.
    if (!timer->Ticking() || timer->Running()) continue;
    if (next < 0 || timer->Due() < next) next = timer->Due();
  }
  return next;
}

// Fires each due timer at most once a round, however late it is. With an interval of 100, a timer
// due at 1000 but served at 1350 is next due at 1450; the missed ticks are dropped.
void Application::DeliverDueTimers() {
  const std::int64_t now = Now();
  std::vector<Timer*> due;
  for (Timer* timer : timers_) {
    if (timer->Ticking() && !timer->Running() && timer->Due() <= now) due.push_back(timer);
  }
  // The earliest due goes first; timers due at the same moment keep their order of registration.
  std::stable_sort(due.begin(), due.end(),
                   [](const Timer* a, const Timer* b) { return a->Due() < b->Due(); });
  for (Timer* timer : due) {
    // An earlier handler of this round may have switched it off, restarted it or destroyed it.
    const bool alive = std::find(timers_.begin(), timers_.end(), timer) != timers_.end();
    // The alive test must stay first: it compares addresses only, while the others read the timer,
    // which may be gone.
    if (!alive || !timer->Ticking() || timer->Running() || timer->Due() > now) continue;
    // The next interval counts from this tick; the handler may restart it by switching the timer.
    timer->due_ = Now() + timer->interval_;
    // Keeps the timer from firing inside its own handler when that handler pumps messages.
    timer->running_ = true;
    struct Done {
      Application& app;
      Timer* timer;
      ~Done() {  // also when the handler unwinds; the handler may have destroyed its own timer
        if (std::find(app.timers_.begin(), app.timers_.end(), timer) != app.timers_.end()) {
          timer->running_ = false;
        }
      }
    } done{*this, timer};
    // A copy, so that the handler may destroy its own timer while it runs.
    const std::function<void(Timer&)> handler = timer->OnTimer;
    if (handler) handler(*timer);
    // A handler that asked to quit stops the round here, before the remaining timers fire.
    CheckTerminated();
  }
}

}  // namespace platform
