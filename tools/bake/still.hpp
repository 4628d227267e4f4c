#pragma once

#include <string_view>

#include "bake/element.hpp"

namespace vestry::bake {

/// Turns what is in `holder` into a plain picture of one of its frames, given by number or label.
void freeze(Element& holder, std::string_view frame);

}  // namespace vestry::bake
