#pragma once

#include <string>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Hands or knobs that the player turns by dragging. A needle counts as set when it is let go with
/// its mark on its target while the gate holds; the lock opens when every needle is set.
struct NeedleLock {
  struct Needle {
    std::string name;    ///< A child of the lock, turning about the lock's origin.
    std::string mark;    ///< Inside the needle, so that it turns with it.
    std::string target;  ///< On the face. Two needles may share one.
    double offset = 0;   ///< From the pointer's angle to the needle's rotation, in degrees.
  };

  std::vector<Needle> needles;
  Condition gate{};
  /// From a release that set a needle to the test of them all, which reads them as they are then.
  Duration delay{};
  Script success;  ///< The needles are never disarmed, so it should lead away from the lock.

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
