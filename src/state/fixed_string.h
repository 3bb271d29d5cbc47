#pragma once
// Fixed-capacity, length-prefixed CP932 text, as the game's records store names: a length byte and
// at most N bytes. Assigning a longer text keeps the longest prefix that fits without splitting a
// double-byte character.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp932.h"

template <typename T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

template <std::size_t N>
class FixedString {
  static_assert(N > 0 && N <= 255, "the length byte holds at most 255");

 public:
  static constexpr std::size_t Capacity = N;

  FixedString() = default;
  template <TextLike T>
  FixedString(const T& text) {  // NOLINT: names are assigned from literals and other texts
    Assign(text);
  }

  template <TextLike T>
  FixedString& operator=(const T& text) {
    Assign(text);
    return *this;
  }

  std::string_view View() const { return {bytes_.data(), length_}; }
  operator std::string_view() const { return View(); }  // NOLINT: read like a plain string
  std::string Str() const { return std::string(View()); }
  std::size_t Length() const { return length_; }
  bool Empty() const { return length_ == 0; }

  friend bool operator==(const FixedString& a, const FixedString& b) { return a.View() == b.View(); }
  template <TextLike T>
  friend bool operator==(const FixedString& a, const T& b) {
    return a.View() == std::string_view(b);
  }

 private:
  // The text may be a part of this very name: it is copied out before the bytes are replaced.
  void Assign(std::string_view text) {
    const std::string_view kept = platform::cp932::CutToBytes(text, N);
    std::array<char, N> bytes{};
    std::copy(kept.begin(), kept.end(), bytes.begin());
    bytes_ = bytes;
    length_ = static_cast<std::uint8_t>(kept.size());
  }

  std::uint8_t length_ = 0;
  std::array<char, N> bytes_{};
};
