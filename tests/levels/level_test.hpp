#pragma once

#include <gmock/gmock.h>

#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {

/// A player who has just started level `number`.
template <int number>
struct LevelTest : testing::Test {
  Player me{{}};

  LevelTest() { me.startLevel(number); }
};

}  // namespace vestry::tests
