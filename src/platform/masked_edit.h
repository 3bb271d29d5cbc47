#pragma once
// An edit field for digits under a mask: each '0' or '9' of the mask is a place for one digit, and
// the text holds at most as many bytes as the mask has places. Other typed characters are refused.
#include <string>

#include "platform/edit.h"

namespace platform {

class MaskedEdit : public Edit {
 public:
  MaskedEdit(Control* parent, std::string name);

  const std::string& EditMask() const { return mask_; }
  void SetEditMask(std::string mask);  // also sets the maximum length; empty: no mask

 protected:
  bool Accepts(std::string_view character, std::size_t at) const override;

 private:
  std::string mask_;
};

}  // namespace platform
