#pragma once
// A video driver the player names is tried before the game starts on it: some of SDL's drivers end
// the program by a signal inside SDL where they cannot start (its Wayland driver on a compositor
// without outputs), which would leave the player with a crash and no word.
#include <string>

namespace platform {

// Starts SDL's video on driver `name` in a child process and says whether it started, or was
// refused by SDL (which then says why when the program tries it itself). False, with the reason
// in `error`, when it crashed (ended by a signal, or by a crash handler's exit) or did not end in
// good time. Drivers that are safe to start (X11, whose lost display ends the game in a line of
// its own, and those that draw into memory) are not tried.
bool StartsSafely(const std::string& name, std::string* error);

}  // namespace platform
