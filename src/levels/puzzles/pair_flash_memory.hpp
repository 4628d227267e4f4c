#pragma once

#include <string>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Face-down tiles, two of which show one symbol for a moment: tap those two. A wrong tap turns
/// every tile down again and throws away the pairs found.
struct PairFlashMemory {
  Numbered tiles{"s"};
  int count = 0;
  std::string face = "s";  ///< Inside each tile: frame 1 face down, frames 2 on the symbols.
  int symbols = 0;
  int pairs = 0;  ///< How many to find.
  /// Starts each pair, which then flashes both its tiles. Without one, the first tap of a pair
  /// turns its own tile up and flashes the partner.
  std::string startButton{};
  Duration armingDelay{};
  Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
