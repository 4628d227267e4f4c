#pragma once

#include <string>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Digit keys that write on a display, up to a limit, and a clear key. After every digit the whole
/// display is compared with the code, so a wrong first digit fails the entry until it is cleared.
struct DigitKeypad {
  /// A key's digit is its number: `keys(0)` enters 0.
  Numbered keys{"q"};
  int lowestDigit = 0;
  std::string clearKey;
  std::string display;
  int limit = 0;
  std::string code;
  Condition gate{};  ///< Until it holds, the code opens nothing, and is not remembered.
  /// Whether the first digit of an entry replaces the text the display was drawn with.
  bool firstDigitEmpties = false;
  /// Whether keys play a press from their frame 2 on; they come to rest on frame 1.
  bool keysPlay = false;
  Duration armingDelay{};
  Success success;

  void arm(const Cue& cue) const;
};

}  // namespace vestry::levels::puzzles
