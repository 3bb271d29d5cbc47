/*
 * Expands %s markers into CR LF in one left-to-right pass, copying other bytes.
 */
#include "state/format_text.h"

std::string WithLineBreaks(std::string_view text) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "%s") == 0) {
      filled += kNl;
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
