#pragma once

#include "device/tilt.hpp"
#include "hosts/desktop/sdl.hpp"

namespace vestry::hosts::desktop {

using Accelerometer = Owned<SDL_Sensor, SDL_SensorClose>;

/// Null where there is none. While it is open, its readings come as events.
Accelerometer openAccelerometer();

/// A reading comes in the axes of the device held upright; the picture may be turned on it.
device::Tilt tiltOf(const SDL_SensorEvent& reading, SDL_DisplayOrientation orientation);

}  // namespace vestry::hosts::desktop
