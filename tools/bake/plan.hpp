#pragma once

#include <vector>

#include "bake/draft.hpp"
#include "bake/renderer.hpp"

namespace vestry::bake {

/// The images that one sketch needs.
struct Plan {
  struct CloseUp {
    Cut cut;
    Rect window;  ///< In the clip's coordinates.
  };

  std::vector<Cut> tiles;  ///< Just one, unless that would be too long for a texture.
  std::vector<CloseUp> closeUps;
};

/// Decides how finely and how much of each sketch is rendered. `bounds` are those of the drawings.
std::vector<Plan> plansFor(const Draft& draft, const std::vector<Rect>& bounds);

}  // namespace vestry::bake
