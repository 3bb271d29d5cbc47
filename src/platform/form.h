#pragma once
// A top-level window: caption, fixed client size, border style, position, showing and closing,
// modal showing with a modal result, and the rendering of its client area: only the part that
// changed since the last frame is painted again.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/control.h"
#include "platform/region.h"

namespace platform {

// The classic grey of the desktop look: faces of buttons, panels and windows.
inline constexpr Color clBtnFace = 0xC0C0C0;
inline constexpr Color clBtnShadow = 0x808080;
inline constexpr Color clBtnHighlight = 0xFFFFFF;
inline constexpr Color clWindowText = 0x000000;
inline constexpr Color clGrayText = 0x808080;

enum class BorderStyle { Single, Sizeable, Dialog, ToolWindow, SizeToolWin, None };
// Where a form appears when it is first shown.
enum class FormPosition { Designed, Default, ScreenCenter, MainFormCenter };

class Form : public Control {
 public:
  // A form starts hidden; it registers with the application for its whole life.
  explicit Form(std::string name);
  ~Form() override;

  const std::string& Caption() const { return caption_; }  // CP932
  void SetCaption(std::string caption);

  // A form's Width and Height are its client size; the frame belongs to the window system. The
  // user cannot resize a form unless it has size limits, within which he may.
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
  // The client sizes the user may give the window; both are the client size of a fixed window.
  Point MinClientSize() const { return sizeable_ ? min_size_ : Point{Width(), Height()}; }
  Point MaxClientSize() const { return sizeable_ ? max_size_ : Point{Width(), Height()}; }
  void SetSizeLimits(Point min, Point max);
  bool UserSizeable() const { return MinClientSize() != MaxClientSize(); }

  BorderStyle Border() const { return border_; }
  void SetBorderStyle(BorderStyle border);
  bool HasCloseBox() const { return close_box_; }  // the system menu with its close box
  void SetCloseBox(bool shown);
  bool StayOnTop() const { return stay_on_top_; }
  void SetStayOnTop(bool on_top);
  FormPosition Position() const { return position_; }
  void SetPosition(FormPosition position) { position_ = position; }

  // A window of its own, like the help viewer: it takes input even while a modal form is showing.
  bool Independent() const { return independent_; }
  void SetIndependent(bool independent) { independent_ = independent; }

  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color);

  int HelpContext = 0;      // F1 on this form opens this help topic (0: none)
  bool KeyPreview = false;  // the form's key events come before its focused control's

  // Closing: asks OnCloseQuery, then OnClose chooses the action (hide by default; Free and Minimize
  // hide it too, the program keeps its forms). Closing the main form ends the application; closing
  // a modal form ends its modal loop with mrCancel.
  void Close();

  // Shows the form modally and returns its modal result once a button or code has set one. Other
  // forms take no input meanwhile; timers keep running.
  int ShowModal();
  bool IsModal() const { return modal_; }
  int ModalResult() const { return modal_result_; }
  void SetModalResult(int result) { modal_result_ = result; }

  std::function<void(Form& sender, bool& can_close)> OnCloseQuery;
  std::function<void(Form& sender, CloseAction& action)> OnClose;
  std::function<void(Form& sender)> OnShow;
  std::function<void(Form& sender)> OnHide;
  std::function<void(Form& sender)> OnActivate;
  std::function<void(Form& sender)> OnResize;  // the user gave the window another size
  std::function<void(Form& sender)> OnDestroy;  // once, when the application shuts down

  // The focused control (nullptr: the form itself takes the keys).
  Control* ActiveControl() const { return active_; }
  void SetActiveControl(Control* control);

  Control* FindComponent(std::string_view name) const { return FindDescendant(name); }
  template <class T>
  T* FindComponentAs(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  // The whole client area as it looks now: the background, then every showing control. Only the
  // area marked changed since the last call is painted again; the rest is kept.
  const Bitmap& Render();
  // The parts of the client area the last Render painted (all of it after a change of size), as
  // a few rectangles; none when it painted nothing.
  const std::vector<Rect>& LastRendered() const { return last_rendered_; }
  bool NeedsRender() const { return all_dirty_ || !dirty_.Empty(); }
  // Marks the whole client area, or the part `area` of it (client coordinates), as changed.
  void MarkDirty() { all_dirty_ = true; }
  void MarkDirty(const Rect& area) { dirty_.Add(Intersect(area, Rect{0, 0, Width(), Height()})); }
  // Marks the part `area` as changed without asking for a frame: the next Render paints it with
  // whatever else changed, so every frame shows the whole window as it is.
  void MarkStale(const Rect& area) { stale_.Add(Intersect(area, Rect{0, 0, Width(), Height()})); }
  // Asks for a frame of the parts marked stale: after a batch of drawing that marked what it drew,
  // the frame shows just that, and no frame comes when the batch changed nothing.
  void ShowStale();

  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

  // Called by the application when a control of this form goes away, so that nothing refers to it.
  void ForgetControl(const Control* control);
  // Called by the application at shut-down; runs OnDestroy the first time.
  void NotifyDestroy();

 protected:
  void VisibleChanged() override;
  void SizeChanged() override;
  void Moved() override;

 private:
  friend class Application;
  void SetModal(bool modal) { modal_ = modal; }
  void Changed();  // tells the application (and the window system) that the window changed

  std::string caption_;
  BorderStyle border_ = BorderStyle::Sizeable;
  bool close_box_ = true;
  bool stay_on_top_ = false;
  bool independent_ = false;
  FormPosition position_ = FormPosition::Designed;
  bool sizeable_ = false;
  Point min_size_{};
  Point max_size_{};
  Color background_ = clBtnFace;
  Control* active_ = nullptr;
  bool modal_ = false;
  int modal_result_ = mrNone;
  bool all_dirty_ = true;
  Region dirty_;
  Region stale_;
  std::vector<Rect> last_rendered_;
  bool destroyed_ = false;
  Bitmap frame_;
};

}  // namespace platform
