/*
 * Fills in the data of the marble board: where the balls start, which holes are joined, and what
 * each pocket must receive. Nodes are numbered from 1, the holes first and the pockets after them,
 * and grooves and goals both use these numbers. The caller adds the gate and the success script.
 */
#include "levels/level13/marble_board.hpp"

namespace vestry::levels::level13 {

puzzles::BallRouting marbleBoardLayout() {
  constexpr int balls = 28;
  constexpr int pockets = 4;
  constexpr int kinds = 4;
  constexpr int red = 2;
  constexpr int yellow = 3;
  constexpr int blue = 4;
  constexpr int green = 5;

  puzzles::BallRouting board;
  // Red, yellow, blue and green in turn: seven of each.
  for (int hole = 0; hole < balls; ++hole) board.start.push_back(red + hole % kinds);
  // The pockets start empty and come after the 28 holes, which makes them nodes 29 to 32.
  board.start.insert(board.start.end(), pockets, puzzles::BallRouting::empty);

  board.grooves = {
      // The ring
      {1, 2},
      {2, 3},
      {3, 4},
      {4, 5},
      {5, 6},
      {6, 28},
      {28, 27},
      {27, 20},
      {20, 19},
      {19, 18},
      {18, 17},
      {17, 16},
      {16, 15},
      {15, 14},
      {14, 13},
      {13, 1},
      // The upper grid, and its pockets
      {6, 7},
      {7, 8},
      {8, 9},
      {10, 11},
      {11, 12},
      {7, 10},
      {8, 11},
      {9, 12},
      {6, 31},
      {10, 31},
      {12, 32},
      // The lower grid, and its pockets
      {20, 21},
      {21, 22},
      {22, 23},
      {24, 25},
      {25, 26},
      {21, 24},
      {22, 25},
      {23, 26},
      {20, 29},
      {24, 29},
      {26, 30},
  };
  // The quotas add up to 10 of the 28 balls, and none exceeds the seven there are of its kind.
  board.goals = {{.node = 31, .kind = blue, .quota = 1},
                 {.node = 32, .kind = green, .quota = 3},
                 {.node = 29, .kind = red, .quota = 4},
                 {.node = 30, .kind = yellow, .quota = 2}};
  return board;
}

}  // namespace vestry::levels::level13
