#include <filesystem>

#include "platform/cp932.h"
#include "platform/sound.h"
#include "ui/info_window.h"

// The file the player named for sound n, played asynchronously; a missing or bad file plays nothing
// (the platform reads only regular files up to a size cap and plays only plain PCM WAV data).
void TForm3::Sound_Play(int n) {
  if (n < 1 || n > SoundCount) return;
  const std::string& name = edtSD[n]->Text();
  if (name.empty()) return;
  platform::GameSound().PlayFile(std::filesystem::path(platform::cp932::ToUtf8(name)));
}
