#pragma once

#include <string>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Places that each show one piece. Select a piece, then press a move: the move turns a group of
/// places round, but only a group that holds the selected piece. Solved when every place shows
/// its target piece.
struct GroupMove {
  /// A press on it turns the first of its groups that holds the selected piece, if any.
  struct Move {
    std::string name;
    /// Each group is a cycle of places: the first takes the piece of the second, the second that
    /// of the third, and the last that of the first. A group of two is an exchange.
    std::vector<std::vector<int>> groups;
  };

  Numbered places{"s"};  ///< Each shows its piece as its frame.
  std::vector<int> start;
  std::vector<int> target;
  std::vector<Move> moves;
  /// Selector k selects the piece that belongs on place k. Without selectors a tap on a place
  /// selects its piece, and the moves listen only once something is selected.
  Numbered selectors{""};
  std::string reset{};       ///< Shows the start again, with nothing selected.
  bool pressedLook = false;  ///< A move that turns a group shows frame 2 for a moment.
  /// After success the selectors still move the glow; only the moves are disarmed.
  bool keepsSelecting = false;
  Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
