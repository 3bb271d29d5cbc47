#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <map>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/cp932.h"
#include "platform/form.h"
#include "platform/sdl/display_lost.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_size_limits.h"
#include "platform/sdl/sdl_surface_copy.h"
#include "platform/sdl/sdl_window_mapping.h"
#include "platform/sdl/sdl_window_move.h"
#include "platform/sdl/sdl_window_place.h"
#include "platform/sdl/sdl_window_title.h"
#include "platform/sdl/sdl_window_viewable.h"
#include "platform/sdl/sdl_wm_hints.h"
#include "platform/sdl/shown_picture.h"
#include "platform/sdl/video_driver_trial.h"
#include "platform/sdl/window_fit.h"
#include "platform/sdl/x11_exposure.h"
#include "platform/sdl/x11_focus.h"
#include "platform/sdl/x11_keymap_reports.h"
#include "platform/sdl/x11_present.h"
#include "platform/sdl/x11_start_hold.h"
#include "platform/sdl/x11_stacking.h"
#include "platform/sdl/x11_struts.h"
#include "platform/sdl/x11_window_tree.h"

namespace platform {
namespace {

// The game's main window during play, the largest the game shows.
constexpr Point kGameClient{632, 425};
// Before a window is on screen its frame is unknown: a usual title bar and thin borders.
constexpr WindowFrame kFrameEstimate{4, 32, 4, 4};
// The moves a window gets back to its spot each time the window manager places it, and the time
// the window manager has for placing it.
constexpr int kHomeMoves = 3;
constexpr std::int64_t kPlacingTime = 2000;
// The raises of a modal window the program asks in answer to the window manager's own changes of
// focus and stacking, from one input of the player's to the next: a window manager that hands the
// focus or the front back each time would otherwise go back and forth with the program for ever.
constexpr int kRaisesPerInput = 2;

// The part of the first display that windows may use (without panels and docks). A window
// manager that reports no work area leaves SDL the whole screen: the panels' own declarations
// then say what they keep.
// On X the area changes rarely, and each reading asks the X server: it is read again once a
// top-level window other than the game's own shows or hides, or the work area or the screen
// changes.
std::optional<Rect> x11_usable;

Rect UsableArea() {
  if (x11_usable) return *x11_usable;
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0) {
    return RectAt(0, 0, 1024, 768);
  }
  const Rect usable = RectAt(area.x, area.y, area.w, area.h);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return usable;
  Rect beside;
  x11_usable = X11AreaBesidePanels(usable, beside) ? beside : usable;
  return *x11_usable;
}

// How long an idle program sleeps at a time on a video driver SDL cannot block on.
constexpr std::int64_t kIdleSlice = 10;
// The longest sleep on a driver without input: the program still looks at its queue now and then
// for events that SDL posts there itself.
constexpr std::int64_t kLongestQuietSleep = 250;

bool CurrentDriverIsOneOf(std::initializer_list<const char*> drivers) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  for (const char* name : drivers) {
    if (std::strcmp(driver, name) == 0) return true;
  }
  return false;
}

// The video drivers whose events SDL waits for without polling.
bool DriverWaits() { return CurrentDriverIsOneOf({"x11", "wayland", "windows", "cocoa"}); }

// The drivers that draw into memory: no input arrives through them.
bool DriverHasNoInput() { return CurrentDriverIsOneOf({"dummy", "offscreen"}); }

// Whether `size` lies between `min` and `max` both ways.
bool WithinLimits(Point size, Point min, Point max) {
  return size.x >= min.x && size.x <= max.x && size.y >= min.y && size.y <= max.y;
}

// Whether rectangles `a` and `b` together cover exactly the rectangle that holds both.
bool FormOneRectangle(const Rect& a, const Rect& b) {
  const auto area = [](const Rect& r) { return r.Empty() ? 0 : static_cast<std::int64_t>(r.Width()) * r.Height(); };
  return area(Union(a, b)) == area(a) + area(b) - area(Intersect(a, b));
}

