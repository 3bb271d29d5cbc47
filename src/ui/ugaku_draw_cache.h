#pragma once
// What a status panel's repaints were drawn from, kept from one repaint to the next. The panel's
// two parts, the status (portrait, name, figures, rank) and the eight seats below it, each lie in an
// area of their own and are drawn over it from the game state alone, so that a part drawn again
// from the same state onto its own pixels gives the very same pixels. Such a repaint is left out
// when nothing else has drawn on the panel since: the picture is as the repaint would leave it, and
// the canvas is put in the state the repaint would leave it in.
#include <array>
#include <cstddef>

#include "platform/canvas.h"
#include "platform/image.h"
#include "ui/draw_inputs.h"

enum class UGakuPart { Status, Seats };

class UGakuDrawCache {
 public:
  // When `part` of `panel` (the panel of kind `kind`) was last drawn from `inputs`, nothing but the
  // panel's other part has drawn on the panel since, and the canvas state the repaint would leave
  // from the state it has now is known: puts the canvas in that state and returns true.
  bool Reuse(int kind, platform::Image& panel, UGakuPart part, const DrawInputs& inputs);
  // `part` of `panel` has just been drawn from `inputs` on `canvas` (the panel's), starting from
  // canvas state `before`.
  void Drew(int kind, const platform::Image& panel, UGakuPart part, DrawInputs inputs, const CanvasState& before,
            platform::Canvas& canvas);
  // Forgets every drawing: the pictures they were drawn from are gone.
  void Clear();

 private:
  // The canvas state a repaint left, by the state it started from: a part is repainted after
  // either of two drawings, so two are kept.
  struct StateChange {
    CanvasState before;
    CanvasState after;
  };
  struct Part {
    bool intact = false;  // the panel holds the pixels drawn from `inputs`
    DrawInputs inputs;
    std::array<StateChange, 2> changes{};
    std::size_t known = 0;  // changes kept, 0..2
    std::size_t next = 0;   // the one replaced next
  };
  struct Panel {
    const platform::Image* image = nullptr;
    // Its canvas, whose state a repaint left out still sets: the state is no part of the picture,
    // so setting it leaves the picture's stamp as it is.
    platform::Canvas* canvas = nullptr;
    unsigned long long stamp = 0;  // the picture's stamp after the last part was drawn
    std::array<Part, 2> parts{};
  };
  Panel& PanelOf(int kind, const platform::Image& panel);

  std::array<Panel, 2> panels_{};
};

// The cache of the main window's and the warlord window's panels.
UGakuDrawCache& UGakuCache();
