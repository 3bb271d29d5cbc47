#pragma once
// A label: a caption of one or more lines (line breaks end a line; a word-wrapped label also breaks
// at its width, by byte columns of its fixed-pitch font, never inside a double-byte character).
// Lines beyond its height are cut off. A transparent label paints only its text.
#include <string>
#include <vector>

#include "platform/caption_control.h"
#include "platform/look.h"

namespace platform {

enum class Alignment { Left, Right, Center };

class Label : public CaptionControl {
 public:
  // Opaque silver, left-aligned, no word wrap, no automatic sizing.
  Label(Control* parent, std::string name);

  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  Alignment TextAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  // An auto-sized label fits its height to its lines, and its width too unless it wraps.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  Color FaceColor() const { return color_; }  // the background of an opaque label
  void SetFaceColor(Color color);

  // The caption's lines as the label breaks them at its present width.
  std::vector<std::string> Lines() const;
  int Columns() const;  // byte columns of a wrapped line

  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return !transparent_; }

 protected:
  void TextChanged() override { ApplyAutoSize(); }
  void SizeChanged() override { ApplyAutoSize(); }

 private:
  void ApplyAutoSize();

  bool word_wrap_ = false;
  bool transparent_ = false;
  bool auto_size_ = false;
  Alignment alignment_ = Alignment::Left;
  Color color_ = look::kFace;
};

}  // namespace platform
