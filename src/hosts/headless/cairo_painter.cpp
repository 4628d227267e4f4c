/*
 * Paints the stage into a bitmap in memory that can be shown or written out as PNG. Uploaded
 * pictures keep their own bitmap but draw on the painter's canvas, which they borrow, so they must
 * not be used after the painter is gone.
 */
#include "hosts/headless/cairo_painter.hpp"

#include <stdexcept>
#include <utility>

namespace vestry::hosts::headless {

class CairoPainter::Surface final : public Texture {
 public:
  Surface(cairo_t* canvas, native::Bitmap bitmap) : canvas_(canvas), bitmap_(std::move(bitmap)) {}

  void draw(const device::Matrix& toPixels, double alpha) const override {
    if (!toPixels.inverse()) return;  // Cairo would refuse it, and all that follows.
    const cairo_matrix_t matrix{toPixels.a, toPixels.b,  toPixels.c,
                                toPixels.d, toPixels.tx, toPixels.ty};
    // True for maps that merely scale, mirror or shift, whose edges stay parallel to the pixel
    // grid.
    const bool upright = toPixels.b == 0 && toPixels.c == 0;
    // Saving and restoring confines the matrix and the clip below to this picture; the painter's
    // own clip is back in force for the next one.
    cairo_save(canvas_);
    cairo_set_matrix(canvas_, &matrix);
    // Pictures that touch would show a seam if both had soft edges.
    cairo_set_antialias(canvas_, upright ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    cairo_rectangle(canvas_, 0, 0, bitmap_.width(), bitmap_.height());
    cairo_clip(canvas_);
    cairo_set_source_surface(canvas_, bitmap_.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas_), CAIRO_FILTER_BILINEAR);
    // Smoothing reads beyond the picture's border. Repeating the edge pixels there keeps
    // transparency from bleeding in.
    cairo_pattern_set_extend(cairo_get_source(canvas_), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(canvas_, alpha);
    cairo_restore(canvas_);
  }

 private:
  cairo_t* canvas_;
  native::Bitmap bitmap_;
};

CairoPainter::CairoPainter()
    : CairoPainter(static_cast<int>(device::stageRect.width),
                   static_cast<int>(device::stageRect.height)) {}

CairoPainter::CairoPainter(int width, int height)
    : bitmap_(width, height), canvas_(bitmap_.canvas()) {
  clear();
}

void CairoPainter::clear(device::Color color) {
  beginFrame(bitmap_.width(), bitmap_.height());
  native::setColor(canvas_.get(), color);
  cairo_paint(canvas_.get());
}

void CairoPainter::writePng(const std::filesystem::path& file) const {
  if (cairo_surface_write_to_png(bitmap_.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::unique_ptr<CairoPainter::Texture> CairoPainter::upload(native::Bitmap bitmap) {
  return std::make_unique<Surface>(canvas_.get(), std::move(bitmap));
}

void CairoPainter::clipTo(const device::Rect& pixels) {
  // Cairo can only narrow a clip, so without the reset a window could never grow again. An empty
  // rectangle shuts out all drawing by itself.
  cairo_reset_clip(canvas_.get());
  cairo_rectangle(canvas_.get(), pixels.x, pixels.y, pixels.width, pixels.height);
  cairo_clip(canvas_.get());
}

}  // namespace vestry::hosts::headless
