#pragma once

#include <string>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::level4 {

/// The chart box's lid: four tiles that trade symbols until they stand in order, which turns them
/// over to compass needles; then each, in its turn, is turned to its code. A tile turned out of
/// turn sends the tiles concerned back to rest.
struct SymbolBox {
  Numbered tiles{"s"};
  std::string face = "s";        ///< Inside each tile, with a frame for each symbol.
  std::vector<int> symbols;      ///< That the tiles start on.
  Condition gate{};              ///< Without it, symbols in order do not turn the tiles over.
  std::vector<int> turns;        ///< The tiles in the order that the code takes them.
  std::vector<int> code;         ///< The frame of each tile.
  std::vector<int> rest;         ///< The frame that each tile turns over to.
  std::vector<Duration> reveal;  ///< When each tile turns over, from the solving swap.
  FlagRow* marks = nullptr;  ///< One for each turn, set while it and those before are on the code.
  puzzles::Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::level4
