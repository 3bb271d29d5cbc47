#include "platform/sdl/x11_present.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_surface_copy.h"
#include "platform/sdl/sdl_x11_info.h"

namespace platform {
namespace {

// How long the server may take to copy one image before the game writes into it anyway: a server
// that busy shows at worst a frame part old, part new.
constexpr std::int64_t kCopyWaitMs = 1000;

// Set while the server is asked to attach an image: a server that shares no memory with this
// program (one over the network) refuses, and that refusal is the answer, not a fault to tell.
bool attach_refused = false;
int NoteAttachRefused(Display*, XErrorEvent*) {
  attach_refused = true;
  return 0;
}

unsigned long X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  return SdlX11Info(window, info) ? info.info.x11.window : 0;
}

}  // namespace

struct X11Present::Connection {
  // One shared-memory image and, over its pixels, the surface the frame is converted into.
  struct Image {
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    SDL_Surface* pixels = nullptr;
    unsigned long copying_into = 0;  // the window the server is still copying it into, or 0
  };

  Display* display = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  int completion = 0;  // the type of the server's event that an image is copied
  std::array<Image, 2> images;
  int next = 0;  // the image the next frame is written into
  std::vector<Rect> parts;  // the parts a frame sends, kept to allocate once

  ~Connection() {
    AwaitCopies([](const Image&) { return true; });
    Release();
    if (gc != nullptr) XFreeGC(display, gc);
    XCloseDisplay(display);
  }

  void Release() {
    for (Image& i : images) {
      if (i.pixels != nullptr) SDL_FreeSurface(i.pixels);
      if (i.image != nullptr) {
        XShmDetach(display, &i.segment);
        XDestroyImage(i.image);
        shmdt(i.segment.shmaddr);
      }
      i = Image{};
    }
  }

  // Both images made `width` x `height`; false when the server or the system refused.
  bool Make(int width, int height) {
    Release();
    for (Image& i : images) {
      if (!Make(i, width, height)) {
        Release();
        return false;
      }
    }
    return true;
  }

  bool Make(Image& i, int width, int height) {
    i.image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &i.segment,
                              static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (i.image == nullptr) return false;
    const std::size_t bytes = static_cast<std::size_t>(i.image->bytes_per_line) * static_cast<std::size_t>(height);
    // Readable and writable by this user only: the server checks a client's segments against the
    // client's own identity.
    i.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (i.segment.shmid < 0) {
      XDestroyImage(i.image);
      i.image = nullptr;
      return false;
    }
    i.segment.shmaddr = static_cast<char*>(shmat(i.segment.shmid, nullptr, 0));
    i.segment.readOnly = False;
    bool attached = false;
    if (i.segment.shmaddr != reinterpret_cast<char*>(-1)) {
      attach_refused = false;
      XErrorHandler before = XSetErrorHandler(NoteAttachRefused);
      XShmAttach(display, &i.segment);
      XSync(display, False);
      XSetErrorHandler(before);
      attached = !attach_refused;
      if (!attached) shmdt(i.segment.shmaddr);
    }
    // The segment goes once both the server and this program have let it go, however the game ends.
    shmctl(i.segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
      XDestroyImage(i.image);
      i.image = nullptr;
      return false;
    }
    i.image->data = i.segment.shmaddr;
    const Uint32 format = SDL_MasksToPixelFormatEnum(i.image->bits_per_pixel, static_cast<Uint32>(visual->red_mask),
                                                     static_cast<Uint32>(visual->green_mask),
                                                     static_cast<Uint32>(visual->blue_mask), 0);
    if (format != SDL_PIXELFORMAT_UNKNOWN) {
      i.pixels = SDL_CreateRGBSurfaceWithFormatFrom(i.image->data, width, height, i.image->bits_per_pixel,
                                                    i.image->bytes_per_line, format);
    }
    return i.pixels != nullptr;
  }

  bool Holds(int width, int height) const {
    return images[0].pixels != nullptr && images[0].pixels->w >= width && images[0].pixels->h >= height;
  }

