/*
 * Combines upright boxes and composes, applies and inverts affine maps. A missing result is given
 * as a value: a zero rectangle for boxes that share no area, nothing for a map that cannot be
 * undone.
 */
#include "device/geometry.hpp"

namespace vestry::device {

Rect Rect::intersected(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  const Rect common{left, top, std::min(right(), other.right()) - left,
                    std::min(bottom(), other.bottom()) - top};
  // Boxes that lie apart give a negative width or height; returning the zero rectangle keeps those
  // numbers out of later sums.
  return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return between({std::min(x, other.x), std::min(y, other.y)},
                 {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
  const Point origin = outer.map(Point{inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

Rect Matrix::map(const Rect& rect) const {
  const Point centre = map(rect.centre());
  // Absolute values add up the reach of both mapped edges. A quarter turn (a 0, b 1, c -1, d 0)
  // makes a box 4 wide and 2 high into one 2 wide and 4 high.
  const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverse() const {
  constexpr double flat = 1e-12;
  const double det = a * d - b * c;
  if (std::abs(det) < flat) return std::nullopt;
  return Matrix{
      d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace vestry::device
