#pragma once

#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::level4 {

/// The chart box's lid once its symbols stand in order: the tiles turn over to compasses, and
/// each, in its turn, is turned to its code. A tile turned out of turn sends the tiles concerned
/// back to rest.
struct CompassTiles {
  Numbered tiles{"s"};
  std::vector<int> turns;        ///< The tiles in the order that the code takes them.
  std::vector<int> code;         ///< The frame of each tile.
  std::vector<int> rest;         ///< The frame that each tile turns over to.
  std::vector<Duration> reveal;  ///< When each turns over; until the last has, nothing is pressed.
  FlagRow* marks = nullptr;  ///< One for each turn, set while it and those before are on the code.
  puzzles::Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::level4
