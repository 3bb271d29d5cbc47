/*
 * Builds WAV files in memory, byte by byte, and checks the parser, the player that reads files
 * from disk, and the SDL output on them. A WavShape describes a good mono file until a test
 * changes a field, and MakeWav turns it into bytes, so a test states just what is unusual about
 * its file. The player tests write those bytes to a scratch folder and look at a RecordingOutput
 * instead of a device. The game's player and the system output are shared by the whole process, so
 * what one test leaves in them can reach the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/wav.h"
#include "scratch_folder.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using platform_test::ScopedEnv;
using platform_test::ScratchFolder;

// Low byte first, as RIFF stores its numbers: 0x1234 becomes 34 12. The argument is wider than the
// field, and bits above the low 16 are dropped.
void PutU16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(Bytes& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// The size written is the caller's claim and not the length of the body, so that a test can make a
// chunk lie about itself. The id needs at least four characters, since four are copied.
void PutChunk(Bytes& out, const char* id, const Bytes& body, std::uint32_t claimed_size) {
  out.insert(out.end(), id, id + 4);
  PutU32(out, claimed_size);
  out.insert(out.end(), body.begin(), body.end());
  // RIFF chunks start at even offsets. The pad byte is not part of the claimed size: 7 bytes of
  // body take 8 in the file.
  if (body.size() % 2 == 1) out.push_back(0);
}

// The fields of a WAV file, each of which a case below may spoil.
struct WavShape {
  std::uint16_t format_tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 8;
  int block_align = -1;  // -1: the right one
  std::size_t fmt_size = 16;
  Bytes samples = Bytes(64, 0x80);
  // Signed and 64 bits wide, so that a claim of 0xFFFFFFFF stays apart from -1.
  std::int64_t data_claim = -1;  // -1: the real size
  bool data_first = false;
  bool two_formats = false;
  bool no_data = false;
  bool no_format = false;
  std::string riff = "RIFF";
  std::string wave = "WAVE";
  Bytes leading_chunk;  // an unknown chunk before the format, when not empty
};

Bytes FormatBody(const WavShape& shape) {
  Bytes fmt;
  PutU16(fmt, shape.format_tag);
  PutU16(fmt, shape.channels);
  PutU32(fmt, shape.rate);
  // Bytes in one frame across the channels: 2 channels of 16 bits give 2 * 16 / 8 = 4, and at a
  // rate of 44100 the byte rate is then 176400. A spoilt alignment changes the byte rate along
  // with it.
  const std::uint32_t align =
      shape.block_align >= 0 ? static_cast<std::uint32_t>(shape.block_align) : shape.channels * shape.bits / 8u;
  PutU32(fmt, shape.rate * align);
  PutU16(fmt, align);
  PutU16(fmt, shape.bits);
  // The fields above fill 16 bytes. A fmt_size of 18 adds two zero bytes behind them, and 14 cuts
  // off the bits.
  fmt.resize(shape.fmt_size, 0);
  return fmt;
}

// The chunks are put together first because the RIFF size counts all that follows it. The default
// shape gives chunks of 24 and 72 bytes, a RIFF size of 96 + 4 = 100 and a file of 108 bytes.
Bytes MakeWav(const WavShape& shape) {
  Bytes chunks;
  const Bytes fmt = FormatBody(shape);
  const auto data_claim =
      static_cast<std::uint32_t>(shape.data_claim >= 0 ? shape.data_claim : std::int64_t(shape.samples.size()));
  if (!shape.leading_chunk.empty()) {
    PutChunk(chunks, "LIST", shape.leading_chunk, static_cast<std::uint32_t>(shape.leading_chunk.size()));
  }
  if (shape.data_first && !shape.no_data) PutChunk(chunks, "data", shape.samples, data_claim);
  if (!shape.no_format) PutChunk(chunks, "fmt ", fmt, static_cast<std::uint32_t>(fmt.size()));
  if (shape.two_formats) PutChunk(chunks, "fmt ", fmt, static_cast<std::uint32_t>(fmt.size()));
  if (!shape.data_first && !shape.no_data) PutChunk(chunks, "data", shape.samples, data_claim);
  Bytes out(shape.riff.begin(), shape.riff.end());
  PutU32(out, static_cast<std::uint32_t>(chunks.size() + 4));
  out.insert(out.end(), shape.wave.begin(), shape.wave.end());
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(WavTest, PlainPcmFilesAreAccepted) {
  struct Case {
    WavShape shape;
    int channels, rate, bits;
    std::size_t sample_bytes;
  };
  WavShape stereo16;
  stereo16.channels = 2;
  stereo16.bits = 16;
  stereo16.rate = 44100;
  stereo16.samples = Bytes(4 * 100, 0x11);
  WavShape partial_frame = stereo16;
  // 43 bytes at 4 a frame make 10 whole frames, so 40 bytes are expected back.
  partial_frame.samples = Bytes(4 * 10 + 3, 0x22);  // the last frame is cut off
  WavShape extended_format;
  extended_format.fmt_size = 18;  // with the extra-size field some writers add
  WavShape with_list;
  // The parser has to step over 8 + 7 + 1 bytes to reach the format; if it forgot the pad, it
  // would read the next id one byte early.
  with_list.leading_chunk = Bytes(7, 'x');  // an odd-sized chunk, padded
  WavShape lowest;
  lowest.rate = kMinWavSampleRate;
  WavShape highest;
  highest.rate = kMaxWavSampleRate;
  const std::vector<Case> cases = {
      {WavShape{}, 1, 22050, 8, 64},
      {stereo16, 2, 44100, 16, 400},
      {partial_frame, 2, 44100, 16, 40},
      {extended_format, 1, 22050, 8, 64},
      {with_list, 1, 22050, 8, 64},
      {lowest, 1, kMinWavSampleRate, 8, 64},
      {highest, 1, kMaxWavSampleRate, 8, 64},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Bytes file = MakeWav(cases[i].shape);
    std::string error;
    const auto sound = ParseWav(file, &error);
    ASSERT_TRUE(sound.has_value()) << error;
    EXPECT_EQ(sound->format.channels, cases[i].channels);
    EXPECT_EQ(sound->format.sample_rate, cases[i].rate);
    EXPECT_EQ(sound->format.bits_per_sample, cases[i].bits);
    ASSERT_EQ(sound->samples.size(), cases[i].sample_bytes);
    EXPECT_TRUE(std::equal(sound->samples.begin(), sound->samples.end(), cases[i].shape.samples.begin()));
    // The samples are a view into the file's bytes and not a copy, so the file has to outlive the
    // sound.
    EXPECT_GE(sound->samples.data(), file.data());
    EXPECT_LE(sound->samples.data() + sound->samples.size(), file.data() + file.size());
  }
}

TEST(WavTest, AnOddDataChunkAtTheEndMayLackItsPadByte) {
  WavShape shape;
  shape.samples = Bytes(33, 0x80);
  Bytes file = MakeWav(shape);
  file.pop_back();  // the pad byte
  const auto sound = ParseWav(file);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->samples.size(), 33u);
}

TEST(WavTest, MalformedFilesAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    WavShape shape;
    const char* reason;
  };
  std::vector<Case> cases;
  // Each case starts from a fresh good shape, so that the reason reported can be matched to its
  // one change. The parameter is generic because every lambda has a type of its own.
  auto add = [&cases](const char* what, auto change, const char* reason) {
    WavShape shape;
    change(shape);
    cases.push_back({what, shape, reason});
  };
  add("not RIFF", [](WavShape& s) { s.riff = "RIFX"; }, "not a RIFF WAVE file");
  add("not WAVE", [](WavShape& s) { s.wave = "AVI "; }, "not a RIFF WAVE file");
  add("float samples", [](WavShape& s) { s.format_tag = 3; }, "not plain PCM");
  add("compressed", [](WavShape& s) { s.format_tag = 2; }, "not plain PCM");
  add("extensible", [](WavShape& s) { s.format_tag = 0xFFFE; }, "not plain PCM");
  add("no channels", [](WavShape& s) { s.channels = 0; }, "neither mono nor stereo");
  add("six channels", [](WavShape& s) { s.channels = 6; }, "neither mono nor stereo");
  add("24 bits", [](WavShape& s) { s.bits = 24; }, "neither 8 nor 16 bits");
  add("no bits", [](WavShape& s) { s.bits = 0; }, "neither 8 nor 16 bits");
  add("rate 0", [](WavShape& s) { s.rate = 0; }, "sample rate out of range");
  add("rate too high", [](WavShape& s) { s.rate = kMaxWavSampleRate + 1; }, "sample rate out of range");
  add("rate huge", [](WavShape& s) { s.rate = 0xFFFFFFFF; }, "sample rate out of range");
  add("block align", [](WavShape& s) { s.block_align = 3; }, "wrong block alignment");
  add("short format", [](WavShape& s) { s.fmt_size = 14; }, "format chunk too short");
  add("data first", [](WavShape& s) { s.data_first = true; }, "samples before their format");
  add("two formats", [](WavShape& s) { s.two_formats = true; }, "two format chunks");
  add("no data", [](WavShape& s) { s.no_data = true; }, "no data chunk");
  // The data goes too, since a data chunk with no format before it would be a case of samples
  // before their format.
  add("no format", [](WavShape& s) { s.no_format = true; s.no_data = true; }, "no format chunk");
  add("empty data", [](WavShape& s) { s.samples.clear(); }, "no samples");
  // 3 bytes of a 4-byte frame leave no whole frame.
  add("less than a frame", [](WavShape& s) { s.bits = 16; s.channels = 2; s.samples = Bytes(3, 0); },
      "no samples");
  // One byte more than the 64 that follow is already refused, while a missing pad byte is not.
  add("data claims more", [](WavShape& s) { s.data_claim = 65; }, "chunk runs past the end of the file");
  // The largest 32-bit size: added to an offset in 32 bits it would wrap round and seem to fit.
  add("data claims 4 GiB", [](WavShape& s) { s.data_claim = 0xFFFFFFFF; },
      "chunk runs past the end of the file");
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseWav(MakeWav(c.shape), &error).has_value()) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
  }
  for (const Bytes& tiny : {Bytes{}, Bytes{'R', 'I', 'F', 'F'}, Bytes(11, 0)}) {
    EXPECT_FALSE(ParseWav(tiny).has_value());
  }
}

// Every cut of a good file and many damaged copies are parsed without reading outside the bytes
// (the sanitizer build checks the reads); whatever is accepted lies inside the file.
TEST(WavTest, CutAndDamagedFilesNeverReadOutOfBounds) {
  WavShape shape;
  shape.channels = 2;
  shape.bits = 16;
  shape.samples = Bytes(64, 0x40);
  shape.leading_chunk = Bytes(5, 'i');
  const Bytes good = MakeWav(shape);
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    // Copied so that the sanitizer sees the real end of the bytes.
    const Bytes part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    const auto sound = ParseWav(part);
    if (sound) {
      EXPECT_LE(sound->samples.data() + sound->samples.size(), part.data() + part.size());
    }
  }
  // A fixed seed gives the same damage on each run, so a failing round can be repeated.
  std::mt19937 noise(12345);
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = good;
    const int flips = 1 + static_cast<int>(noise() % 4);
    // A flip may hit the same byte again or write the value it already had, so a round changes at
    // most four bytes and may change none.
    for (int f = 0; f < flips; ++f) damaged[noise() % damaged.size()] = static_cast<std::uint8_t>(noise());
    const auto sound = ParseWav(damaged);
    if (sound) {
      EXPECT_LE(sound->samples.data() + sound->samples.size(), damaged.data() + damaged.size());
      // Damage can turn the file into a different valid one, so being accepted is no failure as
      // long as the format keeps to the limits.
      EXPECT_TRUE(sound->format.channels == 1 || sound->format.channels == 2);
      EXPECT_TRUE(sound->format.bits_per_sample == 8 || sound->format.bits_per_sample == 16);
    }
  }
}

// An audio device that only notes what it was asked to do.
class RecordingOutput final : public AudioOutput {
 public:
  struct Started {
    WavFormat format;
    Bytes samples;
  };
  bool Start(const WavFormat& format, std::span<const std::uint8_t> samples) override {
    // The bytes are copied because the span may point into a buffer that the player gives up after
    // the call. A start is noted even when it is then refused.
    starts.push_back({format, Bytes(samples.begin(), samples.end())});
    return accepts;
  }
  void Stop() override { ++stops; }

  std::vector<Started> starts;
  int stops = 0;
  bool accepts = true;
};

class SoundPlayerTest : public testing::Test {
 protected:
  std::filesystem::path WriteWav(const std::string& name, const WavShape& shape) {
    return scratch_.Write(name, AsText(MakeWav(shape)));
  }

  ScratchFolder scratch_;
  RecordingOutput output_;
  // Declared after output_, so that it is built later and destroyed before the output it is bound
  // to.
  SoundPlayer player_{output_};
};

TEST_F(SoundPlayerTest, AGoodFileStartsAndANewSoundTakesOver) {
  WavShape first;
  first.samples = Bytes(10, 0x81);
  WavShape second;
  second.channels = 2;
  second.bits = 16;
  second.rate = 11025;
  second.samples = Bytes(8, 0x05);
  EXPECT_TRUE(player_.PlayFile(WriteWav("ikki.wav", first)));
  EXPECT_TRUE(player_.PlayFile(WriteWav("fuku.wav", second)));
  ASSERT_EQ(output_.starts.size(), 2u);
  EXPECT_EQ(output_.starts[0].samples, first.samples);
  EXPECT_EQ(output_.starts[1].format.channels, 2);
  EXPECT_EQ(output_.starts[1].format.bits_per_sample, 16);
  EXPECT_EQ(output_.starts[1].format.sample_rate, 11025);
  EXPECT_EQ(output_.starts[1].samples, second.samples);
}

TEST_F(SoundPlayerTest, FilesThatCannotBePlayedPlayNothing) {
  WavShape broken;
  broken.bits = 24;
  std::vector<std::filesystem::path> paths = {
      "",
      scratch_.path() / "missing.wav",
      scratch_.path(),  // a folder
      scratch_.Write("empty.wav", ""),
      scratch_.Write("text.wav", "this is no sound"),
      WriteWav("broken.wav", broken),
  };
  // A file over the cap is refused before it is read: a sparse file with a good header.
  std::filesystem::path big = WriteWav("big.wav", WavShape{});
  std::filesystem::resize_file(big, SoundPlayer::kMaxFileBytes + 1);
  paths.push_back(big);
  const std::filesystem::path pipe = scratch_.path() / "pipe.wav";
  // Opening a FIFO for reading normally waits for a writer, and none comes here, so a player that
  // simply opened it would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  paths.push_back(pipe);  // must not block
  for (const auto& path : paths) EXPECT_FALSE(player_.PlayFile(path)) << path;
  EXPECT_TRUE(output_.starts.empty());
  EXPECT_EQ(output_.stops, 0);  // what was playing is left alone
}

TEST_F(SoundPlayerTest, AFileJustUnderTheCapStillPlays) {
  WavShape shape;
  // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 before the
  // samples. The file thus comes to kMaxFileBytes, as an even number of samples gets no pad byte.
  shape.samples = Bytes(SoundPlayer::kMaxFileBytes - 44, 0x80);
  EXPECT_TRUE(player_.PlayFile(WriteWav("long.wav", shape)));
  ASSERT_EQ(output_.starts.size(), 1u);
  EXPECT_EQ(output_.starts[0].samples.size(), shape.samples.size());
}

TEST_F(SoundPlayerTest, SwitchedOffNothingPlays) {
  const auto path = WriteWav("a.wav", WavShape{});
  player_.SetEnabled(false);
  EXPECT_EQ(output_.stops, 1);  // switching off silences the sound that plays
  EXPECT_FALSE(player_.enabled());
  EXPECT_FALSE(player_.PlayFile(path));
  EXPECT_TRUE(output_.starts.empty());
  // Switching on starts nothing by itself: the one start counted at the end comes from the
  // PlayFile below.
  player_.SetEnabled(true);
  EXPECT_TRUE(player_.PlayFile(path));
  EXPECT_EQ(output_.starts.size(), 1u);
}

// The player passes the output's refusal on as its own result, and the one start noted shows that
// it did try.
TEST_F(SoundPlayerTest, NoDeviceMeansNoSoundAndNoFault) {
  output_.accepts = false;
  EXPECT_FALSE(player_.PlayFile(WriteWav("a.wav", WavShape{})));
  EXPECT_EQ(output_.starts.size(), 1u);
}

TEST_F(SoundPlayerTest, TheGamesPlayerCanBeRedirectedAndSwitchedOff) {
  const auto path = WriteWav("a.wav", WavShape{});
  SoundPlayer& game = GameSound();
  // output_ dies with this test while the game's player lives on, so the player must be given
  // another output before the end.
  game.SetOutput(output_);
  EXPECT_TRUE(game.PlayFile(path));
  game.SetEnabled(false);
  EXPECT_FALSE(game.PlayFile(path));
  game.SetEnabled(true);
  game.SetOutput(SystemAudioOutput());
  EXPECT_EQ(output_.starts.size(), 1u);
  // The stops come from SetEnabled(false) and from the second SetOutput, which silences the output
  // it leaves.
  EXPECT_EQ(output_.stops, 2);  // switched off, then handed back
}

// The real device through SDL's dummy driver: sounds start, replace each other and stop.
TEST(SystemAudioTest, PlaysThroughSdlWithoutAnAudioCard) {
  // Set before the first Start, because SDL reads the variable when its audio is initialised.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  AudioOutput& output = SystemAudioOutput();
  WavShape shape;
  shape.samples = Bytes(2000, 0x80);
  const Bytes file = MakeWav(shape);
  const auto sound = ParseWav(file);
  ASSERT_TRUE(sound.has_value());
  EXPECT_TRUE(output.Start(sound->format, sound->samples));
  EXPECT_TRUE(output.Start(sound->format, sound->samples));
  output.Stop();
  output.Stop();
}

// Without a device nothing plays, and the terminal gets one line at most, however often it tries.
TEST(SystemAudioTest, WithoutADeviceItSaysSoOnceAndPlaysNothing) {
  // The test before may have played through this same output in this process, so the failure
  // expected here needs the output to pick its driver anew after a Stop.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  AudioOutput& output = SystemAudioOutput();
  WavShape shape;
  shape.samples = Bytes(2000, 0x80);
  const Bytes file = MakeWav(shape);
  const auto sound = ParseWav(file);
  ASSERT_TRUE(sound.has_value());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(output.Start(sound->format, sound->samples));
  EXPECT_FALSE(output.Start(sound->format, sound->samples));
  const std::string said = testing::internal::GetCapturedStderr();
  // No line at all is fine too, as the output is shared and may have said it earlier in the
  // process.
  EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace platform
