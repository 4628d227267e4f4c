#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "device/painter.hpp"
#include "hosts/native/owned.hpp"

namespace vestry::hosts::native {

using Canvas = Owned<cairo_t, cairo_destroy>;

/// Pixels as 0xAARRGGBB. Alpha is premultiplied, so that filtering leaves no fringe at an edge.
class Bitmap {
 public:
  using Pixel = std::uint32_t;
  static constexpr int alphaShift = 24;

  /// Transparent. Throws where there is no memory for it.
  Bitmap(int width, int height);
  /// Throws for a damaged image.
  static Bitmap decode(const device::Image& image);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  int bytesPerRow() const { return cairo_image_surface_get_stride(surface()); }
  /// Row after row, with no gaps.
  std::span<Pixel> pixels() const;
  cairo_surface_t* surface() const { return surface_.get(); }
  Canvas canvas() const { return Canvas(cairo_create(surface())); }

  /// Half as wide and high, each pixel the mean of those it replaces.
  Bitmap halved() const;

 private:
  Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

/// A bitmap that stands for something drawn in other units.
struct Sprite {
  Bitmap bitmap;
  device::Matrix placement;  ///< From the bitmap's pixels to those units.
};

void setColor(cairo_t* canvas, device::Color color);

}  // namespace vestry::hosts::native
