/*
 * Checks the ranges, the odds, the seeding and the placeholder rule of the random orders, with
 * fixed seeds so that the draws repeat.
 */
#include "nature/random_number.hpp"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace vestry::nature {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(RandomNumber, GivesEachIntegerOfTheRangeOnce) {
  RandomNumber random(1);
  EXPECT_THAT(random.generateRandom(-1, 4), UnorderedElementsAre(-1, 0, 1, 2, 3, 4));
  EXPECT_THAT(random.generateRandom(1, 1), ElementsAre(1));
  // A range whose end lies below its start is empty, not an error.
  EXPECT_THAT(random.generateRandom(5, 4), IsEmpty());
}

// The odds of rounding an even spread from 1 to 3: the ends each get 0.5 of a width of 2, the
// middle gets 1. With 20,000 draws the tolerance is over five standard errors.
TEST(RandomNumber, DrawsTheEndsHalfAsOftenAsTheMiddle) {
  constexpr int draws = 20'000;
  RandomNumber random(1);
  std::map<int, double> share;
  for (int i = 0; i < draws; ++i) share[random.generateRandom(1, 3).front()] += 1.0 / draws;
  EXPECT_NEAR(share[1], 0.25, 0.02);
  EXPECT_NEAR(share[2], 0.50, 0.02);
  EXPECT_NEAR(share[3], 0.25, 0.02);
}

TEST(RandomNumber, TheSeedDecidesTheOrder) {
  EXPECT_EQ(RandomNumber(7).generateRandom(1, 20), RandomNumber(7).generateRandom(1, 20));
  EXPECT_NE(RandomNumber(7).generateRandom(1, 20), RandomNumber(8).generateRandom(1, 20));
}

// A 0 is dropped at the front but kept between 4 and 6.
TEST(RandomNumber, LeavesOutOnlyALeadingPlaceholder) {
  RandomNumber random(1);
  EXPECT_THAT(random.randomize<std::string>({"", "a", "b"}), UnorderedElementsAre("a", "b"));
  EXPECT_THAT(random.randomize<int>({0, 1, 2}), UnorderedElementsAre(1, 2));
  EXPECT_THAT(random.randomize<int>({4, 0, 6}), UnorderedElementsAre(4, 0, 6));
  EXPECT_THAT(random.randomize<int>({}), IsEmpty());
}

}  // namespace
}  // namespace vestry::nature
