#pragma once
// The drawings of the main map's city areas kept for reuse: a city area is drawn anew over its
// whole 98 x 99 rectangle from the game state alone, so when everything it is drawn from is as it
// was last time, the pixels and the canvas state it left can simply be put back.
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "state/records.h"

class TForm1;

// Everything a city area's drawing depends on. The names are kept as the records hold them, so that
// gathering and comparing the inputs of the 33 cities at each redraw copies no text.
struct TosiDrawInputs {
  struct Unit {
    bool shown = false;
    decltype(TSyou::Name) name;
    int name_img = 0;
    int weapon = 0;
    int type = 0;
    int grade = 0;
    int health_marks = 0;
    friend bool operator==(const Unit&, const Unit&) = default;
  };
  struct Picture {
    unsigned long long stamp = 0;
    int width = 0;
    int height = 0;
  };
  // The strips, the markers and the stars, compared as one block of bytes: each city's inputs
  // hold all of them.
  struct Pictures {
    std::array<Picture, 6 + 7 + 6 + 6> each{};
    friend bool operator==(const Pictures& a, const Pictures& b) {
      static_assert(std::has_unique_object_representations_v<Picture>);
      return std::memcmp(a.each.data(), b.each.data(), sizeof a.each) == 0;
    }
  };

  std::uint64_t map_id = 0;  // the main window's map (TForm1::MapId)
  const void* city_pictures = nullptr;  // the city-picture sheet's pixels
  int map_x = 0;
  int map_y = 0;
  int frame = 0;
  decltype(TTosi::Name) name;
  int name_img = 0;
  std::uint32_t colour = 0;
  std::array<Unit, 2> units{};
  int troop_halves = 0;
  bool imperial = false;
  int camp_gun = 0;  // the army shown here, 0 none
  bool camp_landed = false;
  int star_img = 0;
  int event_star = 0;  // the struck event star shown, 0 none
  Pictures pictures;
  platform::Font font;

  friend bool operator==(const TosiDrawInputs&, const TosiDrawInputs&) = default;
};

// The inputs of city c's area now, as drawn on `canvas` (the main map's) of `form`.
TosiDrawInputs TosiDrawInputsOf(const TForm1& form, const platform::Canvas& canvas, int c);

// What Restore made of a city area.
enum class TosiReuse {
  None,       // not drawn from these inputs before: it must be drawn
  PutBack,    // its pixels were put back
  Untouched,  // its pixels were still there: nothing drew over the area since
};

class TosiDrawCache {
 public:
  // When city c was last drawn from `inputs`: puts its pixels back onto the canvas's bitmap (unless
  // nothing has drawn over them since) and the canvas in the state the drawing left it.
  TosiReuse Restore(int c, const TosiDrawInputs& inputs, platform::Canvas& canvas);
  // Keeps city c's area of the canvas's bitmap, just drawn from `inputs`, and the canvas state. The
  // pixels stay where they are until something is about to draw over them (Touch).
  void Keep(int c, TosiDrawInputs inputs, const platform::Canvas& canvas);
  // Something other than the area's own drawing is about to draw into city c's area of `map`: the
  // area's pixels, while still those of its drawing, are taken aside first.
  void Touch(int c, const platform::Bitmap& map);
  void Clear();

 private:
  struct Entry {
    bool kept = false;
    bool intact = false;  // the map still holds the pixels kept
    bool saved = false;   // `pixels` hold them too
    TosiDrawInputs inputs;
    platform::Rect area;  // on the map picture
    std::vector<platform::Color> pixels;
    platform::Pen pen;
    platform::Brush brush;
    platform::Font font;
    platform::Point pen_pos;
  };
  std::array<Entry, 34> entries_{};
};

// The cache the main map's drawing uses; emptied when the picture sheets are loaded or freed.
TosiDrawCache& MMapTosiCache();
