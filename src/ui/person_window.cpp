#include "ui/person_window.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/application.h"
#include "platform/color.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "turn/turns.h"
#include "ui/draw_kao.h"
#include "ui/draw_strips.h"
#include "ui/message_box.h"
#include "ui/message_kinds.h"

TForm2* Form2 = nullptr;

namespace {

std::unique_ptr<TForm2> person_window;

// The speech label's top-left corner in the picture.
constexpr platform::Point kLabelOrigin{123, 11};

const platform::Font kButtonFont{"ＭＳ Ｐゴシック", 9, true, platform::clBlack};

// The speaker as the window shows him: anybody outside 1..139, or a dead regular person, speaks as
// the placeholder official.
int ValidSpeaker(int speaker) {
  if (speaker < SyouFirst || speaker > SyouLast) return SyouKanryou;
  if (speaker <= SyouRegularLast && Syou[speaker].Status < -1) return SyouKanryou;
  return speaker;
}

const char* AnswerName(int result) {
  switch (result) {
    case platform::mrOk: return "OK";
    case platform::mrYes: return "Yes";
    case platform::mrNo: return "No";
    default: return "none";
  }
}

}  // namespace

TForm2& CreateForm2() {
  if (!person_window) {
    person_window = std::make_unique<TForm2>();
    Form2 = person_window.get();
  }
  return *person_window;
}

TForm2::TForm2() : Form("Form2") {
  SetCaption("人物小窓");
  SetBorderStyle(platform::BorderStyle::ToolWindow);
  SetCloseBox(false);
  SetStayOnTop(true);
  SetBackgroundColor(platform::clSilver);
  SetBounds(kPersonWindowBounds.left, kPersonWindowBounds.top, kPersonWindowBounds.Width(), kPersonWindowBounds.Height());

  imgSKaoW.SetBounds(0, 0, 244, 132);
  lblSKaoW.SetBounds(123, 11, 114, 97);
  lblSKaoW.SetTransparent(true);
  lblSKaoW.SetWordWrap(true);

  struct Layout {
    platform::Button& button;
    const char* caption;
    int result;
    int left;
    int width;
  };
  for (const Layout& b : {Layout{btnSKOk, "閉じる", platform::mrOk, 125, 39},
                          Layout{btnSKYes, "決", platform::mrYes, 176, 25},
                          Layout{btnSKNo, "否", platform::mrNo, 208, 25}}) {
    b.button.SetCaption(b.caption);
    b.button.SetModalResult(b.result);
    b.button.SetBounds(b.left, 108, b.width, 23);
    b.button.SetTextFont(kButtonFont);
  }
  FormCreate();
}

void TForm2::FormCreate() {
  platform::Canvas& canvas = imgSKaoW.PictureCanvas();
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.pen = {platform::clTeal, 1, platform::PenStyle::Solid};
  canvas.font = platform::Font{};
}

void TForm2::SetButtons(int buttons) {
  auto show = [](platform::Button& button, bool enabled) {
    button.SetVisible(true);
    button.SetEnabled(enabled);
  };
  switch (buttons) {
    case SWBtnAll:
    case SWBtnAllWide:
      show(btnSKOk, true);
      btnSKOk.SetLeft(buttons == SWBtnAll ? 128 : 144);
      show(btnSKYes, true);
      show(btnSKNo, true);
      break;
    case SWBtnOk:
      show(btnSKOk, true);
      btnSKOk.SetLeft(176);
      btnSKYes.SetVisible(false);
      btnSKNo.SetVisible(false);
      break;
    case SWBtnYesNo:
      btnSKOk.SetVisible(false);
      show(btnSKYes, true);
      show(btnSKNo, true);
      break;
    case SWBtnOkNo:
      show(btnSKOk, true);
      btnSKOk.SetLeft(144);
      show(btnSKYes, false);
      btnSKYes.SetCaption("－");
      show(btnSKNo, true);
      break;
    default:
      break;  // the buttons stay as the previous call left them
  }
  // The keys of a dialogue: Return and Escape close a line with 閉じる where it shows; a question
  // without it takes Return as 決 and Escape as 否.
  const bool closes = btnSKOk.Visible();
  btnSKOk.SetDefault(closes);
  btnSKOk.SetCancel(closes);
  btnSKYes.SetDefault(!closes);
  btnSKNo.SetCancel(!closes);
}

void TForm2::ShowAndRecord(std::string kind, int speaker, std::string text) {
  const std::string who = Syou.Contains(speaker) ? Syou[speaker].Name.Str() : std::string();
  const std::size_t entry = platform::GetTranscript().Add(
      platform::TranscriptEntry{"person window", std::move(kind), who, std::move(text), ""});
  // Each line starts with the focus on no button: Return means the default answer, never the
  // button that the mouse pressed for the line before.
  SetActiveControl(nullptr);
  const int result = ShowModal();
  platform::GetTranscript().SetAnswer(entry, AnswerName(result));
  platform::App().ProcessMessages();
}

void TForm2::PaintPortrait(int person) {
  platform::Canvas& canvas = imgSKaoW.PictureCanvas();
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  // The frame paints its box whole: the silver goes around it.
  const platform::Rect frame = KaoFrameBox(6, 5);
  const int width = imgSKaoW.Width();
  const int height = imgSKaoW.Height();
  canvas.FillRect({0, 0, width, frame.top});
  canvas.FillRect({0, frame.top, frame.left, frame.bottom});
  canvas.FillRect({frame.right, frame.top, width, frame.bottom});
  canvas.FillRect({0, frame.bottom, width, height});
  DrawKaoFrame(person, 6, 5, canvas);
  DrawKao(person, 6, 5, canvas);
}

void TForm2::SWMsg(int kind, int speaker, int other, int buttons, std::string_view text) {
  SetCaption("人物小窓");
  speaker = ValidSpeaker(speaker);

  PaintPortrait(speaker);
  // The speech balloon, its tail pointing at the portrait.
  platform::Canvas& canvas = imgSKaoW.PictureCanvas();
  canvas.brush.color = platform::clWhite;
  canvas.pen.color = platform::clTeal;
  canvas.RoundRect(118, 5, 242, 100, 20, 20);
  DrawSmallIcon(canvas, 107, 0, 45);

  BuiltMessage built = BuildMessage(SWMsgKindRow(kind), MsgContext{kind, other, speaker, text});
  const NamePlaces places = built.Place(lblSKaoW.Columns());
  lblSKaoW.SetCaption(built.text.Text());

  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  PaintNames(canvas, kLabelOrigin, built, places);
  canvas.brush.color = platform::clSilver;
  canvas.pen.color = platform::clTeal;
  imgSKaoW.Invalidate();

  SetButtons(buttons);

  ShowAndRecord(std::to_string(kind), speaker, built.Logged());
}

void TForm2::ShowCancel() {
  UWMsg(0, 0, " 中止しました。");
  PromptPlayerAction();
}
