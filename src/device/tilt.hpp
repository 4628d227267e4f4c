#pragma once

namespace vestry::device {

/// An accelerometer reading in g, in the picture's axes: x to its right edge, y to its top, z out
/// of the glass. An axis that points straight up reads +1.
struct Tilt {
  double x = 0;
  double y = 0;
  double z = 0;
};

}  // namespace vestry::device
