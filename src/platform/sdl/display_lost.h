#pragma once
// What the program does when the X display it draws on goes wrong under it: a lost connection ends
// the game with one clear line, a request the server refuses is reported and the game goes on.

namespace platform {

// From now on, a lost connection to the X display (its server killed or the connection cut) ends
// the program at once with a one-line message on the standard error and status 1. Called before
// the first connection is made, it also covers a display lost while it is being opened.
void EndWhenTheX11DisplayIsLost();

// From now on, an error the X server sends back for one request (a window it no longer knows, a
// focus asked for a window not yet on screen) is reported in a line on the standard error, once
// for each kind, and the program goes on: Xlib's own handler would end it. SDL sets a handler of
// its own when its video starts, so this is called again after that.
void ReportX11ErrorsAndGoOn();

}  // namespace platform
