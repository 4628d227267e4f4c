/*
 * Declares a painter that forwards its calls to a JavaScript object and keeps no state besides the
 * handle to it.
 */
#pragma once

#include <emscripten/val.h>

#include "device/painter.hpp"

namespace vestry::hosts::web {

/// Describes a frame to page/screen.js, which shows it once its pictures are decoded.
class CanvasPainter final : public device::Painter {
 public:
  explicit CanvasPainter(emscripten::val screen) : screen_(std::move(screen)) {}

  void drawImage(const device::Image& image, const device::Matrix& toStage, double alpha) override;
  void drawGlow(const device::Image& image, const device::Matrix& toStage, const device::Glow& glow,
                double alpha) override;
  void drawText(std::string_view text, const device::TextStyle& style, const device::Rect& box,
                const device::Matrix& toStage, double alpha) override;
  void drawLine(device::Point from, device::Point to, double width, device::Color color,
                const device::Matrix& toStage, double alpha) override;
  void pushWindow(const device::Rect& window) override;
  void popWindow() override;

 private:
  // Sets the matrix and opacity for the drawing call that follows, so it has to come first.
  void place(const device::Matrix& toStage, double alpha);
  // The page's own object for an image, to be passed on as the first argument of `drawImage` or
  // `drawGlow`.
  emscripten::val picture(const device::Image& image);

  emscripten::val screen_;
};

}  // namespace vestry::hosts::web
