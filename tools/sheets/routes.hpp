#pragma once

#include <string>
#include <vector>

#include "stage/clip.hpp"

namespace vestry::sheets {

/// The way from the root to a clip: on which frame of each holder to find which child.
struct Route {
  struct Step {
    int frame = 1;
    const stage::Placement* child = nullptr;
  };

  std::vector<Step> steps;
  const stage::Symbol* symbol = nullptr;  ///< Of the clip at its end.
  std::string name;  ///< Its path, after the view where it has one: "zoom2.campfire".
  device::Matrix toStage;

  /// Sends the holders to those frames and shows them.
  stage::Clip& follow(stage::Clip& root) const;
};

/// To the root and to every clip in it, holders first.
std::vector<Route> routesOf(const stage::Pack& pack);
/// Its label, or else "frame3".
std::string nameOfFrame(const stage::Symbol& symbol, int frame);
/// The windows that a camera shows of the symbol's own pictures, in its coordinates.
std::vector<device::Rect> spotsOf(const stage::Symbol& symbol);

}  // namespace vestry::sheets
