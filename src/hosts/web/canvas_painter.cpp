/*
 * Turns painter calls into calls on the page's screen object, without drawing anything itself. A
 * drawing call first sends its matrix and opacity through `place`, then the shape, text or picture
 * in its own coordinates. Pictures are passed as the handle that the page returns for a key and
 * the encoded bytes.
 */
#include "hosts/web/canvas_painter.hpp"

#include <limits>
#include <string>

#include "hosts/web/byte_view.hpp"

namespace vestry::hosts::web {
namespace {

using device::Matrix;
using device::TextStyle;

/// As much of an image's hash as a JavaScript number holds.
double keyOf(const device::Image& image) {
  // A double has 53 binary digits, so the remainder below 2^53 converts without rounding; an id of
  // 2^53 + 5 gives 5.
  constexpr std::uint64_t exact = std::uint64_t{1} << std::numeric_limits<double>::digits;
  return static_cast<double>(image.id % exact);
}

std::string nameOf(TextStyle::Align align) {
  if (align == TextStyle::Align::Left) return "left";
  return align == TextStyle::Align::Right ? "right" : "center";
}

}  // namespace

void CanvasPainter::drawImage(const device::Image& image, const Matrix& toStage, double alpha) {
  place(toStage, alpha);
  screen_.call<void>("drawImage", picture(image));
}

void CanvasPainter::drawGlow(const device::Image& image, const Matrix& toStage,
                             const device::Glow& glow, double alpha) {
  place(toStage, alpha);
  screen_.call<void>("drawGlow", picture(image), toStage.magnification(), glow.color.rgb, glow.blur,
                     glow.strength);
}

void CanvasPainter::drawText(std::string_view text, const TextStyle& style, const device::Rect& box,
                             const Matrix& toStage, double alpha) {
  // Moves the origin to the middle of the box's left edge: a box at (10, 20) that is 40 high
  // starts at (10, 40). That is why only the width is sent along.
  place(toStage * Matrix{.tx = box.x, .ty = box.centre().y}, alpha);
  screen_.call<void>("drawText", std::string{text}, box.width, style.size, style.color.rgb,
                     nameOf(style.align), style.bold, style.serif);
}

void CanvasPainter::drawLine(device::Point from, device::Point to, double width,
                             device::Color color, const Matrix& toStage, double alpha) {
  place(toStage, alpha);
  screen_.call<void>("drawLine", from.x, from.y, to.x, to.y, width, color.rgb);
}

void CanvasPainter::pushWindow(const device::Rect& window) {
  // Sends edges, not a size: a window at x 10 that is 30 wide goes out as 10 and 40.
  screen_.call<void>("pushWindow", window.x, window.y, window.right(), window.bottom());
}

void CanvasPainter::popWindow() { screen_.call<void>("popWindow"); }

void CanvasPainter::place(const Matrix& toStage, double alpha) {
  screen_.call<void>("place", toStage.a, toStage.b, toStage.c, toStage.d, toStage.tx, toStage.ty,
                     alpha);
}

emscripten::val CanvasPainter::picture(const device::Image& image) {
  // The bytes go along with every request, as a view and not a copy.
  return screen_.call<emscripten::val>("picture", keyOf(image), image.width, image.height,
                                       byteView(image.webp));
}

}  // namespace vestry::hosts::web
