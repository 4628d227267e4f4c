#pragma once

#include <vector>

#include "bake/element.hpp"
#include "stage/symbol.hpp"

namespace vestry::bake {

/// The outline of a `data-hit` shape, or those of the shapes in a `data-hit` group.
std::vector<stage::Area> areasOf(const Element& element, const Matrix& toClip);

}  // namespace vestry::bake
