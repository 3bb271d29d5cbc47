#include "platform/sdl/x11_present.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <SDL2/SDL_timer.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/sdl/put_requests.h"
#include "platform/sdl/sdl_surface_copy.h"

namespace platform {
namespace {

// How long the server may take to copy one image before the game writes into it anyway: a server
// that busy shows at worst a frame part old, part new.
constexpr std::int64_t kCopyWaitMs = 1000;

// The size of a frame from which on its pixels are stored past the processor's cache.
constexpr std::int64_t kStreamedBytes = 1 << 20;

// The size of a frame below which it goes over the connection even where memory is shared: the
// server's word that it has copied a shared image, and the game's reading of it, would cost more
// than the pixels' own way through the connection.
constexpr std::int64_t kSocketBytes = 16 << 10;

// The screen pixels whose sending costs about as much as one put request more: the server's reading,
// checking and clipping of it, and the game's conversion of a part of its own. Measured over a war
// year at the factor 2, parts of a frame closer than that cost less sent as one.
constexpr std::int64_t kRequestPixels = 16 << 10;

std::int64_t NowMs() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

// The bits a pixel of `depth` takes in the server's images; 0 when the server names none.
int BitsPerPixelOf(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  }
  if (formats != nullptr) XFree(formats);
  return bits;
}

const char* ClassName(int visual_class) {
  switch (visual_class) {
    case StaticGray: return "grey levels";
    case GrayScale: return "grey levels through a colour map";
    case StaticColor: return "fixed colours";
    case PseudoColor: return "colours through a colour map (pseudo-colour)";
    case DirectColor: return "colours through colour maps (direct colour)";
    default: return "true colours";
  }
}

}  // namespace

struct X11Present::Connection {
  // One image of the display's pixels the frames are converted into: in memory shared with the
  // server, or in the program's own.
  struct Image {
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    bool shared = false;
    unsigned long copying_into = 0;  // the window the server is still copying it into, or 0
  };

  Display* display = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  PixelLayout layout;
  GC gc = nullptr;
  // Whether frames may go through shared memory: the server has the extension, and neither it nor
  // the system has refused a segment yet.
  bool may_share = false;
  int completion = 0;  // the type of the server's event that an image is copied
  std::array<Image, 2> images;
  int next = 0;  // the image the next frame is written into
  std::vector<Rect> parts;  // the parts a frame sends, kept to allocate once
  bool told = false;

  ~Connection() {
    AwaitCopies([](const Image&) { return true; });
    Release();
    if (gc != nullptr) XFreeGC(display, gc);
    XCloseDisplay(display);
  }

  // What went wrong with the present, said once: the game goes on with what still works.
  void Tell(const char* what, const std::string& detail) {
    if (told) return;
    told = true;
    std::fprintf(stderr, "vantrel: %s (%s); the game goes on\n", what, detail.c_str());
  }

  void Release() {
    for (Image& i : images) {
      if (i.image != nullptr) {
        if (i.shared) {
          XShmDetach(display, &i.segment);
          XDestroyImage(i.image);
          shmdt(i.segment.shmaddr);
        } else {
          XDestroyImage(i.image);  // with the pixels
        }
      }
      i = Image{};
    }
  }

  // The images made `width` x `height`: two shared ones where the server shares memory, one of the
  // program's own elsewhere; false when not even that could be made.
  bool Make(int width, int height) {
    Release();
    if (may_share) {
      if (MakeShared(images[0], width, height) && MakeShared(images[1], width, height)) return true;
      Release();
      may_share = false;
    }
    if (MakeOwn(images[0], width, height)) return true;
    Release();
    return false;
  }

