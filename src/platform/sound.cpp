/*
 * Takes a path through reading, parsing and starting, each step returning false on failure before
 * the output is touched.
 */
#include "platform/sound.h"

#include <string>

#include "platform/file_read.h"

namespace platform {

bool SoundPlayer::PlayFile(const std::filesystem::path& path) {
  if (!enabled_ || path.empty()) return false;
  const FileReadResult file = ReadWholeFile(path, kMaxFileBytes);
  if (file.status != FileReadStatus::kOk) return false;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.bytes.data()),
                                            file.bytes.size());
  const std::optional<WavSound> sound = ParseWav(bytes);
  if (!sound) return false;
  // The samples are a view into `file`, freed on return, so the output may not keep the span.
  return output_->Start(sound->format, sound->samples);
}

void SoundPlayer::SetEnabled(bool enabled) {
  if (enabled_ && !enabled) output_->Stop();
  enabled_ = enabled;
}

void SoundPlayer::SetOutput(AudioOutput& output) {
  // Stopped before the pointer moves, since later Stop calls reach only the new output.
  output_->Stop();
  output_ = &output;
}

SoundPlayer& GameSound() {
  static SoundPlayer player(SystemAudioOutput());
  return player;
}

}  // namespace platform
