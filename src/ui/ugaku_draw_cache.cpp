/*
 * Decides whether a panel part needs repainting by comparing image, picture stamp, inputs and
 * canvas state. Reuse comes before drawing; after a false result the part is drawn and reported to
 * Drew, whose stamp the next Reuse checks.
 */
#include "ui/ugaku_draw_cache.h"

#include <algorithm>
#include <utility>

#include "ui/draw_ugaku.h"

UGakuDrawCache::Panel& UGakuDrawCache::PanelOf(int kind, const platform::Image& panel) {
  // Every kind other than UGakuMain shares the second entry.
  Panel& p = panels_[kind == UGakuMain ? 0 : 1];
  // Another image, or a picture drawn on since the last part was: no part can be relied on.
  if (p.image != &panel || p.stamp != panel.PictureStamp()) {
    p.image = &panel;
    // Without a canvas Reuse returns false until Drew supplies one.
    p.canvas = nullptr;
    p.stamp = panel.PictureStamp();
    for (Part& part : p.parts) part.intact = false;
  }
  return p;
}

bool UGakuDrawCache::Reuse(int kind, platform::Image& panel, UGakuPart part, const DrawInputs& inputs) {
  Panel& p = PanelOf(kind, panel);
  const Part& kept = p.parts[static_cast<std::size_t>(part)];
  if (!kept.intact || !(kept.inputs == inputs) || p.canvas == nullptr) return false;
  const CanvasState now(*p.canvas);
  // The state left behind can depend on the state at the start, so only a recorded start state is
  // replayed.
  for (std::size_t i = 0; i < kept.known; ++i) {
    const StateChange& change = kept.changes[i];
    if (!(change.before == now)) continue;
    change.after.ApplyTo(*p.canvas);
    return true;
  }
  return false;
}

void UGakuDrawCache::Drew(int kind, const platform::Image& panel, UGakuPart part, DrawInputs inputs,
                          const CanvasState& before, platform::Canvas& canvas) {
  Panel& p = panels_[kind == UGakuMain ? 0 : 1];
  // A changed stamp is expected here, since the drawing itself alters it; PanelOf has to catch
  // foreign drawing earlier.
  if (p.image != &panel) {
    p.image = &panel;
    for (Part& other : p.parts) other.intact = false;
  }
  // The parts do not overlap: the other part's pixels are still there.
  p.canvas = &canvas;
  p.stamp = panel.PictureStamp();
  Part& drawn = p.parts[static_cast<std::size_t>(part)];
  if (!(drawn.inputs == inputs)) {
    drawn.known = 0;
    drawn.next = 0;
  }
  drawn.intact = true;
  drawn.inputs = std::move(inputs);
  const StateChange change{before, CanvasState(canvas)};
  for (std::size_t i = 0; i < drawn.known; ++i) {
    if (drawn.changes[i].before == before) {
      drawn.changes[i] = change;
      return;
    }
  }
  // With two entries next runs 0, 1, 0, so a third start state replaces the oldest.
  drawn.changes[drawn.next] = change;
  drawn.next = (drawn.next + 1) % drawn.changes.size();
  drawn.known = std::min(drawn.known + 1, drawn.changes.size());
}

void UGakuDrawCache::Clear() { panels_ = {}; }

UGakuDrawCache& UGakuCache() {
  static UGakuDrawCache cache;
  return cache;
}
