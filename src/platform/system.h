#pragma once
// The system services that game logic calls directly: message processing and blocking pauses.

namespace platform {

// Handles pending window messages (input, repaints, timers) and returns; callable at any depth.
void ProcessMessages();
// A blocking wait that first puts the current frame on screen. Headless, it costs no real time.
void Pause(int milliseconds);

}  // namespace platform
