/*
 * Moves stage time by hand and counts the clock's calls, to show that unpausing neither starts a
 * clock that is not running nor doubles one that is.
 */
#include "shell/level_clock.hpp"

#include <gtest/gtest.h>

#include "stage/stage.hpp"

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;

TEST(LevelClock, RunsOnlyOnceAndOnlyBetweenTheLevelsStartAndEnd) {
  stage::Stage stage;
  int seconds = 0;
  LevelClock clock(stage.root(), [&seconds] { ++seconds; });

  clock.setPaused(true);
  clock.setPaused(false);
  stage.advance(5s);
  EXPECT_EQ(seconds, 0) << "options closed before the level began";

  clock.start();
  clock.setPaused(false);
  clock.setPaused(false);
  // Had the repeated unpausing added a second timer, these three seconds would count as six.
  stage.advance(3s);
  EXPECT_EQ(seconds, 3) << "options closed twice";

  clock.setPaused(true);
  clock.stop();
  clock.setPaused(false);
  stage.advance(5s);
  EXPECT_EQ(seconds, 3) << "options closed after the level was won";
}

}  // namespace
}  // namespace vestry::shell