// Sleeps `milliseconds`, or less when a signal arrives: an interrupt from the terminal becomes
// SDL's quit event, which the caller then finds in the queue.
void SleepUnlessSignalled(std::int64_t milliseconds) {
  const timespec span{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  nanosleep(&span, nullptr);
}

struct Window {
  SDL_Window* window = nullptr;
  // The window's own pixels as last presented; a new surface (after a resize) holds nothing yet.
  SDL_Surface* screen = nullptr;
  // On X, with the game's own present: the X window, what it shows, whether the server has shown
  // it since it was last mapped (until then, what is drawn into it is lost, and the server asks
  // for all of it once it is on screen), and the parts of a run of exposures gathered so far.
  unsigned long x_window = 0;
  ShownPicture picture;
  bool exposed = false;
  std::vector<Rect> exposing;
  bool shown = false;
  // Shown while the window manager still held it from its last showing: it is mapped once the
  // window manager lets go of it.
  bool map_awaits_letting_go = false;
  bool placed = false;
  Point placed_at{};  // the form's position when the window was last placed
  // Where the game put the window on the screen (its client's top left corner); unset for a window
  // the window system placed, until it first has.
  std::optional<Point> home;
  // What the window manager adds to the position asked for the window, as its moves showed (the
  // desktop conventions' until one has), and the position last asked, until the window is seen
  // where that put it, with where the client was when it was asked: a report of the window still
  // there comes from before the move, and tells nothing of how the window manager takes one.
  std::optional<Point> offset;
  std::optional<Point> asked;
  Point asked_from{};
  // Put on screen, or out of fullscreen or maximised, and not yet back where it belongs: a window
  // manager may place a window itself, and before the window is framed its frame is unknown. The
  // window is moved home, kept on the usable area, once the window manager has placed it with the
  // frame known, and again (a few times at most) where the window manager puts it elsewhere.
  int home_moves_left = 0;
  std::int64_t placing_until = 0;  // after which a move is the user's
  // Out of fullscreen or maximised: the size put back may still move the window (SDL moves a window
  // of fixed size with its size, to where it last saw it: the state's corner), so a window found at
  // home keeps being brought back until the placing time is over.
  bool leaving_size_state = false;
  bool held_in_size_state = false;  // the window manager holds it fullscreen or maximised
  std::vector<unsigned long> wm_states;  // the window manager's states of it, when last seen
  // What the window system was last told of the window: a window shown or hidden again with none
  // of these changed tells it nothing.
  std::string told_title;
  Point told_min{};
  Point told_max{};
  bool told_on_top = false;
  WmHints told;
  unsigned long told_to = 0;  // the X window the hints were told on
};

class SdlBackend final : public Backend {
 public:
  SdlBackend(int scale, std::string driver, std::unique_ptr<X11Present> x11_present)
      : scale_(scale), driver_(std::move(driver)), x11_present_(std::move(x11_present)) {}
  ~SdlBackend() override;

  std::int64_t Now() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
  void PollEvents() override;
  void WaitEvents(std::int64_t deadline) override;
  void Sleep(int milliseconds) override { SDL_Delay(static_cast<Uint32>(std::max(milliseconds, 0))); }
  void FormChanged(Form& form) override;
  void FormDestroyed(Form& form) override;
  void RaiseForm(Form& form) override;
  void Present(Form& form, const Bitmap& picture, std::span<const Rect> changed) override;
  void SetCursor(const CursorShape* shape) override;
  void SetIcon(const Bitmap& picture, Color transparent) override;
  void Beep() override;
  Point ScreenSize() override;

  // What the backend made of a form: its window and the window it made it transient for.
  SDL_Window* SdlWindow(const Form& form) const {
    auto it = windows_.find(const_cast<Form*>(&form));
    return it == windows_.end() ? nullptr : it->second.window;
  }
  SDL_Window* SdlOwner(const Form& form) const {
    auto it = windows_.find(const_cast<Form*>(&form));
    return it == windows_.end() ? nullptr : it->second.told.owner;
  }
  const std::string& Driver() const { return driver_; }
  std::int64_t PixelsSent() const { return pixels_sent_; }

 private:
  Window& WindowOf(Form& form);
  void Place(Form& form, Window& w);
  void Tell(Form& form, Window& w);
  void TellWindowManager(Form& form, Window& w);
  void Withdraw(Window& w);
  void AwaitPlacing(Window& w);
  void GoHome(Window& w, bool placed);
  void MoveWindow(Window& w, Point from, Point client, const WindowFrame& frame);
  Form* FormOfWindow(Uint32 id);
  void WmStatesChanged(unsigned long x_window);
  // A window of the game's put into a frame or let go of by the window manager.
  void Reparented(const X11Reparenting& moved);
  // Whether `window` is on screen, as the X server's reports tell, or the server where they do not.
  bool Viewable(SDL_Window* window);
  bool InFrontOf(SDL_Window* window, std::span<SDL_Window* const> others) {
    return platform::InFrontOf(window, others, tree_);
  }
  void Focus(SDL_Window* window);
  // The window the player returns to once one of the game's windows has closed: the innermost
  // modal window, else the main window.
  void ReturnFocus();
  // Whether the player's keys go to the game's `window`, or would once it is on screen.
  bool HoldsKeyboard(SDL_Window* window) const {
    return window != nullptr && (SDL_GetKeyboardFocus() == window || awaiting_focus_ == window);
  }
  std::vector<SDL_Window*> WindowsLockedBy(const Form& modal);
  void KeepModalInFront();
  void Handle(const SDL_Event& event);
  void Exposed(const X11Exposure& exposure);
  // The parts `areas` of what window `w` shows sent to its X window; false when the present has
  // failed, and SDL's framebuffer takes over.
  bool SendShown(Window& w, std::span<const Rect> areas);
  Point ToClient(int x, int y) const { return Point{x / scale_, y / scale_}; }
  // The size of `form`'s window on the screen.
  Point ShownSize(const Form& form) const {
    return Point{std::max(form.Width(), 1) * scale_, std::max(form.Height(), 1) * scale_};
  }

  int scale_;
  std::string driver_;  // the video driver SDL opened
  std::int64_t pixels_sent_ = 0;  // the screen pixels sent to the display, at the window's scale
  // Whether SDL can block on the video driver's events; on the others it polls them every
  // millisecond, and the idle program sleeps in slices of its own, or, on a driver without input,
  // until its next timer is due.
  bool driver_waits_ = DriverWaits();
  bool driver_has_no_input_ = DriverHasNoInput();
  std::map<Form*, Window> windows_;
  X11WindowTree tree_;  // where the windows stand on the X server, as its reports tell
  // The window last raised, while the window system has not put it on screen yet: it gets the
  // input focus once it is there.
  SDL_Window* awaiting_focus_ = nullptr;
  // The X server time of the player's last key or button, 0 before any; the focus the game gives
  // carries it.
  std::uint32_t last_input_time_ = 0;
  // Set while the program answers the window manager's change of focus or stacking, not the
  // player's input; the raises it may still ask until the player's next input.
  bool answering_window_manager_ = false;
  int raises_left_ = kRaisesPerInput;
  std::vector<SDL_Rect> sent_;  // the parts of a window a frame sends, kept to allocate once
  SDL_Cursor* cursor_ = nullptr;
  SDL_Surface* icon_ = nullptr;
  SDL_AudioDeviceID beeper_ = 0;
  bool audio_tried_ = false;
  // The frames' own way to an X display; null elsewhere, or once it has failed, and SDL's window
  // framebuffer presents.
  std::unique_ptr<X11Present> x11_present_;
};

SdlBackend::~SdlBackend() {
  x11_present_.reset();  // once the server has copied the frames into windows that are still there
  for (auto& [form, w] : windows_) {
    if (w.window != nullptr) SDL_DestroyWindow(w.window);
  }
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
  if (icon_ != nullptr) SDL_FreeSurface(icon_);
  CloseSdlAudioDevice(beeper_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window& SdlBackend::WindowOf(Form& form) {
  Window& w = windows_[&form];
  if (w.window != nullptr) return w;
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (form.Border() == BorderStyle::ToolWindow || form.Border() == BorderStyle::SizeToolWin) {
    flags |= SDL_WINDOW_UTILITY;
  }
  // The frame is chosen here: SDL's switch of a shown window's frame waits until the window manager
  // has put the window back on screen. A later change of the form's border reaches the window
  // manager through the frame hints.
  if (form.Border() == BorderStyle::None) flags |= SDL_WINDOW_BORDERLESS;
  w.told_title = cp932::ToUtf8(form.Caption());
  w.window = SDL_CreateWindow(w.told_title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              std::max(form.Width(), 1) * scale_, std::max(form.Height(), 1) * scale_,
                              flags);
  if (w.window == nullptr) return w;
  if (icon_ != nullptr) SDL_SetWindowIcon(w.window, icon_);
  w.x_window = X11WindowOf(w.window);
  tree_.Add(w.x_window);
  WatchRestacking(w.window);
  StopKeymapReports(w.window);
  // Without the X11 present SDL makes the window's framebuffer now, while the window is hidden:
  // where it puts frames on screen through GL it makes the window anew for that, and what the
  // window manager was told before would be lost after the window's first mapping.
  if (x11_present_ == nullptr) SDL_GetWindowSurface(w.window);
  RetellX11Title(w.window);
  return w;
}

void SdlBackend::Place(Form& form, Window& w) {
  const Point at{form.Left(), form.Top()};
  if (w.placed && at == w.placed_at) return;
  // Centring places a window when it first shows; a later move takes the form's own position.
  const FormPosition position = w.placed ? FormPosition::Designed : form.Position();
  w.placed = true;
  w.placed_at = at;
  if (position == FormPosition::Default) return;  // the window system's choice
  Point wanted{at.x * scale_, at.y * scale_};
  const Point size{std::max(form.Width(), 1) * scale_, std::max(form.Height(), 1) * scale_};
  const Rect usable = UsableArea();
  switch (position) {
    case FormPosition::Designed:
    case FormPosition::Default:
      break;
    case FormPosition::ScreenCenter:
      wanted = Point{usable.left + (usable.Width() - size.x) / 2, usable.top + (usable.Height() - size.y) / 2};
      break;
    case FormPosition::MainFormCenter: {
      Form* main = App().MainForm();
      auto it = main != nullptr ? windows_.find(main) : windows_.end();
      if (it != windows_.end() && it->second.window != nullptr && main != &form) {
        int mx = 0;
        int my = 0;
        SDL_GetWindowPosition(it->second.window, &mx, &my);
        wanted = Point{mx + (main->Width() - form.Width()) * scale_ / 2,
                       my + (main->Height() - form.Height()) * scale_ / 2};
      } else {
        wanted = Point{usable.left + (usable.Width() - size.x) / 2, usable.top + (usable.Height() - size.y) / 2};
      }
      break;
    }
  }
  w.home = wanted;
  Point client{};
  WindowFrame frame;
  if (w.shown && SdlWindowPlace(w.window, tree_, client, frame)) {
    MoveWindow(w, client, ClipToArea(wanted, size, frame, usable), frame);
    return;
  }
  // Not yet framed: clipped again once the frame is known, and asked for as the client's spot.
  // A window manager may take the position a window maps with otherwise than a move of a window
  // on screen (herbstluftwm takes the one as the frame's, the other as the client's): only moves
  // of a window on screen tell how it takes a move.
  MoveWindow(w, Point{}, ClipToArea(wanted, size, kFrameEstimate, usable), WindowFrame{});
  w.asked.reset();
  AwaitPlacing(w);
}

void SdlBackend::MoveWindow(Window& w, Point from, Point client, const WindowFrame& frame) {
  // SDL's own move takes the client's position on other video drivers.
  const Point offset = w.x_window == 0 ? Point{} : w.offset.value_or(ConventionalOffset(frame));
  w.asked = PositionToAsk(client, offset);
  w.asked_from = from;
  MoveSdlWindow(w.window, *w.asked);
}

void SdlBackend::AwaitPlacing(Window& w) {
  w.home_moves_left = kHomeMoves;
  w.placing_until = Now() + kPlacingTime;
  w.leaving_size_state = false;
}

void SdlBackend::GoHome(Window& w, bool placed) {
  // A window manager may take the position asked for a window not yet framed as its frame's, and
  // put the client a title bar lower; one that places windows itself may put a window where it
  // likes, even partly off the screen, and one that leaves a state may put it elsewhere. Once it
  // has placed the window, with the frame known, the window goes back to its spot on the usable
  // area. A window the window system placed stays where it first put it, moved onto the area.
  Point at{};
  WindowFrame frame;
  if (w.home_moves_left == 0 || w.held_in_size_state || !w.shown) return;
  if (Now() > w.placing_until) {
    w.home_moves_left = 0;  // from now on the window moves as the user moves it
    return;
  }
  if (!SdlWindowPlaceAsReported(w.window, tree_, at, frame)) return;
  // Where the last position asked put the window shows how the window manager takes one: the
  // moves from now on ask for the position that puts the client at its spot.
  if (w.asked) {
    // Still where it was when the move was asked: the window manager has yet to carry it out.
    if (at == w.asked_from) return;
    if (const std::optional<Point> offset = OffsetOfMove(*w.asked, at, frame)) {
      w.offset = offset;
      w.asked.reset();
    }
  }
  Point size{};
  SDL_GetWindowSize(w.window, &size.x, &size.y);
  const Point spot = ClipToArea(w.home.value_or(at), size, frame, UsableArea());
  if (!w.home) w.home = spot;
  if (at == spot) {
    // Mapped, the window may still be placed; moved, it has been.
    if (placed && !w.leaving_size_state) w.home_moves_left = 0;
    return;
  }
  --w.home_moves_left;
  MoveWindow(w, at, spot, frame);
}

void SdlBackend::FormChanged(Form& form) {
  auto existing = windows_.find(&form);
  if (!form.Visible()) {
    // A hidden window is told what changed when it shows again.
    if (existing != windows_.end()) Withdraw(existing->second);
    return;
  }
  Window& w = WindowOf(form);
  if (w.window == nullptr) return;
  Tell(form, w);
  Place(form, w);
  if (!w.shown) {
    // On screen without waiting for the window manager; it gets the input focus once it is there.
    MarkShownAtInput(w.window, last_input_time_);
    w.map_awaits_letting_go = !MapSdlWindow(w.window, tree_);
    w.shown = true;
    AwaitPlacing(w);
    Focus(w.window);
  }
  form.MarkDirty();
}

void SdlBackend::Withdraw(Window& w) {
  if (!w.shown) return;
  const bool had_keyboard = HoldsKeyboard(w.window);
  if (awaiting_focus_ == w.window) awaiting_focus_ = nullptr;
  WithdrawSdlWindow(w.window, tree_);
  w.shown = false;
  w.map_awaits_letting_go = false;
  // A window manager need not give the focus back to the window beneath (twm gives it to none):
  // keys the player types while the game goes on must not go astray.
  if (had_keyboard) ReturnFocus();
}

void SdlBackend::Tell(Form& form, Window& w) {
  if (const std::string title = cp932::ToUtf8(form.Caption()); title != w.told_title) {
    SetSdlWindowTitle(w.window, title.c_str());
    w.told_title = title;
  }
  Point size{};
  SDL_GetWindowSize(w.window, &size.x, &size.y);
  const Point wanted = ShownSize(form);
  if (size != wanted) {
    if (w.shown && InWmSizeState(w.window)) {
      // A window manager that holds the window fullscreen or maximised refuses it any other size,
      // and gives it back its own as it lets go. SDL would move a window of fixed size with the
      // size, to where the state put it, and the window manager could keep that as its place.
      LeaveWmSizeStates(w.window);
    } else {
      SDL_SetWindowSize(w.window, wanted.x, wanted.y);
    }
  }
  const Point min = form.MinClientSize();
  const Point max = form.MaxClientSize();
  const Point min_shown{min.x * scale_, min.y * scale_};
  const Point max_shown{max.x * scale_, max.y * scale_};
  if (min_shown != w.told_min || max_shown != w.told_max) {
    SetSdlSizeLimits(w.window, min_shown, max_shown);
    w.told_min = min_shown;
    w.told_max = max_shown;
  }
  TellWindowManager(form, w);
  if (form.StayOnTop() != w.told_on_top) {
    SDL_SetWindowAlwaysOnTop(w.window, form.StayOnTop() ? SDL_TRUE : SDL_FALSE);
    w.told_on_top = form.StayOnTop();
  }
}

void SdlBackend::TellWindowManager(Form& form, Window& w) {
  Form* owner = App().OwnerOf(form);
  auto it = owner != nullptr ? windows_.find(owner) : windows_.end();
  const WmHints hints{.owner = it != windows_.end() ? it->second.window : nullptr,
                      .sizeable = form.UserSizeable(),
                      .close_box = form.HasCloseBox(),
                      .framed = form.Border() != BorderStyle::None,
                      .size_step = scale_};
  const unsigned long x_window = X11WindowOf(w.window);
  if (hints == w.told && x_window == w.told_to) return;
  if (x_window != w.told_to && w.told_to != 0) RetellX11Title(w.window);  // an X window made anew
  SetSdlWmHints(w.window, hints);
  w.told = hints;
  w.told_to = x_window;
}

void SdlBackend::RaiseForm(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end() || it->second.window == nullptr || !it->second.shown) return;
  SDL_Window* window = it->second.window;
  if (!answering_window_manager_) {
    raises_left_ = kRaisesPerInput;
  } else if (raises_left_ == 0) {
    return;
  } else {
    --raises_left_;
    // Already in front, the window only takes the focus back.
    if (InFrontOf(window, WindowsLockedBy(form))) return Focus(window);
  }
  RaiseWindowInFront(window);
  Focus(window);
}

std::vector<SDL_Window*> SdlBackend::WindowsLockedBy(const Form& modal) {
  std::vector<SDL_Window*> locked;
  for (auto& [form, w] : windows_) {
    if (form != &modal && w.shown && w.window != nullptr && !App().AcceptsInput(*form)) locked.push_back(w.window);
  }
  return locked;
}

void SdlBackend::KeepModalInFront() {
  // A window manager may bring a window the modal one locks to the front by itself (at a click on
  // its frame, a key of its own, a pager's request): the modal window is raised again.
  Form* modal = App().ActiveModalForm();
  auto it = modal != nullptr ? windows_.find(modal) : windows_.end();
  if (it == windows_.end() || !it->second.shown || InFrontOf(it->second.window, WindowsLockedBy(*modal))) return;
  answering_window_manager_ = true;
  RaiseForm(*modal);
  answering_window_manager_ = false;
}

void SdlBackend::Focus(SDL_Window* window) {
  // A window manager frames a new window and maps the frame a moment after the window itself;
  // until then the X server refuses it the focus.
  if (!Viewable(window)) {
    awaiting_focus_ = window;
    return;
  }
  awaiting_focus_ = nullptr;
  SDL_Window* from = SDL_GetKeyboardFocus();
  const bool from_shown = std::any_of(windows_.begin(), windows_.end(), [from](const auto& entry) {
    return entry.second.window == from && entry.second.shown;
  });
  // In answer to the window manager's own change of focus among the game's windows, the focus
  // goes as of now: the window manager's change came later than the player's last input.
  GiveFocus(window, answering_window_manager_ ? 0 : last_input_time_, from_shown ? from : nullptr);
}

void SdlBackend::ReturnFocus() {
  Form* back = App().ActiveModalForm();
  if (back == nullptr) back = App().MainForm();
  auto it = back != nullptr ? windows_.find(back) : windows_.end();
  if (it == windows_.end() || !it->second.shown || it->second.window == nullptr) return;
  if (SDL_GetKeyboardFocus() != it->second.window) Focus(it->second.window);
}

void SdlBackend::FormDestroyed(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  const bool had_keyboard = it->second.shown && HoldsKeyboard(it->second.window);
  if (awaiting_focus_ == it->second.window) awaiting_focus_ = nullptr;
  if (x11_present_ != nullptr) x11_present_->Settle(it->second.x_window);
  if (it->second.window != nullptr) SDL_DestroyWindow(it->second.window);
  windows_.erase(it);
  if (had_keyboard) ReturnFocus();
}

void SdlBackend::Present(Form& form, const Bitmap& picture, std::span<const Rect> changed) {
  auto it = windows_.find(&form);
  if (it == windows_.end() || it->second.window == nullptr || picture.Empty()) return;
  Window& w = it->second;
  if (x11_present_ != nullptr) {
    // Only the pixels that differ from what the window shows; none before the server has shown
    // the window, which then asks for all of it.
    const std::span<const Rect> differing = w.picture.Take(picture, changed);
    if (!w.exposed || SendShown(w, differing)) return;
  }
  // The window's own surface, in the display's pixel format: only the changed parts of the
  // picture are converted into it and sent to the display, and nothing else is copied.
  SDL_Surface* screen = SDL_GetWindowSurface(w.window);
  if (screen == nullptr) return;
  const Rect whole{0, 0, picture.Width(), picture.Height()};
  const Rect all = Intersect(whole, Rect{0, 0, screen->w / scale_, screen->h / scale_});
  if (screen != w.screen) {
    changed = std::span<const Rect>(&whole, 1);
    w.screen = screen;
  }
  sent_.clear();
  for (const Rect& part : changed) {
    const Rect area = Intersect(part, all);
    if (area.Empty()) continue;
    const bool put = scale_ == 1 ? PutOnSurface(picture, area, *screen) : PutOnSurfaceScaled(picture, area, scale_, *screen);
    if (!put) return;
    sent_.push_back(SDL_Rect{area.left * scale_, area.top * scale_, area.Width() * scale_, area.Height() * scale_});
  }
  if (sent_.empty()) return;
  SDL_UpdateWindowSurfaceRects(w.window, sent_.data(), static_cast<int>(sent_.size()));
  for (const SDL_Rect& r : sent_) pixels_sent_ += static_cast<std::int64_t>(r.w) * r.h;
}

bool SdlBackend::SendShown(Window& w, std::span<const Rect> areas) {
  if (x11_present_->Send(w.x_window, w.picture.Picture(), areas, scale_, pixels_sent_)) return true;
  // SDL's framebuffer from now on, beginning with a whole frame of every window.
  x11_present_.reset();
  for (auto& [form, shown] : windows_) form->MarkDirty();
  return false;
}

void SdlBackend::Exposed(const X11Exposure& exposure) {
  for (auto& [form, w] : windows_) {
    if (w.x_window != exposure.window) continue;
    if (exposure.unmapped) {
      w.exposed = false;
      w.exposing.clear();
      return;
    }
    // The blocks of the picture that the exposed part of the window touches; two parts whose
    // blocks together make one rectangle (they share the blocks their edge cuts) are sent as one.
    const Rect& a = exposure.area;
    Rect blocks{a.left / scale_, a.top / scale_, (a.right + scale_ - 1) / scale_, (a.bottom + scale_ - 1) / scale_};
    for (auto part = w.exposing.begin(); part != w.exposing.end();) {
      if (!FormOneRectangle(*part, blocks)) {
        ++part;
        continue;
      }
      blocks = Union(*part, blocks);
      part = w.exposing.erase(part);
    }
    w.exposing.push_back(blocks);
    if (!exposure.last) return;
    w.exposed = true;
    if (x11_present_ != nullptr && !w.picture.Picture().Empty()) SendShown(w, w.exposing);
    w.exposing.clear();
    return;
  }
}

void SdlBackend::SetCursor(const CursorShape* shape) {
  SDL_Cursor* next = nullptr;
  if (shape != nullptr && !shape->image.Empty()) {
    const Bitmap& image = shape->image;
    const int size_w = image.Width() * scale_;
    const int size_h = image.Height() * scale_;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size_w, size_h, 32,
                                                          SDL_PIXELFORMAT_ABGR8888);
    if (surface != nullptr) {
      for (int y = 0; y < size_h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size_w; ++x) {
          const Color c = image.Pixel(x / scale_, y / scale_);
          row[x] = c == shape->transparent ? 0u : (c | 0xFF000000u);
        }
      }
      next = SDL_CreateColorCursor(surface, shape->hotspot.x * scale_, shape->hotspot.y * scale_);
      SDL_FreeSurface(surface);
    }
  }
  SDL_SetCursor(next != nullptr ? next : SDL_GetDefaultCursor());
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
  cursor_ = next;
}

