// How the application's windows stand to each other on the desktop: which window a form belongs
// to, the modal form brought back to the front, and sizes the user gives a window.
#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"

namespace platform {

Form* Application::OwnerOf(const Form& form) const {
  return &form == main_form_ ? nullptr : main_form_;
}

void Application::RaiseLockingForm(const Form& locked) {
  Form* modal = ActiveModalForm();
  if (modal == nullptr || modal == &locked || !locked.Visible()) return;
  GetBackend().RaiseForm(*modal);
}

void Application::DeliverResize(Form& form, Point size) {
  const Point lowest = form.MinClientSize();
  const Point highest = form.MaxClientSize();
  const Point taken{std::clamp(size.x, lowest.x, highest.x), std::clamp(size.y, lowest.y, highest.y)};
  if (taken == Point{form.ClientWidth(), form.ClientHeight()}) {
    // The window system may still show another size: make it match the form again.
    if (taken != size) GetBackend().FormChanged(form);
    return;
  }
  form.SetClientSize(taken.x, taken.y);
  if (form.OnResize) form.OnResize(form);
}

}  // namespace platform