  bool MakeShared(Image& i, int width, int height) {
    i.image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &i.segment,
                              static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (i.image == nullptr) {
      Tell("frames go to the display without shared memory", "no shared image could be made");
      return false;
    }
    i.shared = true;
    const std::size_t bytes = static_cast<std::size_t>(i.image->bytes_per_line) * static_cast<std::size_t>(height);
    // Readable and writable by this user only: the server checks a client's segments against the
    // client's own identity.
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    void* at = id >= 0 ? shmat(id, nullptr, 0) : reinterpret_cast<void*>(-1);
    const int refusal = errno;
    // Marked for removal at once: the system keeps a removed segment while anyone has it attached
    // (the server may still attach it), and frees it when the last of this program and the server
    // lets go, however either of them ends, also inside the attach below.
    if (id >= 0) shmctl(id, IPC_RMID, nullptr);
    if (at == reinterpret_cast<void*>(-1)) {
      Tell("frames go to the display without shared memory",
           "the system refused a segment of " + std::to_string(bytes) + " bytes: " + std::strerror(refusal));
      return false;
    }
    i.segment.shmid = id;
    i.segment.shmaddr = static_cast<char*>(at);
    i.segment.readOnly = False;
    i.image->data = i.segment.shmaddr;
    // A server that shares no memory with this program (one over the network) refuses the
    // segment: that answer comes back to this request alone, and frames then take the other way.
    xcb_connection_t* xcb = XGetXCBConnection(display);
    const xcb_shm_seg_t segment = xcb_generate_id(xcb);
    i.segment.shmseg = segment;
    xcb_generic_error_t* refused =
        xcb_request_check(xcb, xcb_shm_attach_checked(xcb, segment, static_cast<std::uint32_t>(id), 0));
    if (refused != nullptr) {
      std::free(refused);
      XDestroyImage(i.image);
      shmdt(at);
      i = Image{};
      return false;
    }
    return true;
  }

  bool MakeOwn(Image& i, int width, int height) {
    i.image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                           static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (i.image != nullptr) {
      // The pixels in this processor's byte order: Xlib reorders them for a server of the other.
      i.image->byte_order = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? LSBFirst : MSBFirst;
      XInitImage(i.image);
      i.image->data = static_cast<char*>(
          std::malloc(static_cast<std::size_t>(i.image->bytes_per_line) * static_cast<std::size_t>(height)));
    }
    if (i.image == nullptr || i.image->data == nullptr) {
      Tell("the frames cannot reach the display",
           "no image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels could be made");
      return false;
    }
    return true;
  }

  bool Holds(int width, int height) const {
    return images[0].image != nullptr && images[0].image->width >= width && images[0].image->height >= height;
  }

  ScreenPixels PixelsOf(const Image& i) const {
    return ScreenPixels{i.image->data, i.image->bytes_per_line, i.image->width, i.image->height,
                        PixelLayout{i.image->bits_per_pixel, layout.red, layout.green, layout.blue, 0},
                        Rect{0, 0, i.image->width, i.image->height}};
  }

  // Reads the server's events until no image that `awaited` picks is being copied, or until the
  // server has been given its moment.
  template <typename Pick>
  void AwaitCopies(Pick awaited) {
    auto pending = [&] {
      return std::any_of(images.begin(), images.end(),
                         [&](const Image& i) { return i.copying_into != 0 && awaited(i); });
    };
    const std::int64_t until = NowMs() + kCopyWaitMs;
    while (pending()) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != completion) continue;
        const ShmSeg copied = reinterpret_cast<const XShmCompletionEvent&>(event).shmseg;
        for (Image& i : images) {
          if (i.shared && i.segment.shmseg == copied) i.copying_into = 0;
        }
      }
      const std::int64_t left = until - NowMs();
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

std::unique_ptr<X11Present> X11Present::Open(std::string& failure, bool& undrawable) {
  undrawable = false;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    failure = "a second connection to the display was refused";
    return nullptr;
  }
  const int screen = DefaultScreen(display);
  Visual* visual = DefaultVisual(display, screen);
  const int depth = DefaultDepth(display, screen);
  const PixelLayout layout{BitsPerPixelOf(display, depth), static_cast<std::uint32_t>(visual->red_mask),
                           static_cast<std::uint32_t>(visual->green_mask), static_cast<std::uint32_t>(visual->blue_mask), 0};
  // The game's windows take the screen's own kind of pixel, as SDL makes them.
  if (visual->c_class != TrueColor || !CanDraw(layout)) {
    undrawable = true;
    failure = "the display's screen keeps pixels of depth " + std::to_string(depth) + " as " +
              ClassName(visual->c_class) + ", which the game cannot draw on; it draws on screens of 16, 24 and 30 bits";
    XCloseDisplay(display);
    return nullptr;
  }
  auto connection = std::make_unique<Connection>();
  connection->display = display;
  connection->visual = visual;
  connection->depth = depth;
  connection->layout = layout;
  connection->may_share = XShmQueryExtension(display) == True;
  if (connection->may_share) connection->completion = XShmGetEventBase(display) + ShmCompletion;
  XGCValues values{};
  values.graphics_exposures = False;
  connection->gc = XCreateGC(display, RootWindow(display, screen), GCGraphicsExposures, &values);
  return std::unique_ptr<X11Present>(new X11Present(std::move(connection)));
}

