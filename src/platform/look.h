#pragma once
// The classic grey desktop look that every standard control shares: face colours, 3D edges and
// bevels, etched frames, captions that show disabled by being etched, focus rectangles and the small
// glyphs of the standard controls (arrows, check marks, radio dots). Each routine leaves the
// canvas's pen, brush and font as it found them.
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/control.h"
#include "platform/geometry.h"

namespace platform::look {

inline constexpr Color kFace = 0xC0C0C0;        // faces of buttons, panels and windows
inline constexpr Color kHighlight = 0xFFFFFF;   // the lit edge
inline constexpr Color kShadow = 0x808080;      // the shaded edge
inline constexpr Color kDarkShadow = 0x000000;  // the outer shaded edge of a raised button
inline constexpr Color kWindow = 0xFFFFFF;      // the field of edits and lists
inline constexpr Color kWindowText = 0x000000;
inline constexpr Color kSelection = 0x800000;   // a selected row or menu item (navy)
inline constexpr Color kSelectionText = 0xFFFFFF;

inline constexpr int kCheckSize = 13;      // a check box's square
inline constexpr int kRadioSize = 12;      // a radio button's circle
inline constexpr int kScrollBarSize = 16;  // width of a vertical, height of a horizontal bar

// The default face of every control: the fixed-pitch Gothic at 9 points (12 pixels), black.
Font DefaultFont();

// Whether a control draws as enabled: it and every control it lies on are enabled.
bool ShowsEnabled(const Control& control);

// Fills `r` with one colour.
void Fill(Canvas& canvas, const Rect& r, Color color);
// Fills `r` with the white and silver checkerboard of a scroll bar's track or a latched button.
void FillDither(Canvas& canvas, const Rect& r);

// A one-pixel ring of one colour along the inside of `r`.
void DrawFrame(Canvas& canvas, const Rect& r, Color color);
// The one-pixel bevels of a panel: a ring along the inside of `r`.
enum class Bevel { None, Lowered, Raised };
void DrawBevel(Canvas& canvas, const Rect& r, Bevel bevel);
// The two-pixel edges of the standard controls, along the inside of `r`.
void DrawRaisedEdge(Canvas& canvas, const Rect& r);   // a button standing out
void DrawSunkenEdge(Canvas& canvas, const Rect& r);   // a field sunk into the face; a button down
void DrawPressedEdge(Canvas& canvas, const Rect& r);  // a push button held down (framed flat)
void DrawWindowEdge(Canvas& canvas, const Rect& r);   // a window or popup standing over the form
// The etched line of a group box's frame and a menu's separator.
void DrawEtchedFrame(Canvas& canvas, const Rect& r);
void DrawEtchedLine(Canvas& canvas, int left, int right, int y);

// A caption with its top-left at (x, y) in `font` on a clear background; a disabled caption is
// etched (white one pixel down and right under a grey copy).
void DrawCaption(Canvas& canvas, int x, int y, std::string_view text, const Font& font, bool enabled);
// The same, centred in `r`.
void DrawCaptionCentered(Canvas& canvas, const Rect& r, std::string_view text, const Font& font,
                         bool enabled);
// Measures in `font`: a text's width, the height of a line, the width of a single-byte column.
int TextWidth(std::string_view text, const Font& font);
int LineHeight(const Font& font);
int ColumnWidth(const Font& font);

// The dotted focus rectangle along the inside of `r`, drawn by inverting pixels.
void DrawFocusRect(Canvas& canvas, const Rect& r);

enum class Arrow { Up, Down, Left, Right };
// A small solid triangle centred in `r`; black, or etched when disabled.
void DrawArrow(Canvas& canvas, const Rect& r, Arrow arrow, bool enabled);
// A check box's square with its top-left at (x, y).
void DrawCheckBox(Canvas& canvas, int x, int y, bool checked, bool enabled);
// A radio button's circle with its top-left at (x, y).
void DrawRadio(Canvas& canvas, int x, int y, bool checked, bool enabled);

}  // namespace platform::look
