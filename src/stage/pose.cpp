/*
 * Converts between a matrix and the parts of a pose. The matrix's x axis gives rotation and
 * scaleX; turning its y axis back by that angle gives scaleY and shear.
 */
#include "stage/pose.hpp"

#include <cmath>
#include <numbers>

namespace vestry::stage {
namespace {
constexpr double radiansPerDegree = std::numbers::pi / 180;
}

Pose Pose::of(const Matrix& matrix) {
  Pose pose{.x = matrix.tx, .y = matrix.ty};
  pose.scaleX = std::hypot(matrix.a, matrix.b);
  pose.rotation = angleOf({matrix.a, matrix.b});
  const double cos = std::cos(pose.rotation * radiansPerDegree);
  const double sin = std::sin(pose.rotation * radiansPerDegree);
  // Mirroring ends up here: a = -1 with d = 1 reads as a turn of 180 degrees and a scaleY of -1.
  pose.scaleY = cos * matrix.d - sin * matrix.c;
  // A flat matrix keeps shear 0 instead of dividing by zero.
  if (pose.scaleY != 0) pose.shear = (cos * matrix.c + sin * matrix.d) / pose.scaleY;
  return pose;
}

Matrix Pose::matrix() const {
  const double cos = rotation == 0 ? 1 : std::cos(rotation * radiansPerDegree);
  const double sin = rotation == 0 ? 0 : std::sin(rotation * radiansPerDegree);
  return {
      cos * scaleX, sin * scaleX, (cos * shear - sin) * scaleY, (sin * shear + cos) * scaleY, x, y};
}

double angleOf(Point offset) { return std::atan2(offset.y, offset.x) / radiansPerDegree; }

}  // namespace vestry::stage
