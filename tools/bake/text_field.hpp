#pragma once

#include "bake/element.hpp"
#include "stage/symbol.hpp"

namespace vestry::bake {

/// The field that a `<text data-box>` stands for, inside groups that hand down `inherited`.
stage::TextField textFieldOf(const Element& text, const Attributes& inherited);

}  // namespace vestry::bake
