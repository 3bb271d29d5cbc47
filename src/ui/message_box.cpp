#include "ui/message_box.h"

#include <string>

#include "platform/transcript.h"
#include "ui/main_window.h"
#include "ui/message_kinds.h"

namespace {

// The label's top-left corner in the picture, where the text's first column begins.
constexpr platform::Point kLabelOrigin{3, 4};

// The interior of the picture as the last message left it plain (filled white, no name painted
// on it): the picture's stamp then and the area filled. While the stamp is the same, nothing has
// drawn on the picture since, and filling that area again would change no pixel. Most messages
// name nobody, and a battle writes one after another.
struct PlainInterior {
  unsigned long long stamp = 0;  // 0: none known (stamps start at 1)
  platform::Rect area;
};
PlainInterior plain;

bool StillPlain(const platform::Image& image, const platform::Rect& inside) {
  return plain.stamp == image.PictureStamp() && plain.area == inside;
}

}  // namespace

void UWMsg(int kind, int person, std::string_view text) {
  BuiltMessage built = BuildMessage(UWMsgKindRow(kind), MsgContext{kind, person, person, text});
  if (TForm1* form = MainWindow()) {
    const NamePlaces places = built.Place(form->lblUMsg.Columns());
    form->lblUMsg.SetCaption(built.text.Text());
    platform::Image& image = form->imgUMsg;
    // The interior goes white: the names of the previous message disappear, a 2-pixel border stays.
    const platform::Rect inside{2, 2, image.Width() - 2, image.Height() - 2};
    if (!StillPlain(image, inside)) image.PictureCanvas().FillRect(inside);
    const bool names = built.person > 0 || built.city > 0;
    if (names) PaintNames(image.PictureCanvas(), kLabelOrigin, built, places);
    plain = names ? PlainInterior{} : PlainInterior{image.PictureStamp(), inside};
    image.Invalidate();
  }
  platform::GetTranscript().Add(platform::TranscriptEntry{"status", std::to_string(kind), "", built.Logged(), ""});
}