  // Reads the server's events until no image that `awaited` picks is being copied, or until the
  // server has been given its moment.
  template <typename Pick>
  void AwaitCopies(Pick awaited) {
    auto pending = [&] {
      return std::any_of(images.begin(), images.end(),
                         [&](const Image& i) { return i.copying_into != 0 && awaited(i); });
    };
    const std::int64_t until = static_cast<std::int64_t>(SDL_GetTicks64()) + kCopyWaitMs;
    while (pending()) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != completion) continue;
        const ShmSeg copied = reinterpret_cast<const XShmCompletionEvent&>(event).shmseg;
        for (Image& i : images) {
          if (i.segment.shmseg == copied) i.copying_into = 0;
        }
      }
      const std::int64_t left = until - static_cast<std::int64_t>(SDL_GetTicks64());
      if (!pending()) return;
      if (left <= 0) break;
      pollfd readable{ConnectionNumber(display), POLLIN, 0};
      poll(&readable, 1, static_cast<int>(left));
    }
    for (Image& i : images) {
      if (awaited(i)) i.copying_into = 0;
    }
  }
};

std::unique_ptr<X11Present> X11Present::Open(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return nullptr;
  Display* display = XOpenDisplay(XDisplayString(info.info.x11.display));
  if (display == nullptr) return nullptr;
  XWindowAttributes attributes;
  if (!XShmQueryExtension(display) || XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) {
    XCloseDisplay(display);
    return nullptr;
  }
  auto connection = std::make_unique<Connection>();
  connection->display = display;
  connection->visual = attributes.visual;
  connection->depth = attributes.depth;
  connection->completion = XShmGetEventBase(display) + ShmCompletion;
  XGCValues values{};
  values.graphics_exposures = False;
  connection->gc = XCreateGC(display, info.info.x11.window, GCGraphicsExposures, &values);
  return std::unique_ptr<X11Present>(new X11Present(std::move(connection)));
}

X11Present::X11Present(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

X11Present::~X11Present() = default;

bool X11Present::Send(SDL_Window* window, const Bitmap& picture, std::span<const Rect> areas, int scale,
                      std::int64_t& sent) {
  Connection& c = *connection_;
  const unsigned long target = X11WindowOf(window);
  if (target == 0) return false;
  const int width = picture.Width() * scale;
  const int height = picture.Height() * scale;
  if (!c.Holds(width, height)) {
    // Both images grow to hold the largest window yet, once the server is done with them.
    c.AwaitCopies([](const Connection::Image&) { return true; });
    const SDL_Surface* held = c.images[0].pixels;
    if (!c.Make(std::max(width, held != nullptr ? held->w : 0), std::max(height, held != nullptr ? held->h : 0))) {
      return false;
    }
  }
  Connection::Image& image = c.images[static_cast<std::size_t>(c.next)];
  c.AwaitCopies([&](const Connection::Image& i) { return &i == &image; });
  const Rect whole{0, 0, picture.Width(), picture.Height()};
  c.parts.clear();
  for (const Rect& part : areas) {
    const Rect area = Intersect(part, whole);
    if (area.Empty()) continue;
    const bool put = scale == 1 ? PutOnSurface(picture, area, *image.pixels)
                                : PutOnSurfaceScaled(picture, area, scale, *image.pixels, Stores::kPastTheCache);
    if (!put) return false;
    c.parts.push_back(area);
  }
  if (c.parts.empty()) return true;
  // The server tells only when it has copied the last part: it copies the parts in the order they
  // are sent.
  for (const Rect& area : c.parts) {
    const int x = area.left * scale;
    const int y = area.top * scale;
    XShmPutImage(c.display, target, c.gc, image.image, x, y, x, y, static_cast<unsigned>(area.Width() * scale),
                 static_cast<unsigned>(area.Height() * scale), &area == &c.parts.back() ? True : False);
    sent += static_cast<std::int64_t>(area.Width()) * area.Height() * scale * scale;
  }
  XFlush(c.display);
  image.copying_into = target;
  c.next = 1 - c.next;
  return true;
}

void X11Present::Settle(SDL_Window* window) {
  const unsigned long target = X11WindowOf(window);
  if (target == 0) return;
  connection_->AwaitCopies([&](const Connection::Image& i) { return i.copying_into == target; });
}

}  // namespace platform
