#pragma once
// Frames sent to the game's X windows on an X connection of the present's own, converted by the
// game into the display's pixels (16, 24 or 32 bits, or 10 bits a colour on a deep-colour display).
// Where the server shares memory with the program, through two shared-memory images written in
// turn: while the server copies one frame into its window, the next is converted into the other
// image, and the game waits only for an image the server still reads, two frames later. Elsewhere
// (a display without the shared-memory extension, or one over the network) through one image in
// the program's memory, sent over the connection. The only events on the connection are the
// server's word that it is done with an image: nothing on it is an event SDL reads or waits for.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

class X11Present {
 public:
  // The present for the X display the environment names, as SDL's video driver opens it. Null,
  // with the reason in `failure`, when the display cannot be reached; `undrawable` is then set
  // when the reason is that the display keeps pixels the game cannot draw (a colour map of 8 bits).
  static std::unique_ptr<X11Present> Open(std::string& failure, bool& undrawable);
  ~X11Present();
  X11Present(const X11Present&) = delete;
  X11Present& operator=(const X11Present&) = delete;

  // The parts `areas` of `picture` put into X window `window` at the same place, each pixel a
  // `scale` x `scale` block; the screen pixels sent are added to `sent`. False when nothing could
  // be sent (no image the size of the picture could be made): the reason has been said on the
  // standard error, once.
  bool Send(unsigned long window, const Bitmap& picture, std::span<const Rect> areas, int scale, std::int64_t& sent);

  // Returns once the server has copied every frame sent to `window`, or after a moment should it
  // not say so: a window is destroyed only then, so that no frame is sent to a window that is gone.
  void Settle(unsigned long window);

  // Whether the frames go through shared memory.
  bool SharesMemory() const;

 private:
  struct Connection;
  explicit X11Present(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
