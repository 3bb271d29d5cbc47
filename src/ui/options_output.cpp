/*
 * Turns one button click into at most two questions, save first and then delete, and hands the
 * chosen mode to AccessOpRegistry, whose result picks the closing message.
 */
#include "ui/options_output.h"

#include "platform/application.h"
#include "state/format_text.h"
#include "ui/info_window.h"
#include "ui/options_registry.h"
#include "ui/other_windows.h"

namespace {

// `success` is a format whose %s becomes a line break; `failure` is shown as it stands, without
// formatting.
void Tell(bool done, const char* success, const char* failure) {
  if (done) {
    platform::App().MessageBox(FormatText(success, "\r\n"), platform::MessageIcon::Information,
                               platform::MessageButtons::Ok);
  } else {
    platform::App().MessageBox(failure, platform::MessageIcon::Error, platform::MessageButtons::Ok);
  }
}

}  // namespace

void sbnOutputClick() {
  if (Form3 == nullptr) return;
  platform::TabSheet* page = Form3->pclInfo.ActivePage();
  if (page != &Form3->tbsOption && page != &Form3->tbsSound) return;
  platform::Application& app = platform::App();
  if (app.MessageBox("設定を保存(ﾚｼﾞｽﾄﾘに登録)しますか?", platform::MessageIcon::Confirmation,
                     platform::MessageButtons::YesNo) == platform::mrYes) {
    Tell(AccessOpRegistry(2), "%s設定の保存を行いました。", "設定の保存に失敗しました。");
    return;
  }
  // Reached by any answer but yes to saving, so closing the first question also leads here.
  if (app.MessageBox("設定を削除(ﾚｼﾞｽﾄﾘから削除)しますか?\r\n(ｱﾝｲﾝｽﾄｰﾙ時に使用して下さい)",
                     platform::MessageIcon::Warning, platform::MessageButtons::YesNo) == platform::mrYes) {
    Tell(AccessOpRegistry(3), "%s設定の削除を行いました。", "設定の削除に失敗しました。");
  }
}
