#pragma once

#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::level2 {

/// The ball board in the drawer. The look button changes the ball's emblem; the ball is dragged
/// past the obstacles and dropped in the cup of its emblem, which lights that cup's lamp. One cup
/// lies in a pocket whose gate opens only to a ball that has passed the other cups in a set order.
/// A wrong drop puts out every lamp; a collision only sends the ball home.
struct ColourDrop {
  struct Drop {
    int look = 0;  ///< The ball's frame.
    int cup = 0;   ///< Its number in `color` and `arrow`.
    Flag& done;
    bool throughThePocketGate = false;
  };

  std::vector<Drop> drops;
  Condition gate{};  ///< Without it, no drop counts.
  puzzles::Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::level2
