#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "bake/transform.hpp"

namespace vestry::bake {

/// Pixels to paint on, transparent at first. Its rectangles are in whole pixels.
class Bitmap {
 public:
  Bitmap(int width, int height);

  cairo_surface_t* surface() const { return surface_.get(); }
  Rect box() const;
  void paint(const Bitmap& other, Point corner);
  /// The box around the pixels in `part` that are at least that opaque, from 1 to 255.
  Rect boxOfOpacity(const Rect& part, unsigned least) const;
  std::string webp(const Rect& part) const;
  std::string png() const;

 private:
  /// Premultiplied ARGB.
  std::span<const std::uint32_t> row(const Rect& part, int index) const;

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace vestry::bake
