#include "levels/puzzles/ball_routing.hpp"

#include <gmock/gmock.h>

namespace vestry::levels::puzzles {
namespace {

constexpr int red = 2;
constexpr int blue = 3;

/// A ball on 5 - 1 - 2 - 3, with goal 3 wanting two red balls and goal 4, off 2, one blue.
///
///   5(blue) - 1(red) - 2(red) - [3 red x2]
///                        |
///                    [4 blue x1]
struct BallBoardTest : testing::Test {
  const BallRouting rules{
      .start = {red, red, BallRouting::empty, BallRouting::empty, blue},
      .grooves = {{1, 2}, {2, 3}, {2, 4}, {1, 5}},
      .goals = {{.node = 3, .kind = red, .quota = 2}, {.node = 4, .kind = blue, .quota = 1}}};
  BallBoard board{rules};

  BallBoard::Press move(int from, int to) {
    board.press(from, true);
    return board.press(to, true);
  }
};

TEST_F(BallBoardTest, WithoutTheGateNoBallIsPickedUp) {
  EXPECT_FALSE(board.press(2, false).held);
  EXPECT_FALSE(board.press(3, false).swap);
  EXPECT_EQ(board.content(2), red);
}

TEST_F(BallBoardTest, ABallMovesOnlyToANeighbourAndAnEmptyNodeIsNotPickedUp) {
  EXPECT_FALSE(board.press(3, true).held);
  EXPECT_EQ(board.press(5, true).held, 5);
  EXPECT_FALSE(board.press(2, true).swap);  // Not a neighbour: the ball is put down.
  EXPECT_EQ(board.press(5, true).held, 5);
  EXPECT_FALSE(board.press(5, true).swap);

  const BallBoard::Press swapped = move(5, 1);
  EXPECT_EQ(swapped.swap, std::pair(5, 1));
  EXPECT_EQ(board.content(1), blue);
  EXPECT_EQ(board.content(5), red);
}

TEST_F(BallBoardTest, AGoalCountsItsKindOnceAndSwallowsIt) {
  const BallBoard::Press counted = move(2, 3);
  EXPECT_EQ(counted.counted, 3);
  EXPECT_EQ(board.content(2), BallRouting::empty);

  // Until it has swallowed the ball, the goal can neither be picked from nor swapped into, and
  // other presses do not count it again.
  EXPECT_FALSE(board.press(3, true).held);
  EXPECT_FALSE(move(1, 2).counted);
  EXPECT_FALSE(move(2, 3).swap);
  EXPECT_EQ(board.counted(3), 1);

  board.swallow(3);
  EXPECT_EQ(board.content(3), BallRouting::empty);
  EXPECT_EQ(move(2, 3).counted, 3);
  EXPECT_EQ(board.counted(3), 2);
}

TEST_F(BallBoardTest, AWrongBallInAGoalStaysThereAndCanBeTakenOut) {
  move(2, 4);
  EXPECT_EQ(board.content(4), red);
  EXPECT_EQ(board.counted(4), 0);
  EXPECT_EQ(move(4, 2).swap, std::pair(4, 2));
  EXPECT_EQ(board.content(2), red);
}

TEST_F(BallBoardTest, TheBoardIsSolvedByThePressThatFillsTheLastQuota) {
  EXPECT_FALSE(move(2, 3).solved);
  board.swallow(3);
  move(1, 2);
  EXPECT_FALSE(move(2, 3).solved);
  board.swallow(3);
  move(5, 1);
  move(1, 2);
  EXPECT_FALSE(board.solved());
  const BallBoard::Press last = move(2, 4);
  EXPECT_EQ(last.counted, 4);
  EXPECT_TRUE(last.solved);
}

TEST(BallRouting, GroovesJoinBothWays) {
  const BallRouting rules{.grooves = {{1, 2}}};
  EXPECT_TRUE(rules.neighbours(2, 1));
  EXPECT_FALSE(rules.neighbours(1, 1));
}

}  // namespace
}  // namespace vestry::levels::puzzles
