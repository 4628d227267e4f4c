/*
 * Lets a test act on a stage by clip paths from the root; the stage must outlive the hand.
 */
#pragma once

#include "stage/stage.hpp"

namespace vestry::tests {

/// Time and taps for a stage that has no headless host around it.
class Hand {
 public:
  explicit Hand(stage::Stage& stage) : stage_(stage) {}

  const stage::Clip& clip(std::string_view path) const { return stage_.root()[path]; }
  std::string text(std::string_view path) const { return clip(path).field().value().text; }
  bool canTap(std::string_view path) const { return stage_.pointOn(clip(path)).has_value(); }

  // Throws if no point of the clip can be pressed, so a covered button cannot pass as a tap
  // without effect.
  void tap(std::string_view path) {
    const auto point = stage_.pointOn(clip(path));
    if (!point) throw std::runtime_error("out of reach: " + std::string(path));
    stage_.pointer().down(*point);
    stage_.pointer().up(*point);
  }

  // Goes in whole frames of 10 ms, so 25 ms become 30.
  void wait(stage::Duration time) {
    constexpr std::chrono::milliseconds frame{10};
    for (; time > stage::Duration::zero(); time -= frame) stage_.advance(frame);
  }

 private:
  stage::Stage& stage_;
};

}  // namespace vestry::tests
