/*
 * Hands both calls on to the object App() returns.
 */
#include "platform/system.h"

#include "platform/application.h"

namespace platform {

void ProcessMessages() { App().ProcessMessages(); }

void Pause(int milliseconds) { App().Pause(milliseconds); }

}  // namespace platform
