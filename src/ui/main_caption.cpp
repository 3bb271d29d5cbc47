#include "ui/main_caption.h"

#include <string>

#include "platform/transcript.h"
#include "ui/main_window.h"

// The caption carries the date of the game, so it goes to the transcript like any other text shown.
void SetMainCaption(std::string_view caption) {
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  form->SetCaption(std::string(caption));
  platform::GetTranscript().Add(platform::TranscriptEntry{"caption", "main", "", std::string(caption), ""});
}
