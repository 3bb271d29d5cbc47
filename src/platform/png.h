#pragma once
// PNG images in and out of bitmaps. Failures say why in `error` and leave `out` untouched.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

bool DecodePng(std::span<const std::uint8_t> bytes, Bitmap& out, std::string* error = nullptr);
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);
bool LoadPngFile(const std::string& path, Bitmap& out, std::string* error = nullptr);
bool SavePngFile(const std::string& path, const Bitmap& bitmap, std::string* error = nullptr);

}  // namespace platform
