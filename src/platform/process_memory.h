#pragma once
// How the process's heap treats large blocks: a setting for the whole process, made once by a
// program at its start (a library that made it would impose it on every program that links it).

namespace platform {

// Has every allocation of a megabyte and more mapped on its own, so that it goes back to the
// system when it is freed.
void MapLargeAllocationsApart();

}  // namespace platform
