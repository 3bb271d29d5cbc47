// PNG through libpng. libpng reports errors by longjmp, so the frames it can jump over
// (ReadImage, WriteImage and the callbacks) hold no object that needs a destructor; the buffers
// they fill live in their callers. A transparent pixel is composited on black: its colour is
// scaled by its alpha.
#include "platform/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

constexpr png_uint_32 kMaxSide = 16384;  // larger images are refused rather than allocated

// What the callbacks share with the caller: reading uses data, size and pos, writing uses out, and
// both leave their error text in message. libpng keeps a bare pointer to it, so it must outlive
// the png struct.
struct Context {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  std::vector<std::uint8_t>* out = nullptr;
  char message[200] = "";
};

void OnError(png_structp png, png_const_charp message) {
  auto* context = static_cast<Context*>(png_get_error_ptr(png));
  // The text is copied before the jump, since it may lie in a frame that the jump abandons; longer
  // messages are cut to fit. libpng requires that this handler does not return.
  std::snprintf(context->message, sizeof context->message, "%s", message);
  png_longjmp(png, 1);
}

// An empty handler silences warnings, which libpng would otherwise print to stderr.
void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep into, png_size_t length) {
  auto* context = static_cast<Context*>(png_get_io_ptr(png));
  // pos never passes size, so the subtraction cannot wrap, as pos + length could for a huge
  // length. png_error does not return, so the copy below is not reached.
  if (length > context->size - context->pos) png_error(png, "the data ends early (truncated file)");
  std::memcpy(into, context->data + context->pos, length);
  context->pos += length;
}

void WriteBytes(png_structp png, png_bytep from, png_size_t length) {
  auto* context = static_cast<Context*>(png_get_io_ptr(png));
  context->out->insert(context->out->end(), from, from + length);
}

// Bytes go straight into the vector, so nothing waits to be flushed. Without a callback here
// libpng would use its stdio flush, which takes the io pointer for a FILE*.
void Flush(png_structp) {}

// Reads the header, sets up the conversion to 8-bit RGBA and sizes `rgba` and `rows`; then reads
// the pixels. False after a libpng error, with the message in the context.
bool ReadImage(png_structp png, png_infop info, std::vector<std::uint8_t>& rgba, std::vector<png_bytep>& rows,
               png_uint_32& width, png_uint_32& height) {
  // Returns zero when first called; a later libpng error lands here again with a non-zero value,
  // and the function leaves at once.
  if (setjmp(png_jmpbuf(png))) return false;
  // Must precede png_read_info, so that an oversized header fails there, before the buffers are
  // sized. At the limit the RGBA data takes 16384 * 16384 * 4 bytes, or 1 GiB.
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  const int type = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  // Adds an opaque alpha byte to pixels that still have none; images with alpha, or with
  // transparency expanded by the line above, keep theirs.
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Puts the conversions into effect, so the row size asked for next is that of the converted
  // pixels.
  png_read_update_info(png, info);
  // Guards the buffer layout below: a row 100 pixels wide must take exactly 400 bytes, or libpng
  // would write past its row.
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) png_error(png, "unsupported pixel format");
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  rows.resize(height);
  // The rows point into rgba, which must not be resized from here on.
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.data() + static_cast<std::size_t>(y) * width * 4;
  png_read_image(png, rows.data());
  // Reads on to the end of the image, so data cut off after the last pixel row still counts as an
  // error.
  png_read_end(png, nullptr);
  return true;
}

// The rows must hold packed 8-bit RGB, three bytes a pixel, as EncodePng lays them out; the header
// set here declares that format.
bool WriteImage(png_structp png, png_infop info, const Bitmap& bitmap, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()), static_cast<png_uint_32>(bitmap.Height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

}  // namespace

bool DecodePng(std::span<const std::uint8_t> bytes, Bitmap& out, std::string* error) {
  // The length is tested first because the comparison reads eight bytes. It consumes nothing: pos
  // starts at 0 and libpng reads the signature again.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    SetError(error, "not a PNG image (no PNG signature)");
    return false;
  }
  Context context;
  context.data = bytes.data();
  context.size = bytes.size();
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A null info covers the failure of either create call; the destroy function accepts a png that
  // is null.
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    SetError(error, "PNG decoder could not start (out of memory)");
    return false;
  }
  png_set_read_fn(png, &context, ReadBytes);
  std::vector<std::uint8_t> rgba;
  std::vector<png_bytep> rows;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  const bool ok = ReadImage(png, info, rgba, rows, width, height);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) {
    SetError(error, std::string("bad PNG image: ") + context.message);
    return false;
  }
  Bitmap image(static_cast<int>(width), static_cast<int>(height), clBlack);
  Color* pixel = image.Pixels().data();
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const unsigned alpha = rgba[i + 3];
    const auto over_black = [alpha](unsigned channel) {
      // Adding 127 rounds to the nearest value: channel 201 at alpha 128 gives 25728 + 127 =
      // 25855, and / 255 is 101, where plain division gives 100. Alpha 255 leaves a channel
      // unchanged.
      return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    *pixel++ = Rgb(over_black(rgba[i]), over_black(rgba[i + 1]), over_black(rgba[i + 2]));
  }
  out = std::move(image);
  return true;
}

// Copies the pixels into packed RGB rows, then lets libpng append the file to the result. An empty
// result means an empty bitmap or a failure.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
  std::vector<std::uint8_t> encoded;
  if (bitmap.Empty()) return encoded;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 3);
  std::vector<png_bytep> rows(static_cast<std::size_t>(bitmap.Height()));
  std::size_t i = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (const Color c : std::span(bitmap.Row(y), static_cast<std::size_t>(bitmap.Width()))) {
      rgb[i++] = RedOf(c);
      rgb[i++] = GreenOf(c);
      rgb[i++] = BlueOf(c);
    }
  }
  for (int y = 0; y < bitmap.Height(); ++y) rows[y] = rgb.data() + static_cast<std::size_t>(y) * bitmap.Width() * 3;
  Context context;
  context.out = &encoded;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  png_set_write_fn(png, &context, WriteBytes, Flush);
  const bool ok = WriteImage(png, info, bitmap, rows);
  png_destroy_write_struct(&png, &info);
  // Bytes written before the error are already in the vector and must not pass for an image.
  if (!ok) encoded.clear();
  return encoded;
}

bool LoadPngFile(const std::string& path, Bitmap& out, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    SetError(error, "cannot open " + path);
    return false;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    SetError(error, "cannot read " + path);
    return false;
  }
  // A local message lets the path be put in front of the reason, and works when the caller passes
  // no error string.
  std::string why;
  if (!DecodePng(bytes, out, &why)) {
    SetError(error, path + ": " + why);
    return false;
  }
  return true;
}

bool SavePngFile(const std::string& path, const Bitmap& bitmap, std::string* error) {
  const std::vector<std::uint8_t> encoded = EncodePng(bitmap);
  // Tested before the file is opened, so a failed encoding does not truncate a file already at
  // this path.
  if (encoded.empty()) {
    SetError(error, "cannot encode an empty image for " + path);
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
  file.close();
  // Checked after close, since buffered bytes may fail to reach the disk only then. A file that
  // could not be opened also ends up here.
  if (!file) {
    SetError(error, "cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace platform
