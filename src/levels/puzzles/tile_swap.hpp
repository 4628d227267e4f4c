#pragma once

#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Tiles that trade pictures: press one, then another.
struct TileSwap {
  Numbered tiles{"p"};
  int count = 0;
  std::vector<int> start{};   ///< Frames. Without them the tiles are shuffled.
  std::vector<int> target{};  ///< Frames, 0 for any. Without them tile i wants frame i.
  Condition gate{};
  bool waitsForGate = false;  ///< Takes no taps at all unless the gate holds when it is armed.
  Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
