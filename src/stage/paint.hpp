#pragma once

#include "device/painter.hpp"
#include "stage/clip.hpp"

namespace vestry::stage {

/// Draws a clip and all inside it, leaving out what is hidden or off the stage.
void paintTree(const Clip& clip, device::Painter& painter);

}  // namespace vestry::stage
