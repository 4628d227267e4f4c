#pragma once

#include <librsvg/rsvg.h>

#include <memory>
#include <string_view>

#include "bake/bitmap.hpp"

namespace vestry::bake {

/// A self-contained SVG document in the hands of the renderer.
class Svg {
 public:
  explicit Svg(std::string_view markup);

  void addStyleSheet(std::string_view css);
  /// The box around its fills and strokes, when it is given that size.
  Rect inkBox(int width, int height) const;
  Bitmap render(int width, int height) const;

 private:
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_;
};

}  // namespace vestry::bake
