#pragma once
// Checking a WAV file before it goes to the audio device: only plain PCM, 8 or 16 bits, mono or
// stereo, with every chunk inside the file. Anything else is refused with the reason.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

struct WavFormat {
  int channels = 0;         // 1 or 2
  int sample_rate = 0;      // frames a second
  int bits_per_sample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
};

struct WavSound {
  WavFormat format;
  std::span<const std::uint8_t> samples;  // whole frames, pointing into the parsed bytes
};

inline constexpr int kMinWavSampleRate = 1000;
inline constexpr int kMaxWavSampleRate = 192000;

// The sound in `bytes`, or nullopt with the reason in `error`.
std::optional<WavSound> ParseWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace platform
