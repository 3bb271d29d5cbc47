#include "resources/resources.h"

namespace resources {

std::span<const std::uint8_t> Find(std::string_view) { return {}; }

}  // namespace resources
