#pragma once
// Frames sent to the game's X windows through two shared-memory images of the X server, written in
// turn: while the server copies one frame into its window, the next is converted into the other
// image. SDL's window framebuffer has one image per window and waits for the server at every frame
// until it has copied it; here the game goes on at once, and waits only for an image the server
// still reads, two frames later. The images live on an X connection of their own, whose only
// events are the server's word that it is done with an image: nothing on it is an event SDL
// reads or waits for.
#include <SDL2/SDL_video.h>

#include <cstdint>
#include <memory>
#include <span>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

class X11Present {
 public:
  // The present for the X display behind `window`; null where SDL does not draw through X11 or the
  // display cannot share memory with this program (a display over the network): SDL's own
  // framebuffer is used there.
  static std::unique_ptr<X11Present> Open(SDL_Window* window);
  ~X11Present();
  X11Present(const X11Present&) = delete;
  X11Present& operator=(const X11Present&) = delete;

  // The parts `areas` of `picture` put into the X window of `window` at the same place, each pixel
  // a `scale` x `scale` block; the screen pixels sent are added to `sent`. False when nothing could
  // be sent (an image the size of the picture could not be made, or the display keeps pixels this
  // program cannot convert into): the frame is then SDL's to present.
  bool Send(SDL_Window* window, const Bitmap& picture, std::span<const Rect> areas, int scale, std::int64_t& sent);

  // Returns once the server has copied every frame sent to `window`, or after a moment should it
  // not say so: a window is destroyed only then, so that no frame is sent to a window that is gone.
  void Settle(SDL_Window* window);

 private:
  struct Connection;
  explicit X11Present(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
