#pragma once

#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Parts to press in the order of their numbers. A press out of turn starts the order again, and
/// is not counted itself, not even when it is the first part's.
struct SequenceLock {
  /// How a part shows that it was pressed.
  enum class Look {
    Pressed,     ///< Every press shows frame 2; after a wrong one only its part stays pressed.
    AllAtRest,   ///< Every press shows frame 2; a wrong one rests every part, its own too.
    GlowCounted  ///< A counted part glows; a wrong press puts every glow out.
  };
  /// When the gate is asked.
  enum class GateTest {
    WhenComplete,  ///< A complete order waits for it, and the next press starts over.
    AtLastPart,    ///< The last part counts only while it holds.
    AtEveryPress   ///< While it is shut, every press is a wrong one.
  };
  /// A clip numbered like the parts that goes along with each, to `frame` or, if 0, to the frame
  /// one above its part's number.
  struct Companion {
    Numbered name;
    int frame = 2;
  };

  Numbered parts{"s"};
  int count = 0;
  int order = 0;  ///< How many parts, from the first, make the order; 0 for all of them.
  Look look = Look::Pressed;
  std::vector<Companion> companions{};
  Condition gate{};
  GateTest gateTest = GateTest::WhenComplete;
  Duration armingDelay{};
  /// Whether the parts go on counting after success; the order, pressed again, solves it again.
  bool staysArmed = false;
  Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
