/*
 * Reads whole files into memory and writes them back only when the bytes differ. UpdateFile first
 * reads the present contents through ReadWholeFile, and the text form passes its bytes to the span
 * form.
 */
#include "resources/tools/file_update.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace arttools {

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  out = std::move(bytes);
  return true;
}

bool UpdateFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  std::vector<std::uint8_t> current;
  std::string ignored;
  // A failed read, as for a file that does not exist yet, is no error here: it leads on to the
  // write.
  if (ReadWholeFile(path, current, ignored) && std::ranges::equal(current, bytes)) return true;

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the stream is tested only afterwards; a full disk may
  // show up no earlier.
  out.close();
  if (!out) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool UpdateFile(const std::string& path, const std::string& text, std::string& error) {
  return UpdateFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace arttools
