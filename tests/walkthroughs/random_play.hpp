#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vestry::tests {

/// Hunts for dead ends. It follows the walkthrough to a random gesture, even one in the middle of a
/// step, and then taps, drags, selects, pages and backs out at random, with pauses short enough to
/// land inside animations and success delays. After a few such rounds the walkthrough must escape.
class RandomPlay {
 public:
  explicit RandomPlay(int level);

  /// Nothing if the level was finished, else what went wrong, with a script that repeats it.
  std::optional<std::string> trouble(std::uint64_t seed) const;

 private:
  int level_;
  int gestures_ = 0;  ///< In the undisturbed walkthrough.
};

}  // namespace vestry::tests
