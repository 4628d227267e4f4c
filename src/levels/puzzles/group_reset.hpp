#pragma once

#include <optional>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Tiles in groups. A group is finished when all its tiles show its target frame, and is then
/// locked; a tap in one group throws every other group that is started and not finished back to
/// frame 1. The board is solved when every group is finished.
struct GroupReset {
  struct Group {
    int tiles = 0;
    int target = 0;  ///< The frame that each of its tiles must show.
  };

  Numbered tiles{"r"};
  std::vector<Group> groups;  ///< Consecutive runs of tiles, from tile 1.
  /// Where a tap on a tile's last frame leads. Without it a tile on its last frame is lit for
  /// good, and takes no more taps until its group is thrown back.
  std::optional<int> wrapsTo{};
  /// Shown as their group finishes: the first `marksPerGroup` for the first group, and so on.
  Numbered marks{"hit"};
  int marksPerGroup = 0;
  Duration armingDelay{};
  /// Before a thrown-back group shows it. It counts as thrown back at once.
  Duration resetDelay{};
  Condition gate{};  ///< Without it when it is armed, the board takes no taps at all.
  Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
