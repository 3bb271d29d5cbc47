#include "platform/dialog_focus.h"

#include <algorithm>
#include <vector>

#include "platform/button.h"
#include "platform/form.h"

namespace platform {
namespace {

// Whether some of the control lies inside its form's client area, where the player can see it.
bool InView(const Control& control) {
  const Form* form = control.OwnerForm();
  const Point at = control.ClientToForm(Point{0, 0});
  const Rect area = RectAt(at.x, at.y, control.Width(), control.Height());
  return form != nullptr && !Intersect(area, Rect{0, 0, form->ClientWidth(), form->ClientHeight()}).Empty();
}

// The controls below `root` that take the focus now, in the order they were made.
void CollectFocusable(const Control& root, bool buttons_only, std::vector<Control*>& found) {
  for (Control* child : root.Children()) {
    const bool wanted = !buttons_only || dynamic_cast<Button*>(child) != nullptr;
    if (wanted && child->CanFocus() && InView(*child)) found.push_back(child);
    CollectFocusable(*child, buttons_only, found);
  }
}

// The control after (or before) `from` in `ring`, going round; the first (or last) one when
// `from` is not in it.
Control* Step(const std::vector<Control*>& ring, Control* from, bool forward) {
  const auto it = std::find(ring.begin(), ring.end(), from);
  const int count = static_cast<int>(ring.size());
  if (it == ring.end()) return forward ? ring.front() : ring.back();
  const int at = static_cast<int>(it - ring.begin());
  return ring[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)];
}

// The button the arrow keys start from: the focused one, or the default one that wears the
// frame while nothing has the focus.
Control* ArrowStart(const Form& form, const std::vector<Control*>& buttons) {
  Control* focus = form.ActiveControl();
  if (focus != nullptr && focus->Reachable()) {
    return dynamic_cast<Button*>(focus) != nullptr ? focus : nullptr;
  }
  for (Control* button : buttons) {
    if (static_cast<Button*>(button)->IsDefault()) return button;
  }
  return nullptr;
}

}  // namespace

bool MoveFocusByKey(Form& form, int key, ShiftState shift) {
  if ((shift & (ssAlt | ssCtrl)) != 0) return false;
  std::vector<Control*> ring;
  Control* from = nullptr;
  bool forward = true;
  switch (key) {
    case keys::Tab:
      CollectFocusable(form, false, ring);
      from = form.ActiveControl();
      forward = (shift & ssShift) == 0;
      break;
    case keys::Left:
    case keys::Up:
    case keys::Right:
    case keys::Down:
      CollectFocusable(form, true, ring);
      from = ArrowStart(form, ring);
      if (from == nullptr) return false;
      forward = key == keys::Right || key == keys::Down;
      break;
    default:
      return false;
  }
  if (ring.empty()) return false;
  Step(ring, from, forward)->SetFocus();
  return true;
}

}  // namespace platform
