#pragma once

#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Dials that each turn one frame a press. Letter wheels are dials of 26 frames.
struct DialLock {
  Numbered dials{"s"};
  std::vector<int> start{};  ///< Frames, where the dials do not start as drawn.
  std::vector<int> solution;
  Condition turnsOnlyWhen{};
  Condition gate{};  ///< Until it holds, the right setting opens nothing.
  Duration armingDelay{};
  Success success;

  void arm(const Cue& cue) const;
  /// Sets the dials of a lock that was opened on an earlier visit.
  Script showSolution() const;
};

}  // namespace vestry::levels::puzzles
