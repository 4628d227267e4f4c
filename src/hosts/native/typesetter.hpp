#pragma once

#include <pango/pango.h>

#include <string_view>

#include "hosts/native/bitmap.hpp"

namespace vestry::hosts::native {

/// Shapes lines of text in the Noto fonts, in whatever script and direction they are.
class Typesetter {
 public:
  Typesetter();

  /// The line as it stands in a box of that width, whose left edge has its middle at the origin.
  /// `scale` is in pixels a unit, along each axis.
  Sprite set(std::string_view text, const device::TextStyle& style, double boxWidth,
             device::Point scale) const;
  struct Measure {
    double size;        ///< Its style's, or less where the line would not fit the width.
    int missingGlyphs;  ///< Characters that no font has, drawn as boxes.
  };
  /// How the line comes out in a box of that width.
  Measure measure(std::string_view text, const device::TextStyle& style, double boxWidth) const;

 private:
  struct Line;
  Line shape(std::string_view text, const device::TextStyle& style, double boxWidth) const;

  Owned<PangoContext, g_object_unref> context_;
};

}  // namespace vestry::hosts::native
