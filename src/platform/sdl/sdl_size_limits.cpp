#include "platform/sdl/sdl_size_limits.h"

#include <algorithm>

namespace platform {

void SetSdlSizeLimits(SDL_Window* window, Point min, Point max) {
  min = Point{std::max(min.x, 1), std::max(min.y, 1)};
  max = Point{std::max(max.x, min.x), std::max(max.y, min.y)};
  // SDL refuses a minimum above the maximum in force, and a maximum below the minimum: the limit
  // that moves away from the other goes first.
  int old_max_x = 0;
  int old_max_y = 0;
  SDL_GetWindowMaximumSize(window, &old_max_x, &old_max_y);
  const bool grows = (old_max_x > 0 && min.x > old_max_x) || (old_max_y > 0 && min.y > old_max_y);
  if (grows) SDL_SetWindowMaximumSize(window, max.x, max.y);
  SDL_SetWindowMinimumSize(window, min.x, min.y);
  SDL_SetWindowMaximumSize(window, max.x, max.y);
  SDL_SetWindowResizable(window, min == max ? SDL_FALSE : SDL_TRUE);
}

}  // namespace platform
