#pragma once

#include <optional>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Tiles that trade pictures: press one, then another.
struct TileSwap {
  Numbered tiles{"p"};
  int count = 0;
  std::vector<int> start{};   ///< Frames. Without them the tiles are shuffled.
  std::vector<int> target{};  ///< Frames, 0 for any. Without them tile i wants picture i.
  int firstPicture = 1;       ///< The frame of picture 1; a shuffle draws from it on.
  /// Where set, the tiles lie on this frame at first, and a press turns one up to its start
  /// frame. The pairs begin once all are up.
  std::optional<int> faceDown{};
  Condition gate{};
  bool waitsForGate = false;  ///< Takes no taps at all unless the gate holds when it is armed.
  Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
