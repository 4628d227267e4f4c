#pragma once

#include "levels/common/script.hpp"

namespace vestry::levels {

/// For `whenSelected`: the pressed item's icon leaves the strip under the pointer and may be let
/// go anywhere. It then flies to `place`, in the strip's coordinates, taking no more presses, and
/// `landed` runs on the level there, whatever view is shown by then.
Script dragsOut(Point place, Duration flight, const Script& landed);

}  // namespace vestry::levels
