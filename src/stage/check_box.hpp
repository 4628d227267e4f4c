#pragma once

#include "stage/clip.hpp"

namespace vestry::stage {

/// Makes a check box of a clip with the frames 1 (clear) and 2 (ticked) and a text field `txt`.
class CheckBox {
 public:
  explicit CheckBox(Clip& clip) : clip_(clip) {
    clip.onClick([&clip] { clip.goTo(clip.frame() == ticked ? clear : ticked); });
  }

  bool checked() const { return clip_.frame() == ticked; }
  void setChecked(bool checked) { clip_.goTo(checked ? ticked : clear); }
  void setLabel(std::string_view label) { clip_["txt"].setText(label); }

  void setTextFormat(double size, device::Color color) {
    Clip& label = clip_["txt"];
    device::TextStyle style = label.field().value_or(TextField{}).style;
    style.size = size;
    style.color = color;
    label.setTextStyle(style);
  }

 private:
  static constexpr int clear = 1;
  static constexpr int ticked = 2;

  Clip& clip_;
};

}  // namespace vestry::stage