void SdlBackend::SetIcon(const Bitmap& picture, Color transparent) {
  if (picture.Empty()) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32,
                                                        SDL_PIXELFORMAT_ABGR8888);
  if (surface == nullptr) return;
  for (int y = 0; y < picture.Height(); ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < picture.Width(); ++x) {
      const Color c = picture.Pixel(x, y);
      row[x] = c == transparent ? 0u : (c | 0xFF000000u);
    }
  }
  if (icon_ != nullptr) SDL_FreeSurface(icon_);
  icon_ = surface;
  for (auto& [form, w] : windows_) {
    if (w.window != nullptr) SDL_SetWindowIcon(w.window, icon_);
  }
}

void SdlBackend::Beep() {
  // SDL has no system beep: a tenth of a second of a soft 880 Hz tone.
  if (!audio_tried_) {
    audio_tried_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    beeper_ = OpenSdlAudioDevice(wanted);
  }
  if (beeper_ == 0) return;
  constexpr int kRate = 22050;
  std::vector<Sint16> samples(kRate / 10);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(samples.size());
    samples[i] = static_cast<Sint16>(4000.0 * fade * std::sin(2.0 * std::numbers::pi * 880.0 * static_cast<double>(i) / kRate));
  }
  SDL_QueueAudio(beeper_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
  SDL_PauseAudioDevice(beeper_, 0);
}

