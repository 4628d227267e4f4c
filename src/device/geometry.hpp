#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace vestry::device {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Point, Point) = default;
  double length() const { return std::hypot(x, y); }
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
  }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
  Rect intersected(const Rect& other) const;
  /// The box around both; an empty rectangle adds nothing.
  Rect united(const Rect& other) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// The design area, which every host stretches to its display.
inline constexpr Rect stageRect{0, 0, 1200, 720};

/// An affine map, in the order of SVG's matrix(a b c d tx ty).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  /// `inner` first, then `outer`.
  friend Matrix operator*(const Matrix& outer, const Matrix& inner);
  friend bool operator==(const Matrix&, const Matrix&) = default;

  Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the mapped rectangle.
  Rect map(const Rect& rect) const;
  /// Nothing for a map that flattens the plane, such as a panel folded shut.
  std::optional<Matrix> inverse() const;
  /// How much it enlarges along the axis that it enlarges most.
  double magnification() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
};

}  // namespace vestry::device
