#pragma once

#include <string>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::level12 {

/// A drawing that grows while its pen is moved over the paper. A press on the pen takes it, and
/// from then on it follows the pointer, pressed or not, keeping the distance at which it was
/// taken, until the drawing is finished; a new press takes it again. Each move after which it lies
/// over `area` counts one, on a count that all the drawings share, and the count shows the stages.
///
/// A finger neither hovers nor glides: it is lifted, put down elsewhere, and jumps. So the pen
/// moves only while `followsWhen` holds, that is while its panel stands open; moves made while the
/// panel folds or is away neither carry the pen off nor count, and on reopening it goes on.
struct PenDrawing {
  /// While the count runs from `from` to `to`, the drawing shows `frame`.
  struct Stage {
    int from;
    int to;
    int frame;
  };

  std::string pen = "pen";
  std::string area;  ///< From the level.
  Counter& moves;
  std::vector<Stage> stages;  ///< The last finishes it: the pen lets go and the count goes to 0.
  Condition followsWhen{};

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::level12