Point SdlBackend::ScreenSize() {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return Point{1024, 768};
  return Point{mode.w / scale_, mode.h / scale_};
}

Form* SdlBackend::FormOfWindow(Uint32 id) {
  SDL_Window* window = SDL_GetWindowFromID(id);
  for (auto& [form, w] : windows_) {
    if (w.window == window && window != nullptr) return form;
  }
  return nullptr;
}

void SdlBackend::Reparented(const X11Reparenting& moved) {
  for (auto& [form, w] : windows_) {
    if (moved.window != w.x_window) continue;
    if (moved.to_root && w.map_awaits_letting_go) w.map_awaits_letting_go = !MapSdlWindow(w.window, tree_);
  }
}

bool SdlBackend::Viewable(SDL_Window* window) {
  for (const auto& [form, w] : windows_) {
    if (w.window != window || w.x_window == 0) continue;
    if (const std::optional<bool> viewable = tree_.Viewable(w.x_window)) return *viewable;
  }
  return SdlWindowIsViewable(window);
}

void SdlBackend::WmStatesChanged(unsigned long x_window) {
  // A window of fixed size stays out of fullscreen and maximised: a window manager may put it there
  // and keep its size, its frame gone or its place changed. A sizeable window may take what its
  // limits allow; a size beyond them is put back, and the state with it, as the size changes.
  for (auto& [form, w] : windows_) {
    if (!w.shown || x_window != w.x_window) continue;
    const bool was_held = w.held_in_size_state;
    w.held_in_size_state = InWmSizeState(w.window);
    std::vector<unsigned long> states = WmStatesOf(w.window);
    // The states changed and are as they were: one came and went before the program looked.
    const bool undone = states == w.wm_states;
    w.wm_states = std::move(states);
    if (form->UserSizeable()) {
      // A window manager may give the window the state's size before it lists the state: the size
      // put back then was refused, with no state yet to leave (and SDL counts the window at the
      // size it asked for). A size beyond the limits leaves the state now that there is one.
      Point size{};
      if (w.held_in_size_state && X11WindowSize(w.window, size) && !WithinLimits(size, w.told_min, w.told_max)) {
        LeaveWmSizeStates(w.window);
      }
      continue;
    }
    if (w.held_in_size_state) {
      LeaveWmSizeStates(w.window);
      continue;
    }
    // Out of fullscreen or maximised, the window gets its size back should the window manager not
    // give it, and goes back to its spot from wherever the window manager leaves it (fluxbox puts
    // it in the corner). Other states (focus, say) leave it be.
    if (was_held || undone) {
      Point size{};
      const Point wanted = ShownSize(*form);
      if (X11WindowSize(w.window, size) && size != wanted) SDL_SetWindowSize(w.window, wanted.x, wanted.y);
      AwaitPlacing(w);
      w.leaving_size_state = true;
      GoHome(w, true);
    }
  }
}

