#pragma once

#include <string>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Shuffled tiles that trade pictures only at a press of a button: tap one tile, then another,
/// then the button. The button swaps the first tile chosen with the last one tapped.
struct TileSwapByButton {
  Numbered tiles{"s"};
  int count = 0;
  std::string button = "r";
  Condition gate{};  ///< Until it holds, tiles in order open nothing.
  device::Glow chosenGlow{.blur = 7, .strength = 7};
  Success byTile;    ///< When a tap finds the tiles in order.
  Success byButton;  ///< When a swap puts them in order.

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
