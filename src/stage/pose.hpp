#pragma once

#include "stage/basics.hpp"

namespace vestry::stage {

/// Where and how a clip stands in its holder: scaled, then sheared, then turned, then moved.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  ///< Degrees, clockwise.
  double shear = 0;     ///< Only ever as drawn.
  double alpha = 1;

  static Pose of(const Matrix& matrix);
  Matrix matrix() const;
  friend bool operator==(const Pose&, const Pose&) = default;
};

/// The direction of `offset` in degrees, clockwise from three o'clock.
double angleOf(Point offset);

}  // namespace vestry::stage