void SdlBackend::Handle(const SDL_Event& event) {
  Application& app = App();
  MouseButton button = MouseButton::Left;
  switch (event.type) {
    case SDL_QUIT:  // an interrupt from the terminal; closing windows goes through their forms
      app.Terminate();
      return;
    case SDL_WINDOWEVENT: {
      Form* form = FormOfWindow(event.window.windowID);
      if (form == nullptr) return;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: app.DeliverCloseRequest(*form); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // The window manager gave the focus: a window a modal one locks brings the modal
          // window back to the front.
          answering_window_manager_ = true;
          app.DeliverActivate(*form);
          answering_window_manager_ = false;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // The game's own present sends the exposed parts from what the window shows, as X's
          // events name them; SDL's framebuffer gets the frame painted again.
          if (x11_present_ == nullptr) form->MarkDirty();
          // A window is exposed once it is on screen.
          if (awaiting_focus_ != nullptr && awaiting_focus_ == windows_[form].window) Focus(awaiting_focus_);
          break;
        case SDL_WINDOWEVENT_LEAVE: app.DeliverMouseLeave(*form); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MOVED:
          GoHome(windows_[form], event.window.event == SDL_WINDOWEVENT_MOVED);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          app.DeliverResize(*form, ToClient(event.window.data1, event.window.data2));
          // A size between two steps of the scale (a window manager may ignore the steps) is put
          // back on the form's.
          if (event.window.data1 % scale_ != 0 || event.window.data2 % scale_ != 0) FormChanged(*form);
          break;
        default: break;
      }
      return;
    }
    case SDL_SYSWMEVENT:
      tree_.Note(*event.syswm.msg);
      if (const std::uint32_t time = InputTimeOf(*event.syswm.msg); time != 0) last_input_time_ = time;
      if (const unsigned long x_window = WmStatesChangedOn(*event.syswm.msg); x_window != 0) WmStatesChanged(x_window);
      if (const X11Exposure exposure = ExposureOn(*event.syswm.msg); exposure.window != 0) Exposed(exposure);
      if (const X11Reparenting moved = ReparentingOn(*event.syswm.msg); moved.window != 0) Reparented(moved);
      // The game's own windows and their frames keep no room on the screen: their showing and
      // hiding, at each of its messages, leaves the panels as they were.
      if (const unsigned long x_window = TopLevelShownOrHidden(*event.syswm.msg); x_window != 0 && !tree_.HoldsOwn(x_window)) {
        x11_usable.reset();
      }
      if (ReportsWorkAreaChange(*event.syswm.msg)) x11_usable.reset();
      // Another program's window moved in the stacking leaves the game's windows in their order.
      if (const unsigned long x_window = RestackedOn(*event.syswm.msg); x_window != 0 && tree_.HoldsOwn(x_window)) {
        KeepModalInFront();
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Form* form = FormOfWindow(event.button.windowID);
      if (form == nullptr || !ButtonFromSdl(event.button.button, button)) return;
      const Point p = ToClient(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        app.DeliverMouseDown(*form, button, ShiftFromSdl(), p, event.button.clicks == 2);
      } else {
        app.DeliverMouseUp(*form, button, ShiftFromSdl(), p);
      }
      return;
    }
    case SDL_MOUSEMOTION: {
      Form* form = FormOfWindow(event.motion.windowID);
      if (form != nullptr) app.DeliverMouseMove(*form, ShiftFromSdl(), ToClient(event.motion.x, event.motion.y));
      return;
    }
    case SDL_MOUSEWHEEL: {
      Form* form = FormOfWindow(event.wheel.windowID);
      if (form == nullptr || event.wheel.y == 0) return;
      int x = 0;
      int y = 0;
      SDL_GetMouseState(&x, &y);
      const int delta = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      app.DeliverMouseWheel(*form, delta, ShiftFromSdl(), ToClient(x, y));
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Form* form = FormOfWindow(event.key.windowID);
      const int key = VirtualKeyFromSdl(event.key.keysym.sym);
      if (form == nullptr || key == 0) return;
      if (event.type == SDL_KEYUP) {
        app.DeliverKeyUp(*form, key, ShiftFromSdl());
        return;
      }
      app.DeliverKeyDown(*form, key, ShiftFromSdl());
      // The keys that type a control character, which text input does not report.
      if (const char typed = keys::ControlChar(key); typed != 0) app.DeliverChar(*form, typed);
      return;
    }
    case SDL_TEXTINPUT: {
      Form* form = FormOfWindow(event.text.windowID);
      if (form == nullptr) return;
      for (char byte : cp932::FromUtf8(event.text.text)) app.DeliverChar(*form, byte);
      return;
    }
    default:
      return;
  }
}

void SdlBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
    if (App().Terminated()) return;
  }
}

void SdlBackend::WaitEvents(std::int64_t deadline) {
  SDL_Event event;
  if (!driver_waits_) {
    // SDL would look for events every millisecond: sleep in longer slices instead.
    const std::int64_t longest = driver_has_no_input_ ? kLongestQuietSleep : kIdleSlice;
    for (;;) {
      if (SDL_PollEvent(&event) != 0) {
        Handle(event);
        return;
      }
      const std::int64_t left = deadline < 0 ? longest : deadline - Now();
      if (left <= 0) return;
      SleepUnlessSignalled(std::min(left, longest));
    }
  }
  int got = 0;
  if (deadline < 0) {
    got = SDL_WaitEvent(&event);
  } else {
    const std::int64_t left = std::max<std::int64_t>(deadline - Now(), 0);
    got = left == 0 ? SDL_PollEvent(&event) : SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::int64_t>(left, 1 << 30)));
  }
  if (got != 0) Handle(event);
}

}  // namespace

SDL_Window* SdlWindowOf(Backend& backend, const Form& form) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  return sdl != nullptr ? sdl->SdlWindow(form) : nullptr;
}

SDL_Window* SdlOwnerOf(Backend& backend, const Form& form) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  return sdl != nullptr ? sdl->SdlOwner(form) : nullptr;
}