X11Present::X11Present(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

X11Present::~X11Present() = default;

bool X11Present::SharesMemory() const { return connection_->may_share; }

bool X11Present::Send(unsigned long window, const Bitmap& picture, std::span<const Rect> areas, int scale,
                      std::int64_t& sent) {
  Connection& c = *connection_;
  if (window == 0) return false;
  const int width = picture.Width() * scale;
  const int height = picture.Height() * scale;
  if (!c.Holds(width, height)) {
    // The images grow to hold the largest window yet, once the server is done with them.
    c.AwaitCopies([](const Connection::Image&) { return true; });
    const XImage* held = c.images[0].image;
    if (!c.Make(std::max(width, held != nullptr ? held->width : 0), std::max(height, held != nullptr ? held->height : 0))) {
      return false;
    }
  }
  const Rect whole{0, 0, picture.Width(), picture.Height()};
  c.parts.clear();
  std::int64_t bytes = 0;
  for (const Rect& part : areas) {
    const Rect area = Intersect(part, whole);
    if (!area.Empty()) c.parts.push_back(area);
  }
  GatherRequests(c.parts, kRequestPixels / (scale * scale));
  for (const Rect& area : c.parts) {
    bytes += static_cast<std::int64_t>(area.Width()) * area.Height() * scale * scale * (c.layout.bits / 8);
  }
  if (c.parts.empty()) return true;
  // A small frame goes over the connection from an image the server is not copying, if one is;
  // the others through the next shared image in turn, once the server is done with it.
  const bool through_connection = bytes < kSocketBytes;
  Connection::Image* image = &c.images[static_cast<std::size_t>(c.next)];
  if (through_connection && image->copying_into != 0 && c.images[1].image != nullptr) {
    image = &c.images[static_cast<std::size_t>(1 - c.next)];
  }
  c.AwaitCopies([&](const Connection::Image& i) { return &i == image; });
  // A large frame in shared memory goes past the cache, which it would only flush; a small one
  // stays there, to be read by the server from it.
  const Stores stores = image->shared && bytes >= kStreamedBytes ? Stores::kPastTheCache : Stores::kCached;
  const ScreenPixels into = c.PixelsOf(*image);
  for (const Rect& area : c.parts) PutOnScreen(picture, area, scale, into, stores);
  const bool shared = image->shared && !through_connection;
  for (const Rect& area : c.parts) {
    const int x = area.left * scale;
    const int y = area.top * scale;
    const auto w = static_cast<unsigned>(area.Width() * scale);
    const auto h = static_cast<unsigned>(area.Height() * scale);
    if (shared) {
      // The server tells only when it has copied the last part: it copies the parts in the order
      // they are sent.
      XShmPutImage(c.display, window, c.gc, image->image, x, y, x, y, w, h, &area == &c.parts.back() ? True : False);
    } else {
      XPutImage(c.display, window, c.gc, image->image, x, y, x, y, w, h);
    }
    sent += static_cast<std::int64_t>(w) * h;
  }
  XFlush(c.display);
  if (shared) {
    image->copying_into = window;
    c.next = 1 - c.next;
  }
  return true;
}

void X11Present::Settle(unsigned long window) {
  if (window == 0) return;
  connection_->AwaitCopies([&](const Connection::Image& i) { return i.copying_into == window; });
}

}  // namespace platform
