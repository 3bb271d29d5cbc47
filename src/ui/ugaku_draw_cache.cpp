#include "ui/ugaku_draw_cache.h"

#include <algorithm>
#include <utility>

#include "ui/draw_ugaku.h"
#include "ui/main_window.h"

CanvasState::CanvasState(const platform::Canvas& canvas)
    : pen(canvas.pen), brush(canvas.brush), font(canvas.font), pen_pos(canvas.PenPos()) {}

void CanvasState::ApplyTo(platform::Canvas& canvas) const {
  canvas.pen = pen;
  canvas.brush = brush;
  canvas.font = font;
  canvas.MoveTo(pen_pos.x, pen_pos.y);
}

bool operator==(const CanvasState& a, const CanvasState& b) {
  return a.pen.color == b.pen.color && a.pen.width == b.pen.width && a.pen.style == b.pen.style &&
         a.brush.color == b.brush.color && a.brush.style == b.brush.style && a.font == b.font &&
         a.pen_pos == b.pen_pos;
}

void UGakuDrawInputs::AddText(std::string_view text) {
  Add(text.size());
  values_ += text;
}

void UGakuDrawInputs::AddFont(const platform::Font& font) {
  AddText(font.face);
  Add(font.size);
  Add(font.bold);
  Add(font.color);
}

void UGakuDrawInputs::AddStrips() {
  const TForm1* form = MainWindow();
  if (form == nullptr) return;
  for (const platform::Image* strip : {&form->imgTmp12, &form->imgTmp13, &form->imgTmp14, &form->imgTmp15,
                                       &form->imgTmp16, &form->imgTmp17}) {
    Add(strip->PictureStamp());
  }
}

UGakuDrawCache::Panel& UGakuDrawCache::PanelOf(int kind, const platform::Image& panel) {
  Panel& p = panels_[kind == UGakuMain ? 0 : 1];
  // Another image, or a picture drawn on since the last part was: no part can be relied on.
  if (p.image != &panel || p.stamp != panel.PictureStamp()) {
    p.image = &panel;
    p.canvas = nullptr;
    p.stamp = panel.PictureStamp();
    for (Part& part : p.parts) part.intact = false;
  }
  return p;
}

bool UGakuDrawCache::Reuse(int kind, platform::Image& panel, UGakuPart part, const UGakuDrawInputs& inputs) {
  Panel& p = PanelOf(kind, panel);
  const Part& kept = p.parts[static_cast<std::size_t>(part)];
  if (!kept.intact || !(kept.inputs == inputs) || p.canvas == nullptr) return false;
  const CanvasState now(*p.canvas);
  for (std::size_t i = 0; i < kept.known; ++i) {
    const StateChange& change = kept.changes[i];
    if (!(change.before == now)) continue;
    change.after.ApplyTo(*p.canvas);
    return true;
  }
  return false;
}

void UGakuDrawCache::Drew(int kind, const platform::Image& panel, UGakuPart part, UGakuDrawInputs inputs,
                          const CanvasState& before, platform::Canvas& canvas) {
  Panel& p = panels_[kind == UGakuMain ? 0 : 1];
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
  drawn.changes[drawn.next] = change;
  drawn.next = (drawn.next + 1) % drawn.changes.size();
  drawn.known = std::min(drawn.known + 1, drawn.changes.size());
}

UGakuDrawCache& UGakuCache() {
  static UGakuDrawCache cache;
  return cache;
}
