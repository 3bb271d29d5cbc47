#pragma once
// Tests write the game's texts as UTF-8 literals (u8"..."): U gives one as a string of its UTF-8
// bytes, Sjis as the CP932 bytes the game keeps in memory.
#include <string>

#include "platform/cp932.h"

inline std::string U(const char8_t* utf8) { return reinterpret_cast<const char*>(utf8); }
inline std::string Sjis(const char8_t* utf8) { return platform::cp932::FromUtf8(U(utf8)); }
