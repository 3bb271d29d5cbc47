#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace platform::cp932 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of every CP932 character, indexed by CharCode, from the C library's converter, so
// that drawing and diagnostics need no converter per character. The codes of one lead byte are
// converted together when a first one is asked for: text uses a few hundred rows of the table at
// most, and the title only a handful.
class UnicodeTable {
 public:
  UnicodeTable() : cd_(iconv_open("UTF-32LE", "CP932")) {
    if (!HasConverter()) {
      std::fprintf(stderr, "vantrel: no CP932 converter in the C library; only ASCII and halfwidth kana decode\n");
    }
  }
  ~UnicodeTable() {
    if (HasConverter()) iconv_close(cd_);
  }
  UnicodeTable(const UnicodeTable&) = delete;
  UnicodeTable& operator=(const UnicodeTable&) = delete;

  char32_t operator[](std::uint16_t code) {
    std::unique_ptr<Row>& row = rows_[code >> 8];
    if (!row) row = MakeRow(static_cast<std::uint8_t>(code >> 8));
    return (*row)[code & 0xFF];
  }

 private:
  using Row = std::array<char32_t, 0x100>;

  bool HasConverter() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Row 0 holds the single bytes; the row of a lead byte its trail bytes; any other row decodes
  // to nothing.
  std::unique_ptr<Row> MakeRow(std::uint8_t lead) {
    auto row = std::make_unique<Row>();
    row->fill(kReplacement);
    if (!HasConverter()) {
      if (lead != 0) return row;
      for (unsigned b = 0; b < 0x80; ++b) (*row)[b] = b;
      for (unsigned b = 0xA1; b <= 0xDF; ++b) (*row)[b] = 0xFF61 + (b - 0xA1);
      return row;
    }
    if (lead == 0) {
      for (unsigned b = 0; b < 0x100; ++b) {
        if (!IsLeadByte(static_cast<std::uint8_t>(b))) (*row)[b] = Convert(b);
      }
    } else if (IsLeadByte(lead)) {
      for (unsigned t = 0x40; t <= 0xFC; ++t) {
        if (IsTrailByte(static_cast<std::uint8_t>(t))) (*row)[t] = Convert((unsigned{lead} << 8) | t);
      }
    }
    return row;
  }

  char32_t Convert(unsigned code) {
    char in[2];
    std::size_t in_left = 0;
    if (code > 0xFF) in[in_left++] = static_cast<char>(code >> 8);
    in[in_left++] = static_cast<char>(code & 0xFF);
    unsigned char out[8];
    char* in_ptr = in;
    char* out_ptr = reinterpret_cast<char*>(out);
    std::size_t out_left = sizeof out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) return kReplacement;
    if (sizeof out - out_left != 4) return kReplacement;
    return char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
  }

  iconv_t cd_;
  std::array<std::unique_ptr<Row>, 0x100> rows_;
};

UnicodeTable& Unicode() {
  static UnicodeTable table;
  return table;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Length of the UTF-8 sequence that a byte starts, for skipping a sequence the converter refused.
std::size_t Utf8SequenceLength(unsigned char b) {
  if (b >= 0xF0 && b <= 0xF4) return 4;
  if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
  if (b >= 0xC2) return 2;
  return 1;
}

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

}  // namespace

bool IsLeadByte(std::uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool IsTrailByte(std::uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

std::size_t CharLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (pos + 1 < text.size() && IsLeadByte(static_cast<std::uint8_t>(text[pos])) &&
      IsTrailByte(static_cast<std::uint8_t>(text[pos + 1]))) {
    return 2;
  }
  return 1;
}

std::uint16_t CharCode(std::string_view text, std::size_t pos) {
  switch (CharLength(text, pos)) {
    case 0:
      return 0;
    case 1:
      return static_cast<std::uint8_t>(text[pos]);
    default:
      return static_cast<std::uint16_t>(static_cast<std::uint8_t>(text[pos]) << 8 |
                                        static_cast<std::uint8_t>(text[pos + 1]));
  }
}

std::uint16_t JisCode(std::uint16_t code) {
  const unsigned lead = code >> 8;
  const unsigned trail = code & 0xFF;
  if (!IsLeadByte(static_cast<std::uint8_t>(lead)) || !IsTrailByte(static_cast<std::uint8_t>(trail))) return 0;
  // Each lead byte covers two JIS rows: trail bytes below 0x9F the odd row, the rest the even one.
  const unsigned pair = lead - (lead <= 0x9F ? 0x70 : 0xB0);
  unsigned row;
  unsigned cell;
  if (trail < 0x9F) {
    row = pair * 2 - 1;
    cell = trail - (trail >= 0x80 ? 0x20 : 0x1F);
  } else {
    row = pair * 2;
    cell = trail - 0x7E;
  }
  if (row < 0x21 || row > 0x7E) return 0;
  return static_cast<std::uint16_t>(row << 8 | cell);
}

std::string_view CutToBytes(std::string_view text, std::size_t max_bytes) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t len = CharLength(text, pos);
    if (pos + len > max_bytes) break;
    pos += len;
  }
  return text.substr(0, pos);
}

char32_t DecodeCode(std::uint16_t code) { return Unicode()[code]; }

char32_t DecodeChar(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return kReplacement;
  return DecodeCode(CharCode(text, pos));
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
    AppendUtf8(out, DecodeChar(text, pos));
  }
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  iconv_t raw = iconv_open("CP932", "UTF-8");
  if (raw == reinterpret_cast<iconv_t>(-1)) {
    // Without a converter only ASCII survives.
    for (unsigned char c : utf8) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
  }
  std::unique_ptr<void, IconvCloser> cd(raw);
  std::string in_copy(utf8);
  char* in_ptr = in_copy.data();
  std::size_t in_left = in_copy.size();
  char buffer[256];
  while (in_left > 0) {
    char* out_ptr = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t result = iconv(raw, &in_ptr, &in_left, &out_ptr, &out_left);
    out.append(buffer, sizeof buffer - out_left);
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // A character CP932 lacks, or a malformed or cut-off sequence: one '?' and go on after it.
    out += '?';
    const std::size_t skip = std::min(in_left, Utf8SequenceLength(static_cast<unsigned char>(*in_ptr)));
    in_ptr += skip;
    in_left -= skip;
    iconv(raw, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace platform::cp932
