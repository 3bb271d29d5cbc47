#include "ui/message_box.h"

#include <string>

#include "platform/transcript.h"
#include "ui/main_window.h"
#include "ui/message_kinds.h"

namespace {

// The label's top-left corner in the picture, where the text's first column begins.
constexpr platform::Point kLabelOrigin{3, 4};

}  // namespace

void UWMsg(int kind, int person, std::string_view text) {
  BuiltMessage built = BuildMessage(UWMsgKindRow(kind), MsgContext{kind, person, person, text});
  if (TForm1* form = MainWindow()) {
    const NamePlaces places = built.Place(form->lblUMsg.Columns());
    form->lblUMsg.SetCaption(built.text.Text());
    platform::Image& image = form->imgUMsg;
    platform::Canvas& canvas = image.PictureCanvas();
    // The interior goes white: the names of the previous message disappear, a 2-pixel border stays.
    canvas.FillRect(platform::Rect{2, 2, image.Width() - 2, image.Height() - 2});
    PaintNames(canvas, kLabelOrigin, built, places);
    image.Invalidate();
  }
  platform::GetTranscript().Add(platform::TranscriptEntry{"status", std::to_string(kind), "", built.Logged(), ""});
}
