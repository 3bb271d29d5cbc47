/*
 * Tests each typed character against the mask place at its byte index, so a place holding anything
 * but '0' or '9' takes nothing; with an empty mask everything passes.
 */
#include "platform/masked_edit.h"

#include <utility>

namespace platform {

MaskedEdit::MaskedEdit(Control* parent, std::string name) : Edit(parent, std::move(name)) {}

void MaskedEdit::SetEditMask(std::string mask) {
  mask_ = std::move(mask);
  SetMaxLength(static_cast<int>(mask_.size()));
}

bool MaskedEdit::Accepts(std::string_view character, std::size_t at) const {
  if (mask_.empty()) return true;
  const bool digit = character.size() == 1 && character[0] >= '0' && character[0] <= '9';
  return digit && at < mask_.size() && (mask_[at] == '0' || mask_[at] == '9');
}

}  // namespace platform
