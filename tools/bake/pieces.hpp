#pragma once

#include <vector>

#include "bake/element.hpp"

namespace vestry::bake {

/// Splits a drawing into ones that give the same picture when painted one over the other.
///
/// For each filter, mask and opacity the renderer works through bitmaps the size of the whole
/// canvas, however small the element. A room takes a minute in one go, and seconds in pieces.
std::vector<Element> piecesOf(Element element);

}  // namespace vestry::bake
