#pragma once
// The two ways the game talks to an X window manager beside SDL: reading a list of 32-bit items
// (atoms, cardinals) it or another client put on a window, and sending it a request about a window
// as the desktop conventions have programs ask.
#include <X11/Xlib.h>

#include <initializer_list>
#include <vector>

namespace platform {

// The items of `property` (of `type`, format 32) on `window`; none where it has no such property.
std::vector<unsigned long> X11Items32(Display* display, Window window, const char* property, Atom type);

// Sends the window manager the request `message` about `window` with up to five items of `data`.
void AskWindowManager(Display* display, Window window, const char* message, std::initializer_list<long> data);

}  // namespace platform
