#pragma once

#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::level7 {

/// Beads on one track, each a dial whose frames are the cells it can stand on. A press moves a bead
/// one frame on, unless it would then lie over another bead: then it stays, so no bead can pass
/// another. It opens once every bead stands on one of its accepted frames.
struct BeadTrack {
  Numbered beads{"s"};
  /// For each bead, in order.
  std::vector<std::vector<int>> accepted;
  Condition gate{};
  Duration armingDelay{};
  puzzles::Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::level7
