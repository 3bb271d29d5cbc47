// Reads a window's pixels back from the X server, as the desktop test needs to see what the game
// put on screen at any depth: each pixel is split into its red, green and blue by the visual's
// masks and each channel cut to its top BITS bits (no more than the narrowest channel has), so that screens of different depths showing the
// same picture give the same bytes (a 10-bit channel cut to 8 bits is the 8-bit value it was made
// from).
//
//   vantrel-x-readback WINDOW BITS > picture.ppm
//
// Writes a binary PPM (one byte a channel) on stdout. Exits 0, or 2 with one line on stderr when
// the display, the window or its image cannot be had.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

bool failed = false;

int OnXError(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

// The lowest set bit of `mask` and the number of bits set from there.
void MaskShape(unsigned long mask, int& shift, int& bits) {
  shift = 0;
  bits = 0;
  if (mask == 0) return;
  while ((mask & 1UL) == 0) {
    mask >>= 1;
    ++shift;
  }
  while ((mask & 1UL) != 0) {
    mask >>= 1;
    ++bits;
  }
}

// The channel of `pixel` under `mask`, cut to its top `wanted` bits.
unsigned Channel(unsigned long pixel, unsigned long mask, int wanted) {
  int shift = 0;
  int bits = 0;
  MaskShape(mask, shift, bits);
  return static_cast<unsigned>(((pixel & mask) >> shift) >> (bits - wanted));
}

// The bits of the narrowest of the visual's three channels.
int NarrowestChannel(const Visual& visual) {
  int narrowest = 32;
  for (const unsigned long mask : {visual.red_mask, visual.green_mask, visual.blue_mask}) {
    int shift = 0;
    int bits = 0;
    MaskShape(mask, shift, bits);
    if (bits < narrowest) narrowest = bits;
  }
  return narrowest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vantrel-x-readback WINDOW BITS\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int wanted = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || window == 0 || wanted < 1 || wanted > 8) {
    std::fprintf(stderr, "vantrel-x-readback: no display, or a bad window or bit count\n");
    return 2;
  }
  XSetErrorHandler(OnXError);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0 || failed) {
    std::fprintf(stderr, "vantrel-x-readback: no window %s\n", argv[1]);
    return 2;
  }
  const Visual* visual = attributes.visual;
  if ((visual->c_class != TrueColor && visual->c_class != DirectColor) || NarrowestChannel(*visual) < wanted) {
    std::fprintf(stderr, "vantrel-x-readback: the window's visual has no colour masks of %d bits\n", wanted);
    return 2;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  XSync(display, False);
  if (image == nullptr || failed) {
    std::fprintf(stderr, "vantrel-x-readback: the window's image cannot be read (not viewable?)\n");
    return 2;
  }
  std::printf("P6\n%d %d\n%d\n", attributes.width, attributes.height, (1 << wanted) - 1);
  std::vector<unsigned char> row(static_cast<std::size_t>(attributes.width) * 3);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      unsigned char* out = &row[static_cast<std::size_t>(x) * 3];
      out[0] = static_cast<unsigned char>(Channel(pixel, visual->red_mask, wanted));
      out[1] = static_cast<unsigned char>(Channel(pixel, visual->green_mask, wanted));
      out[2] = static_cast<unsigned char>(Channel(pixel, visual->blue_mask, wanted));
    }
    std::fwrite(row.data(), 1, row.size(), stdout);
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
