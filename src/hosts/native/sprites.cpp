/*
 * Renders pictures, glows and lines into bitmaps, each returned with a matrix that takes its
 * pixels back to the units of what was drawn. A glow is built on a finished picture sprite: its
 * alpha is copied onto a wider grid, blurred, strengthened and tinted. Its placement is therefore
 * the picture's, shifted by the added margin.
 */
#include "hosts/native/sprites.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vestry::hosts::native {
namespace {

using device::Matrix;

/// A grid of opacities from 0 to 255.
struct Opacities {
  std::size_t width;
  std::size_t height;
  // Sized from the two members above, so it must stay declared after them. It starts at zero,
  // which leaves a margin transparent.
  std::vector<float> values = std::vector<float>(width * height);
};

Opacities silhouetteOf(const Bitmap& bitmap, std::size_t margin) {
  const auto width = static_cast<std::size_t>(bitmap.width());
  const auto height = static_cast<std::size_t>(bitmap.height());
  const auto pixels = bitmap.pixels();
  Opacities grid{width + 2 * margin, height + 2 * margin};
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      grid.values[(y + margin) * grid.width + x + margin] =
          static_cast<float>(pixels[y * width + x] >> Bitmap::alphaShift);
    }
  }
  return grid;
}

/// Averages along the rows and turns them into columns, so that a second call does the other axis.
Opacities blurredAndTurned(const Opacities& grid, std::size_t radius) {
  // A running sum over `2 * radius + 1` cells; those beyond the ends count as zero. With radius 1
  // the row 0 0 9 0 0 becomes 0 3 3 3 0, and radius 0 copies it.
  Opacities turned{grid.height, grid.width};
  const auto count = static_cast<float>(2 * radius + 1);
  for (std::size_t y = 0; y < grid.height; ++y) {
    const auto row = std::span(grid.values).subspan(y * grid.width, grid.width);
    float sum = 0;
    for (std::size_t x = 0; x < radius; ++x) sum += row[x];
    for (std::size_t x = 0; x < grid.width; ++x) {
      if (x + radius < grid.width) sum += row[x + radius];
      turned.values[x * turned.width + y] = sum / count;
      if (x >= radius) sum -= row[x - radius];
    }
  }
  return turned;
}

}  // namespace

Sprite pictureSprite(const device::Image& image, int halvings) {
  Bitmap bitmap = Bitmap::decode(image);
  for (int done = 0; done < halvings; ++done) bitmap = bitmap.halved();
  // Taken from the bitmap's real size: an image 400 wide in a bitmap 100 wide gets a scale of 4.
  const Matrix placement{.a = static_cast<double>(image.width) / bitmap.width(),
                         .d = static_cast<double>(image.height) / bitmap.height()};
  return {std::move(bitmap), placement};
}

Sprite haloSprite(const Sprite& picture, int reach, device::Color color, double strength) {
  const auto margin = static_cast<std::size_t>(reach);
  Opacities grid = silhouetteOf(picture.bitmap, margin);
  // Three box blurs are as good as a Gaussian one, and their radii add up to the reach.
  for (const std::size_t radius : {margin / 3, (margin + 1) / 3, (margin + 2) / 3}) {
    // The second call blurs the other axis and also turns the grid upright again. A reach of 10
    // gives the radii 3, 3 and 4.
    grid = blurredAndTurned(blurredAndTurned(grid, radius), radius);
  }

  Bitmap halo(static_cast<int>(grid.width), static_cast<int>(grid.height));
  std::transform(grid.values.begin(), grid.values.end(), halo.pixels().begin(), [&](float value) {
    // A strength above 1 can pass the top: 100 at strength 3 would be 300, and is held at 255.
    return static_cast<Bitmap::Pixel>(std::clamp(value * strength, 0.0, 255.0))
           << Bitmap::alphaShift;
  });
  // Cairo must be told that the pixels were written behind its back before it draws on them.
  cairo_surface_mark_dirty(halo.surface());
  const Canvas canvas = halo.canvas();
  setColor(canvas.get(), color);
  // This operator keeps the colour only in proportion to the alpha already there.
  cairo_set_operator(canvas.get(), CAIRO_OPERATOR_IN);
  cairo_paint(canvas.get());

  const double corner = -reach;
  return {std::move(halo), picture.placement * Matrix{.tx = corner, .ty = corner}};
}

Sprite lineSprite(double length, double width, device::Color color, double scale) {
  // Room for half the width and the round caps, plus a pixel for soft edges. Width 3 at scale 2
  // gives 4, so a length of 10 needs 28 by 8 pixels.
  const double margin = std::ceil(width * scale / 2) + 1;
  Bitmap bitmap(static_cast<int>(std::ceil(length * scale + 2 * margin)),
                static_cast<int>(2 * margin));
  const Canvas canvas = bitmap.canvas();
  setColor(canvas.get(), color);
  cairo_set_line_width(canvas.get(), width * scale);
  cairo_set_line_cap(canvas.get(), CAIRO_LINE_CAP_ROUND);
  cairo_move_to(canvas.get(), margin, margin);
  cairo_rel_line_to(canvas.get(), length * scale, 0);
  cairo_stroke(canvas.get());
  return {std::move(bitmap), {1 / scale, 0, 0, 1 / scale, -margin / scale, -margin / scale}};
}

}  // namespace vestry::hosts::native
