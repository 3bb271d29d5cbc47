// The standard message box: the text beside its icon, the buttons centred below, the application
// title as its caption. Return answers with the default (first) button, Escape with Cancel, or with
// OK when OK is the only button; a Yes/No question must be answered with a button.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/cp932.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/look.h"
#include "platform/message_icon.h"
#include "platform/transcript.h"

namespace platform {
namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kWrapColumns = 64;

struct BoxButton {
  const char* name;   // what a script clicks
  const char* caption;
  int result;
  const char* answer;  // as the transcript writes it
};

constexpr BoxButton kOk{"OK", "OK", mrOk, "OK"};
constexpr BoxButton kCancel{"Cancel", "キャンセル", mrCancel, "Cancel"};
constexpr BoxButton kYes{"Yes", "はい(Y)", mrYes, "Yes"};
constexpr BoxButton kNo{"No", "いいえ(N)", mrNo, "No"};

std::vector<BoxButton> ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return {kOk};
    case MessageButtons::OkCancel: return {kOk, kCancel};
    case MessageButtons::YesNo: return {kYes, kNo};
  }
  return {kOk};
}

const char* IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return "plain";
    case MessageIcon::Information: return "information";
    case MessageIcon::Warning: return "warning";
    case MessageIcon::Error: return "error";
    case MessageIcon::Confirmation: return "confirmation";
  }
  return "plain";
}

const char* AnswerOf(int result) {
  for (const BoxButton& choice : {kOk, kCancel, kYes, kNo}) {
    if (choice.result == result) return choice.answer;
  }
  return "";
}

// The text as the box shows it: its own line breaks, long lines wrapped.
std::string ShownText(std::string_view text) {
  std::string shown;
  for (const std::string& line : cp932::WrapByColumns(text, kWrapColumns)) {
    if (!shown.empty()) shown += "\r\n";
    shown += line;
  }
  return shown;
}

class MessageDialog : public Form {
 public:
  MessageDialog(std::string_view text, MessageIcon icon, MessageButtons buttons);

 private:
  Label text_{this, "Text"};
  std::vector<std::unique_ptr<Button>> buttons_;
};

MessageDialog::MessageDialog(std::string_view text, MessageIcon icon, MessageButtons buttons)
    : Form("MessageBox") {
  SetCaption(App().Title());
  SetBorderStyle(BorderStyle::Dialog);
  SetPosition(FormPosition::MainFormCenter);
  SetCloseBox(buttons != MessageButtons::YesNo);
  KeyPreview = true;

  int text_left = kMargin;
  int top_height = 0;
  if (icon != MessageIcon::None) {
    auto& view = Make<MessageIconView>("Icon", icon);
    view.SetBounds(kMargin, kMargin, kMessageIconSize, kMessageIconSize);
    text_left += kMessageIconSize + kMargin;
    top_height = kMessageIconSize;
  }

  text_.SetCaption(ShownText(text));
  text_.SetAutoSize(true);
  const int text_height = text_.Height();
  const int text_top = kMargin + std::max(0, (top_height - text_height) / 2);
  text_.SetLeft(text_left);
  text_.SetTop(text_top);
  top_height = std::max(top_height, text_height);

  const std::vector<BoxButton> choices = ButtonsOf(buttons);
  const int row_width = static_cast<int>(choices.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  const int width = std::max({text_left + text_.Width() + kMargin, row_width + 2 * kMargin, 200});
  const int button_top = kMargin + top_height + kMargin + 4;
  SetClientSize(width, button_top + kButtonHeight + kMargin);

  int x = (width - row_width) / 2;
  for (const BoxButton& choice : choices) {
    auto button = std::make_unique<Button>(this, choice.name);
    button->SetCaption(choice.caption);
    button->SetBounds(x, button_top, kButtonWidth, kButtonHeight);
    button->SetModalResult(choice.result);
    x += kButtonWidth + kButtonGap;
    buttons_.push_back(std::move(button));
  }
  buttons_.front()->SetDefault(true);
  buttons_.front()->SetFocus();
  // Escape answers Cancel, or OK when it stands alone; a Yes/No question has no way out.
  if (buttons == MessageButtons::Ok) buttons_.front()->SetCancel(true);
  if (buttons == MessageButtons::OkCancel) buttons_.back()->SetCancel(true);
}

}  // namespace

int Application::MessageBox(std::string_view text, MessageIcon icon, MessageButtons buttons) {
  const std::size_t entry = GetTranscript().Add(
      TranscriptEntry{"message box", IconName(icon), "", std::string(text), ""});
  MessageDialog dialog(text, icon, buttons);
  int result = dialog.ShowModal();
  // The close box of a box with OK alone answers OK, as the system's box does.
  if (buttons == MessageButtons::Ok) result = mrOk;
  GetTranscript().SetAnswer(entry, AnswerOf(result));
  return result;
}

}  // namespace platform
