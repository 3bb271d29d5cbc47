// The least an SDL program does to show a window on X: the reference the game's start on X is
// read beside. It opens one window of the size its arguments give, fills it with one colour,
// presents it once through SDL's window framebuffer (the X server's shared-memory image, as the
// game's frames go) and then waits for events until it is ended.
//   vantrel-bench-window WIDTH HEIGHT RRGGBB
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: vantrel-bench-window WIDTH HEIGHT RRGGBB\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const auto colour = static_cast<Uint32>(std::strtoul(argv[3], nullptr, 16));
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // The framebuffer through the X server's shared memory, not a texture of SDL's renderer: there
  // is no GPU to draw it on.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "vantrel-bench-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("vantrel-bench-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_SHOWN);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) {
    std::fprintf(stderr, "vantrel-bench-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, static_cast<Uint8>(colour >> 16),
                                            static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour)));
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT) break;
  }
  SDL_Quit();
  return 0;
}
