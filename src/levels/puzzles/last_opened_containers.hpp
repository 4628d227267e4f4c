#pragma once

#include <string>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// One of a set of look-alike containers that share a counter of the level. The tap that opens
/// it counts, and chooses its way of opening: the prize opening if that very tap brought the
/// counter to the threshold, the plain one otherwise. With the threshold at the count that all
/// the others reach when opened, plus that one tap, the prize is always in the one opened last.
///
/// It is armed on the container's closed frame. The level's own frame scripts say what each frame
/// of an opening shows and sets; this kind only leads the container through them. In an item
/// panel it takes no taps once the panel has begun to close, as nothing in a closing panel does.
struct LastOpenedContainer {
  /// A frame of an opening, and how the opening moves on from it. On the last there is no way on.
  struct Stage {
    int frame = 0;
    std::string tap{};   ///< The tap area that leads on to the next stage.
    bool counts = true;  ///< Whether that tap raises the counter too.
    Duration after{};    ///< Without a tap: the wait before the next stage.
  };

  std::string tap;  ///< The closed container's.
  Counter* counter = nullptr;
  int threshold = 0;
  std::vector<Stage> plain;
  std::vector<Stage> prize;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
