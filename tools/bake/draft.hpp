#pragma once

#include <optional>
#include <vector>

#include "bake/definitions.hpp"
#include "bake/drawing.hpp"
#include "stage/symbol.hpp"

namespace vestry::bake {

/// A place that a camera zooms into.
struct Spot {
  Rect window;  ///< What will fill the stage, in the stage units of the room at rest.
  double zoom = 1;
};

/// A picture that has no image yet.
struct Sketch {
  std::size_t drawing = 0;  ///< An index into the draft's drawings.
  std::size_t symbol = 0;
  Matrix toClip;
  Matrix clipToStage;  ///< As the clip and its holders were drawn.
  double opacity = 1;
  double sharpness = 1;
  std::optional<std::size_t> camera;  ///< An index into the draft's cameras.
};

/// A pack but for its images.
struct Draft {
  /// One for each clip as drawn, the root first. A picture's `image` is an index into `sketches`.
  std::vector<stage::Symbol> symbols;
  std::vector<Sketch> sketches;
  std::vector<Drawing> drawings;  ///< No two alike.
  std::vector<std::vector<Spot>> cameras;
};

/// Sorts an expanded tree into clips, frames, areas and pictures.
Draft draftOf(Element root, const Definitions& definitions);

}  // namespace vestry::bake
