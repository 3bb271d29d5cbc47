#pragma once
// What a drawing kept for reuse was made from: the game values it shows and the state of the
// canvas it was drawn on, compared to tell whether drawing it again would give the same.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/canvas.h"

// The state of a canvas that drawing on it reads and leaves behind.
struct CanvasState {
  CanvasState() = default;
  explicit CanvasState(const platform::Canvas& canvas);
  void ApplyTo(platform::Canvas& canvas) const;
  friend bool operator==(const CanvasState&, const CanvasState&);

  platform::Pen pen;
  platform::Brush brush;
  platform::Font font;
  platform::Point pen_pos;
};

// Everything a drawing's pixels depend on: the game values it shows, as bytes, and what of the
// canvas state it starts from it reads before setting it itself.
class DrawInputs {
 public:
  template <typename T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    values_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void AddText(std::string_view text);
  void AddFont(const platform::Font& font);
  // The pictures the strips of marks, icons and names are cut from.
  void AddStrips();
  // A person's portrait with its caption: the person, the names a caption may show (his own, the
  // emperor's by the court's capital, the hermit's guise) and the portrait sheets.
  void AddPortrait(int person);
  // The whole canvas state.
  void AddCanvasState(const platform::Canvas& canvas);

  friend bool operator==(const DrawInputs&, const DrawInputs&) = default;

 private:
  std::string values_;
};
