#pragma once
// Embedded resources (images, cursors), looked up by their resource name.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

// The bytes of the embedded resource `name` (a PNG image), or an empty span when there is none.
std::span<const std::uint8_t> Find(std::string_view name);

}  // namespace resources
