#pragma once
// Arrays indexed over a fixed range Lo..Hi, as the game's tables are (cities 1..33, links 1..6,
// warlords 0..8). An index outside the range is a programming fault: it is reported and the program
// stops rather than writing over a neighbouring field.
#include <array>
#include <cstddef>

[[noreturn]] void ReportIndexFault(int index, int lo, int hi);

template <typename T, int Lo, int Hi>
struct RangedArray {
  static_assert(Lo <= Hi);
  static constexpr int First = Lo;
  static constexpr int Last = Hi;
  static constexpr bool Contains(int i) { return i >= Lo && i <= Hi; }

  T& operator[](int i) { return Items[Offset(i)]; }
  const T& operator[](int i) const { return Items[Offset(i)]; }
  void Fill(const T& value) { Items.fill(value); }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  friend bool operator==(const RangedArray&, const RangedArray&) = default;

  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> Items{};

 private:
  static std::size_t Offset(int i) {
    if (!Contains(i)) ReportIndexFault(i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo);
  }
};
