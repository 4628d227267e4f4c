#pragma once

#include "hosts/native/bitmap.hpp"

namespace vestry::hosts::native {

/// An image halved that many times, placed in the pixels of the whole one.
Sprite pictureSprite(const device::Image& image, int halvings);

/// The glow around `picture`, reaching `reach` of its bitmap's pixels.
Sprite haloSprite(const Sprite& picture, int reach, device::Color color, double strength);

/// A line with round caps from the origin along the x axis, at `scale` pixels a unit.
Sprite lineSprite(double length, double width, device::Color color, double scale);

}  // namespace vestry::hosts::native
