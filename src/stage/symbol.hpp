#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "device/painter.hpp"
#include "stage/pose.hpp"

namespace vestry::stage {

/// A sharp image of the part of a picture that a camera shows at one spot.
struct Detail {
  std::size_t image = 0;  ///< An index into the pack's images.
  Matrix placement;       ///< From the image's pixels to the clip.
  Rect window;            ///< What it stands in for, in the clip's coordinates.
};

struct Picture {
  std::size_t image = 0;
  Matrix placement;
  double alpha = 1;
  Rect ink;  ///< The box of what is solidly painted, shadows left out, in the clip's coordinates.
  std::vector<Detail> details;
};

/// An unpainted polygon that takes a clip's presses.
struct Area {
  std::vector<Point> outline;
};

/// A child clip as it was drawn.
struct Placement {
  std::string name;
  std::size_t symbol = 0;  ///< An index into the pack's symbols.
  Pose pose;
  bool hidden = false;
};

struct Layer {
  std::vector<int> frames;  ///< Ascending, from 1. Empty for a layer that is on every frame.
  std::variant<Picture, Area, Placement> content;

  bool isOn(int frame) const {
    return frames.empty() || std::binary_search(frames.begin(), frames.end(), frame);
  }
};

struct TextField {
  Rect box;
  device::TextStyle style;
  std::string text;
};

/// The drawing that clips are made from. It never changes.
struct Symbol {
  int frameCount = 1;
  std::map<std::string, int, std::less<>> labels;
  std::vector<Layer> layers;  ///< Back to front.
  std::optional<Rect> mask;
  std::optional<TextField> field;
  bool solid = false;
};

}  // namespace vestry::stage
