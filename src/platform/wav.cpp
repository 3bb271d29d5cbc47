/*
 * Walks the chunks of a RIFF file held in memory until it meets the samples. The format chunk must
 * come first, since it gives the frame size by which the samples are cut; other chunks are
 * skipped. Nothing is copied: the result views the caller's bytes, which must outlive it.
 */
#include "platform/wav.h"

#include <cstddef>
#include <string_view>

namespace platform {
namespace {

constexpr std::uint16_t kPcmFormatTag = 1;
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;

// Little-endian, with no bounds check: the caller makes sure at + 1 is inside. Bytes 0x44 0xAC
// give 0xAC44, 44100.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not
  // fit after shifting by 24.
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
  }
  return true;
}

std::optional<WavSound> Refuse(std::string* error, const char* reason) {
  // Written only on refusal, so a successful parse leaves the caller's string as it was.
  if (error) *error = reason;
  return std::nullopt;
}

// The "fmt " chunk's body; nullptr when it is fine, else the reason.
const char* CheckFormat(std::span<const std::uint8_t> body, WavFormat& format) {
  // This length covers every fixed offset read below, the last being bytes 14 and 15; a longer
  // body is accepted and its rest ignored.
  if (body.size() < kPcmFormatBytes) return "format chunk too short";
  if (ReadU16(body, 0) != kPcmFormatTag) return "not plain PCM";
  format.channels = ReadU16(body, 2);
  const std::uint32_t rate = ReadU32(body, 4);
  const int block_align = ReadU16(body, 12);
  format.bits_per_sample = ReadU16(body, 14);
  if (format.channels != 1 && format.channels != 2) return "neither mono nor stereo";
  if (format.bits_per_sample != 8 && format.bits_per_sample != 16) return "neither 8 nor 16 bits";
  // Checked while still unsigned, so the conversion to int below cannot overflow.
  if (rate < kMinWavSampleRate || rate > kMaxWavSampleRate) return "sample rate out of range";
  format.sample_rate = static_cast<int>(rate);
  // Stereo at 16 bits must say 2 * 16 / 8 = 4 bytes a frame.
  if (block_align != format.channels * format.bits_per_sample / 8) return "wrong block alignment";
  return nullptr;
}

}  // namespace

std::optional<WavSound> ParseWav(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < kRiffHeaderBytes || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
    return Refuse(error, "not a RIFF WAVE file");
  }
  std::optional<WavFormat> format;
  // The chunks follow one another, each padded to an even length; the RIFF length in the header is
  // often wrong in files from the wild and is not relied on.
  std::size_t at = kRiffHeaderBytes;
  // `at` never exceeds the size here, so the unsigned subtraction cannot wrap; the break at the
  // loop's end keeps that true.
  while (bytes.size() - at >= kChunkHeaderBytes) {
    const std::size_t size = ReadU32(bytes, at + 4);
    const std::size_t body = at + kChunkHeaderBytes;
    // Compared with the bytes left rather than adding size to body, a sum that could wrap where
    // size_t is 32 bits.
    if (size > bytes.size() - body) return Refuse(error, "chunk runs past the end of the file");
    const std::span<const std::uint8_t> content = bytes.subspan(body, size);
    if (HasTag(bytes, at, "fmt ")) {
      if (format) return Refuse(error, "two format chunks");
      WavFormat parsed;
      if (const char* reason = CheckFormat(content, parsed)) return Refuse(error, reason);
      format = parsed;
    } else if (HasTag(bytes, at, "data")) {
      if (!format) return Refuse(error, "samples before their format");
      const std::size_t frame = static_cast<std::size_t>(format->channels * format->bits_per_sample / 8);
      // With 4-byte frames, a chunk of 10 bytes keeps 8.
      const std::size_t whole = size - size % frame;  // a partial frame at the end is dropped
      if (whole == 0) return Refuse(error, "no samples");
      return WavSound{*format, content.first(whole)};
    }
    // An odd size of 5 moves on by 6.
    at = body + size + (size & 1);
    if (at > bytes.size()) break;  // the pad byte of the last chunk may be missing
  }
  return Refuse(error, format ? "no data chunk" : "no format chunk");
}

}  // namespace platform
