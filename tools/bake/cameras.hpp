#pragma once

#include <optional>
#include <vector>

#include "bake/draft.hpp"

namespace vestry::bake {

/// Pairs `data-camera` pictures with the `data-zoom` marks beside or inside them.
class Cameras {
 public:
  /// Where an element was met.
  struct Place {
    std::size_t holder = 0;  ///< Its symbol.
    Frames frames;
    std::optional<std::size_t> camera;  ///< The one that it is inside of.
  };

  std::size_t addCamera(const Element& picture, Place place);
  void addMark(const Element& mark, Point onStage, Place place);
  /// For each camera. Throws for a mark that has none.
  std::vector<std::vector<Spot>> spots() const;

 private:
  struct Camera {
    Point aim;
    Place place;
  };

  struct Mark {
    Point onStage;
    double zoom = 1;
    Place place;
    Origin origin;
  };

  std::vector<Camera> cameras_;
  std::vector<Mark> marks_;
};

}  // namespace vestry::bake
