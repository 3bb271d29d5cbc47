/*
 * Checks PNG encoding and decoding in memory and through files. The encoder provides round trips
 * and well-formed data to damage, while a small writer builds colour types and sizes by hand. That
 * writer nests its layers: filtered rows go into a zlib stream, the stream into a chunk, and each
 * chunk carries its own length and checksum. Failure cases require a reason in the error text, and
 * the main table of them also requires the target bitmap to stay as it was.
 */
#include "platform/png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A minimal PNG writer of our own (stored, uncompressed deflate blocks), so that every colour type
// the decoder must read can be made byte by byte.
std::uint32_t Crc32(const Bytes& data, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < data.size(); ++i) {
    crc ^= data[i];
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG stores numbers with the highest byte first: 0x12345678 becomes 12 34 56 78.
void Put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(Bytes& png, const char* type, const Bytes& data) {
  Put32(png, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because a chunk's checksum covers its type and data but not
  // its length.
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  Put32(png, Crc32(png, start));
}

Bytes Zlib(const Bytes& raw) {
  // These two bytes are the zlib header; read as one number, 0x7801 is 30721, a multiple of 31 as
  // the format demands.
  Bytes out{0x78, 0x01};
  std::size_t pos = 0;
  // The body runs at least once, so empty input still yields the final block that a valid stream
  // needs.
  do {
    // A stored block's length has 16 bits. For example, 70000 bytes become a block of 65535 with
    // flag 0 and one of 4465 with flag 1.
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    out.push_back(pos + n == raw.size() ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(n));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    // The length is followed by its complement, both low byte first: 19 is written as 13 00 EC FF.
    out.push_back(static_cast<std::uint8_t>(~n));
    out.push_back(static_cast<std::uint8_t>(~n >> 8));
    out.insert(out.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes: `a` starts at 1 and `b` adds up its running values. Unlike
  // the block lengths, it is stored high byte first.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  Put32(out, b << 16 | a);
  return out;
}

// `rows` are the packed scanlines without their filter byte.
Bytes MakePng(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t type,
              const std::vector<Bytes>& rows, const std::vector<std::pair<const char*, Bytes>>& extra = {}) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Put32(header, width);
  Put32(header, height);
  // The three zeros are the compression method, the filter method and no interlacing.
  header.insert(header.end(), {depth, type, 0, 0, 0});
  Chunk(png, "IHDR", header);
  // Palette and transparency chunks have to come before the image data that depends on them.
  for (const auto& [name, data] : extra) Chunk(png, name, data);
  Bytes raw;
  for (const Bytes& row : rows) {
    // Filter type 0 means the row's bytes are stored as they are.
    raw.push_back(0);
    raw.insert(raw.end(), row.begin(), row.end());
  }
  Chunk(png, "IDAT", Zlib(raw));
  Chunk(png, "IEND", {});
  return png;
}

Bitmap Sample() {
  Bitmap bitmap(5, 3, clBlack);
  // Each row starts two colours further on, so row 1 begins with clBlue and row 2 with clWhite.
  // Swapped axes or repeated rows would therefore show in a comparison.
  const Color colours[] = {clRed, clLime, clBlue, 0x123456, clWhite, clTeal, 0x0A0B0C};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) bitmap.SetPixel(x, y, colours[(x + 2 * y) % 7]);
  return bitmap;
}

TEST(PngTest, EncodeDecodeRoundTrip) {
  const Bitmap original = Sample();
  const Bytes encoded = EncodePng(original);
  ASSERT_FALSE(encoded.empty());
  Bitmap decoded;
  std::string error;
  ASSERT_TRUE(DecodePng(encoded, decoded, &error)) << error;
  EXPECT_EQ(decoded, original);
  // A bitmap without pixels has no PNG form, and the encoder answers with no bytes.
  EXPECT_TRUE(EncodePng(Bitmap()).empty());
}

TEST(PngTest, FileRoundTripAndFileErrors) {
  const std::string path = testing::TempDir() + "vantrel_png_test.png";
  std::string error;
  ASSERT_TRUE(SavePngFile(path, Sample(), &error)) << error;
  Bitmap loaded;
  ASSERT_TRUE(LoadPngFile(path, loaded, &error)) << error;
  EXPECT_EQ(loaded, Sample());
  // Removing the file makes the next load fail, and its message must name the path.
  std::remove(path.c_str());
  EXPECT_FALSE(LoadPngFile(path, loaded, &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(SavePngFile("/nonexistent-dir/x.png", Sample(), &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

TEST(PngTest, ColourTypesDecodeToRgb) {
  struct Case {
    const char* name;
    Bytes png;
    std::vector<Color> expected;  // the first row
  };
  // Packed samples are read from the high bits down: 10100000 gives 1, 0, 1, and the nibbles of 01
  // 20 give palette entries 0, 1, 2. Sixteen-bit samples keep their high byte, so 0x1234 becomes
  // 0x12. Alpha scales each channel: 200 at alpha 128 is 200 * 128 / 255, about 100. A tRNS chunk
  // shorter than the palette leaves the remaining entries opaque, which is why entry 1 stays blue.
  const Case cases[] = {
      {"8-bit grey", MakePng(3, 1, 8, 0, {{0x00, 0x80, 0xFF}}), {0x000000, 0x808080, 0xFFFFFF}},
      {"1-bit grey", MakePng(3, 1, 1, 0, {{0b10100000}}), {0xFFFFFF, 0x000000, 0xFFFFFF}},
      {"16-bit grey", MakePng(2, 1, 16, 0, {{0x12, 0x34, 0xFF, 0xFF}}), {0x121212, 0xFFFFFF}},
      {"8-bit RGB", MakePng(2, 1, 8, 2, {{1, 2, 3, 250, 251, 252}}), {Rgb(1, 2, 3), Rgb(250, 251, 252)}},
      {"4-bit palette",
       MakePng(3, 1, 4, 3, {{0x01, 0x20}}, {{"PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90}}}),
       {Rgb(10, 20, 30), Rgb(40, 50, 60), Rgb(70, 80, 90)}},
      // Transparency is composited on black.
      {"RGBA", MakePng(3, 1, 8, 6, {{200, 100, 50, 255, 200, 100, 50, 0, 200, 100, 50, 128}}),
       {Rgb(200, 100, 50), clBlack, Rgb(100, 50, 25)}},
      {"grey with alpha", MakePng(1, 1, 8, 4, {{0xFF, 0x80}}), {0x808080}},
      {"palette with transparency",
       MakePng(2, 1, 8, 3, {{0, 1}}, {{"PLTE", {255, 255, 255, 0, 0, 255}}, {"tRNS", {0}}}),
       {clBlack, Rgb(0, 0, 255)}},
  };
  for (const Case& c : cases) {
    Bitmap decoded;
    std::string error;
    ASSERT_TRUE(DecodePng(c.png, decoded, &error)) << c.name << ": " << error;
    // Asserted before the pixels are read, since the loop takes its range from the expected row.
    ASSERT_EQ(decoded.Width(), static_cast<int>(c.expected.size())) << c.name;
    for (std::size_t x = 0; x < c.expected.size(); ++x)
      EXPECT_EQ(decoded.Pixel(static_cast<int>(x), 0), c.expected[x]) << c.name << " pixel " << x;
  }
}

TEST(PngTest, BadDataIsRefusedWithAReasonAndLeavesTheBitmap) {
  const Bytes good = EncodePng(Sample());
  ASSERT_GT(good.size(), 40u);
  Bytes flipped = good;
  // The last 12 bytes are the end chunk and the 4 before them a checksum, so 20 from the end falls
  // in the data ahead of that checksum.
  flipped[flipped.size() - 20] ^= 0x55;  // inside the image data: its checksum no longer holds
  Bytes bad_header = good;
  // The width follows the 8-byte signature and 8 bytes of chunk length and type, at offsets 16 to
  // 19. Its low byte, 5 here, is the last of them.
  bad_header[19] = 0;  // width 0 (and the header's checksum no longer holds)
  struct Case {
    const char* name;
    Bytes data;
    const char* reason;
  };
  // The cuts fall on the layout: 8 bytes are the signature, 33 add the complete header chunk of
  // 25, and dropping 12 removes just the end chunk.
  const Case cases[] = {
      {"empty", {}, "not a PNG"},
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG"},
      {"signature only", Bytes(good.begin(), good.begin() + 8), "truncated"},
      {"cut in the header", Bytes(good.begin(), good.begin() + 20), "truncated"},
      {"cut after the header", Bytes(good.begin(), good.begin() + 33), "truncated"},
      {"cut in the image data", Bytes(good.begin(), good.begin() + static_cast<long>(good.size()) - 20), ""},
      {"cut before the end chunk", Bytes(good.begin(), good.end() - 12), "truncated"},
      {"corrupt image data", flipped, ""},
      {"corrupt header", bad_header, ""},
      {"huge dimensions", MakePng(100000, 100000, 8, 2, {}), ""},
  };
  for (const Case& c : cases) {
    // A size and colour that the sample lacks make even a partial write visible.
    Bitmap out(2, 2, clFuchsia);
    const Bitmap before = out;
    std::string error;
    EXPECT_FALSE(DecodePng(c.data, out, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(out, before) << c.name;
  }
}

TEST(PngTest, EveryTruncationFailsCleanly) {
  const Bytes good = EncodePng(Sample());
  // Stops one byte short of the whole file, which would decode. The longest prefix lacks only the
  // last byte of the end chunk's checksum and must still be refused.
  for (std::size_t n = 0; n < good.size(); ++n) {
    Bitmap out;
    std::string error;
    EXPECT_FALSE(DecodePng(Bytes(good.begin(), good.begin() + static_cast<long>(n)), out, &error)) << n;
    EXPECT_FALSE(error.empty()) << n;
  }
}

}  // namespace
}  // namespace platform
