/*
 * Finds the first accelerometer among SDL's sensors and turns its readings into g along the
 * picture's axes.
 */
#include "hosts/desktop/accelerometer.hpp"

namespace vestry::hosts::desktop {

Accelerometer openAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) {
      return Accelerometer(SDL_SensorOpen(index));
    }
  }
  SDL_QuitSubSystem(SDL_INIT_SENSOR);  // It would wake the game up to poll.
  return nullptr;
}

device::Tilt tiltOf(const SDL_SensorEvent& reading, SDL_DisplayOrientation orientation) {
  // SDL reports metres per second squared, so the axis that points up at rest reads about 9.81,
  // which becomes 1.
  const double x = reading.data[0] / SDL_STANDARD_GRAVITY;
  const double y = reading.data[1] / SDL_STANDARD_GRAVITY;
  const double z = reading.data[2] / SDL_STANDARD_GRAVITY;
  switch (orientation) {
    case SDL_ORIENTATION_LANDSCAPE:  // The device's right edge is at the top.
      // With the right edge up the device reads x = 1, which comes out as y = 1, the picture's
      // top.
      return {-y, x, z};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return {y, -x, z};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return {-x, -y, z};
    default:
      return {x, y, z};
  }
}

}  // namespace vestry::hosts::desktop
