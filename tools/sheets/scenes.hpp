#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/stage.hpp"

namespace vestry::sheets {

using device::Matrix;
using device::Point;
using device::Rect;

/// One picture to take.
struct Scene {
  std::string name;
  /// Arranges a fresh root clip, and returns the part of the stage that matters.
  std::function<Rect(stage::Clip& root)> arrange;
};

/// Scenes that share a contact sheet.
struct Series {
  std::string name;
  std::vector<Scene> scenes;
  bool withSingles = true;  ///< Whether each scene is worth a file of its own.
};

/// The views, panels, icons, clip frames and camera spots of a pack.
std::vector<Series> seriesOf(const stage::Pack& pack);

}  // namespace vestry::sheets
