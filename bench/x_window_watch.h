#pragma once
// A second client of the X server of DISPLAY, watching from outside what another program shows:
// it finds that program's window by its process id and reads back the pixels the window shows.
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bench {

class XWindowWatch {
 public:
  // The watch on DISPLAY's server; null when it cannot be reached.
  static std::unique_ptr<XWindowWatch> Open();
  ~XWindowWatch();
  XWindowWatch(const XWindowWatch&) = delete;
  XWindowWatch& operator=(const XWindowWatch&) = delete;

  // The mapped top-level window of `width` x `height` that process `pid` made (it tells its
  // process id, as SDL does); 0 when there is none yet.
  unsigned long FindWindow(pid_t pid, int width, int height);
  // Whether `window` shows exactly `expected`: 0xRRGGBB pixels, row after row, of its size.
  bool Shows(unsigned long window, const std::vector<std::uint32_t>& expected, int width, int height);

 private:
  struct Connection;
  explicit XWindowWatch(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace bench
