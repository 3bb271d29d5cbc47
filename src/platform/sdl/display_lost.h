#pragma once
// What the program does when the display it draws on goes away under it.

namespace platform {

// From now on, a lost connection to the X display (its server killed or the connection cut) ends
// the program at once with a one-line message on the standard error and status 1.
void EndWhenTheX11DisplayIsLost();

}  // namespace platform
