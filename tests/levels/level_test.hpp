#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {

/// A player who has just started level `number`.
template <int number>
struct LevelTest : testing::Test {
  Player me{{}};

  LevelTest() { me.startLevel(number); }
};

/// A use that animates its target, to its last frame or to another view.
struct Animation {
  const char* flag;
  Act use;
  std::string clip;  ///< Empty where the end is a view.
  std::string end;   ///< The last frame, or the view.
  Duration takes;
};

inline void PrintTo(const Animation& animation, std::ostream* out) { *out << animation.flag; }

/// Plays up to the animation's step, makes the use, and checks that the end comes at its time.
inline void expectItTakesItsTime(Player& me, const Animation& animation) {
  constexpr Duration margin = 20ms;
  const auto ended = [&] {
    return animation.clip.empty()
               ? me.level().view() == animation.end
               : std::to_string(me.clip(animation.clip).frame()) == animation.end;
  };
  playUpTo(me, animation.flag);
  animation.use(me);
  me.wait(animation.takes - margin);
  EXPECT_FALSE(ended());
  me.wait(2 * margin);
  EXPECT_TRUE(ended());
}

}  // namespace vestry::tests
