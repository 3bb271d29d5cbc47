#pragma once
// Sound effects: a WAV file named by the player, played asynchronously. A new sound cuts off the one
// playing; a file that cannot be played (missing, unreadable, too large, not a plain PCM WAV) and a
// machine without audio play nothing, and the game goes on silently. There is no default sound.
#include <cstddef>
#include <filesystem>
#include <span>

#include "platform/wav.h"

namespace platform {

// Where sounds go: the audio device, or a stand-in in tests.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the sound at once, cutting off the one playing; the samples are copied before it
  // returns. False when there is no device to play on.
  virtual bool Start(const WavFormat& format, std::span<const std::uint8_t> samples) = 0;
  virtual void Stop() = 0;
};

// The system's audio device, through SDL; opened on the first sound.
AudioOutput& SystemAudioOutput();

class SoundPlayer {
 public:
  // Larger files are not even read: battle effects are a few seconds long.
  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

  explicit SoundPlayer(AudioOutput& output) : output_(&output) {}

  // Plays the file (a file-system path, relative to the working directory when not absolute);
  // true when it started. What is playing goes on when the new file cannot be played.
  bool PlayFile(const std::filesystem::path& path);
  // Switched off, nothing plays (headless runs and tests); switching off stops the sound.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  void SetOutput(AudioOutput& output);

 private:
  AudioOutput* output_;
  bool enabled_ = true;
};

// The game's one player, on SystemAudioOutput() unless a test replaced the output.
SoundPlayer& GameSound();

}  // namespace platform
