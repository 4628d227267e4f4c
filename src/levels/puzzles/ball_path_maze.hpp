#pragma once

#include <string>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// A ball dragged through a maze. While it is held a line follows the pointer, and the ball's hit
/// area has to touch the checkpoints of `steps` in order; touching a wall wipes the count. Let go
/// over `releaseAt` with the count at `releaseCount` and the gate set, it is solved; any other
/// release sends the ball home, where it can be taken again once it has arrived.
///
/// A finger jumps: the ball is swept along the way between two readings, so that a quick move
/// neither skips a checkpoint nor passes through a wall.
struct BallPathMaze {
  struct Step {
    std::string checkpoint;
    int needs = 0;
    int sets = 0;
  };

  /// Checkpoints `name(1)` to `name(count)`, each counting one.
  static std::vector<Step> inOrder(Numbered name, int count);

  std::string ball;
  std::string hitArea = "hit";  ///< The ball's child that does the touching.
  std::string canvas = "mc";    ///< Where the line is drawn.
  std::vector<Step> steps;      ///< In the order in which each move tests them.
  Numbered walls{"b"};
  int wallCount = 0;
  std::string releaseAt;
  int releaseCount = 0;
  double lineWidth = 1;
  device::Color lineColor{0x0033CC};
  Point home;  ///< Where a failed release sends the ball, in the puzzle's coordinates.
  Duration returning = 2s;
  Condition gate{};  ///< Until it holds, the maze can be traced but never solved.
  Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
