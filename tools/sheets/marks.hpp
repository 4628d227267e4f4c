#pragma once

#include <ostream>

#include "stage/clip.hpp"

namespace vestry::sheets {

/// Outlines the areas and the boxes of the clips that are shown, each with its name.
void paintMarks(const stage::Clip& root, device::Painter& painter);

/// One line for each clip whose areas are too small for a finger.
void warnOfSmallAreas(const stage::Pack& pack, std::ostream& out);

}  // namespace vestry::sheets
