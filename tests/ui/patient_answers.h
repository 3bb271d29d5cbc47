#pragma once
// The answers of a patient player to whatever modal window is up: every question gets Yes and
// every notice OK; only a computer's attack on the player is left to the garrison (the field army
// is not sent out to intercept it).
#include <string>

#include "platform/application.h"
#include "platform/form.h"
#include "ui/person_window.h"

namespace ui_test {

// Answers the modal window up now; false when none is up.
inline bool AnswerPatiently() {
  platform::Form* form = platform::App().ActiveModalForm();
  if (form == nullptr) return false;
  const bool question = form == Form2 && Form2->btnSKYes.Visible();
  const bool intercept = question && Form2->lblSKaoW.Caption().find("迎撃しますか") != std::string::npos;
  form->SetModalResult(!question ? platform::mrOk : intercept ? platform::mrNo : platform::mrYes);
  return true;
}

}  // namespace ui_test
