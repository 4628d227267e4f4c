/*
 * Runs two checks on each level that is built: the scripted walkthrough must reach the closing
 * screen, and seeded random play must report no trouble.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "levels/catalogue.hpp"
#include "walkthroughs/random_play.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

// Levels not yet built are left out here and so get no tests.
std::vector<int> builtLevels() {
  std::vector<int> numbers;
  for (int number = 1; number <= levels::levelCount; ++number) {
    if (levels::isBuilt(number)) numbers.push_back(number);
  }
  return numbers;
}

using EveryLevel = testing::TestWithParam<int>;

TEST_P(EveryLevel, WalkthroughEscapes) {
  Player me{{}};
  me.startLevel(GetParam());
  playToTheEnd(me);
  EXPECT_EQ(me.game().screen(), GetParam() == levels::levelCount ? "scorepage" : "escapepage");
}

TEST_P(EveryLevel, RandomPlayFindsNoDeadEnd) {
  const char* asked = std::getenv("VESTRY_SEEDS");
  // VESTRY_SEEDS replaces the default of 300; text that is not a number makes `stoul` throw.
  const std::uint64_t seeds = asked != nullptr ? std::stoul(asked) : 300;
  const RandomPlay play{GetParam()};
  for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
    if (const auto trouble = play.trouble(seed)) FAIL() << *trouble;
  }
}

INSTANTIATE_TEST_SUITE_P(Built, EveryLevel, testing::ValuesIn(builtLevels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vestry::tests