std::string VideoDriverOf(Backend& backend) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  return sdl != nullptr ? sdl->Driver() : std::string();
}

std::int64_t PixelsSentOf(Backend& backend) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  return sdl != nullptr ? sdl->PixelsSent() : 0;
}

std::unique_ptr<Backend> OpenSdlBackend(std::string* error, int scale, std::span<const Rect> placed) {
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // whole-factor scaling keeps pixels sharp
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings a game window to the front also acts on what it hits.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The game's windows behave as X11 asks of them (transient windows, frame hints, a window
  // manager's states undone): unless the player names another video driver, X11 it is, also
  // through Xwayland on a Wayland session. SDL would otherwise fall back to drawing into memory,
  // and the player would see nothing.
  const char* named = std::getenv("SDL_VIDEODRIVER");
  const bool driver_chosen = named != nullptr && *named != '\0';
  if (!driver_chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // A driver that cannot start may end the program by a signal inside SDL: it is tried first in a
  // child process.
  if (driver_chosen && !StartsSafely(named, error)) return nullptr;
  // In force before SDL connects to an X display, so that a display lost while it opens ends the
  // game as one lost later does.
  EndWhenTheX11DisplayIsLost();
  ReportX11ErrorsAndGoOn();
  const bool on_x11 = !driver_chosen || std::strcmp(named, "x11") == 0;
  std::optional<X11StartHold> hold;
  if (on_x11) hold.emplace();
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  hold.reset();
  if (started != 0) {
    // SDL names only the driver it could not start: the display the player named goes with it.
    const char* x_display = std::getenv("DISPLAY");
    if (error == nullptr) return nullptr;
    if (on_x11 && x_display != nullptr && *x_display != '\0') {
      *error = std::string("the X display \"") + x_display + "\" could not be opened (SDL: " + SDL_GetError() + ")";
    } else {
      *error = std::string("no graphical display was found (SDL: ") + SDL_GetError() + ")";
    }
    return nullptr;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error != nullptr) *error = "no graphical display was found (is DISPLAY set?)";
    return nullptr;
  }
  std::unique_ptr<X11Present> x11_present;
  std::string failure;  // why the frames cannot take the game's own way to an X display
  x11_usable.reset();  // a display opened anew may have other panels
  if (driver == "x11") {
    ReportX11ErrorsAndGoOn();  // over the handler SDL's video start set
    bool undrawable = false;
    x11_present = X11Present::Open(failure, undrawable);
    if (undrawable) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (error != nullptr) *error = failure;
      return nullptr;
    }
    // SDL would present through a texture of its 2D renderer, on OpenGL. Without a GPU (a virtual
    // machine, a remote desktop) that is software GL: many times slower per frame than the X
    // server's shared-memory image, four times the memory, and a crash inside the GL library when
    // the display goes. With a GPU it still uploads and draws the whole window at every frame,
    // where the image sends only the parts that changed. It holds over the player's own
    // SDL_FRAMEBUFFER_ACCELERATION: a lost display ends the game in one clear line whatever it says.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    // The window manager's changes of a window's state come only as X events.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
  // Read over SDL's own connection: a server gone meanwhile ends the game here, in the lost
  // display's one line, rather than after a line on the present's second connection.
  const Rect usable = UsableArea();
  if (!failure.empty()) std::fprintf(stderr, "vantrel: frames go through SDL's window surface (%s)\n", failure.c_str());
  if (scale <= 0) scale = ScaleFromText(std::getenv("VANTREL_SCALE"));
  if (scale <= 0) scale = ScaleToFit(kGameClient, placed, kFrameEstimate, usable);
  return std::make_unique<SdlBackend>(scale, driver, std::move(x11_present));
}

}  // namespace platform
