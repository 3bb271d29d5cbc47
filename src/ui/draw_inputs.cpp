/*
 * Records what a drawing depends on, so that two records can be compared to decide whether a kept
 * picture still holds. DrawInputs appends values to one byte string, so equal inputs match only if
 * they are added in the same order. CanvasState holds the pen, brush, font and pen position, which
 * ApplyTo can put back on a canvas.
 */
#include "ui/draw_inputs.h"

#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/picture_sheets.h"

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

void DrawInputs::AddText(std::string_view text) {
  // The length goes first so that neighbouring texts cannot run together: "ab" then "c" would
  // otherwise equal "a" then "bc".
  Add(text.size());
  values_ += text;
}

void DrawInputs::AddFont(const platform::Font& font) {
  // The face goes in as text, so its characters are compared; the other fields follow as plain
  // values.
  AddText(font.face);
  Add(font.size);
  Add(font.bold);
  Add(font.color);
}

void DrawInputs::AddStrips() {
  const TForm1* form = MainWindow();
  if (form == nullptr) return;
  for (const platform::Image* strip : {&form->imgTmp12, &form->imgTmp13, &form->imgTmp14, &form->imgTmp15,
                                       &form->imgTmp16, &form->imgTmp17}) {
    Add(strip->PictureStamp());
  }
}

void DrawInputs::AddPortrait(int person) {
  Add(person);
  // The person number is recorded even when it lies outside the table; only the name lookup needs
  // the check.
  if (Syou.Contains(person)) Add(Syou[person].Name);
  Add(Gun[GunKan].CampTosi);
  Add(SpecialGuise);
  Add(Syou[SyouHermit1].Name);
  for (const platform::Bitmap* sheet : {&PicKao1, &PicKao2, &PicKao3, &PicKao4}) {
    // A sheet is identified by its pixel address and size, which avoids copying its pixels into
    // the record.
    Add(sheet->Pixels().data());
    Add(sheet->Width());
    Add(sheet->Height());
  }
}

void DrawInputs::AddCanvasState(const platform::Canvas& canvas) {
  AddFont(canvas.font);
  Add(canvas.pen);
  Add(canvas.brush);
  Add(canvas.PenPos());
}
