/*
 * Plays a puzzle in which a button turns the pieces on a group of places, and checks the order of
 * pieces, the glow on the selected one and which parts still listen. A piece's number is the frame
 * its place shows, so a board is read as a list of frames from place 1 on. The tests enter a
 * configuration, select a piece, press move buttons and compare the whole list. One configuration
 * selects by pressing the places, the other by separate selectors.
 */
#include "levels/puzzles/group_move.hpp"

#include <algorithm>

#include "levels/puzzle_room.hpp"

namespace vestry::tests {
namespace {

using levels::puzzles::GroupMove;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Places count from 1. A piece that is not on the board gives one more than the number of places.
int placeOf(int piece, const std::vector<int>& shown) {
  return static_cast<int>(std::find(shown.begin(), shown.end(), piece) - shown.begin()) + 1;
}

// The board's companions `li` are the places; its tiles `s` the buttons, which have a pressed
// look on frame 2; `but` the reset.
struct GroupMoveTest : PuzzleRoom {
  /// The study cabinet's nine pieces, with the five buttons `s1` to `s5`.
  void enterCabinet() {
    // A turn hands each place the piece of the next place in its group, and the last place gets
    // that of the first. On {6, 7, 8}, pieces 7, 8, 1 become 8, 1, 7.
    enter([](Progress& p) {
      return GroupMove{.places = {"li"},
                       .start = {3, 4, 2, 6, 5, 7, 8, 1, 9},
                       .target = {1, 3, 2, 4, 5, 6, 7, 8, 9},
                       .moves = {{"s1", {{1, 2}}},
                                 {"s2", {{3, 4, 5}}},
                                 {"s3", {{1, 3}, {6, 7, 8}}},
                                 {"s4", {{2, 6, 4}}},
                                 {"s5", {{5, 9, 7}}}},
                       .reset = "but",
                       .pressedLook = true,
                       .success = {.delay = 300ms, .then = levels::then().sets(p.solved).advert()}};
    });
  }

  std::vector<int> places(int count = 9) { return frames("li", count); }
  std::vector<int> glowing(int count = 9) {
    std::vector<int> lit;
    for (int place = 1; place <= count; ++place) {
      if (part("li" + std::to_string(place)).glow()) lit.push_back(place);
    }
    return lit;
  }
};

TEST_F(GroupMoveTest, TheCabinetsFourMovesSolveItWithTheGlowFollowingThePiece) {
  enterCabinet();
  press("li8");  // Piece 1.
  const std::vector<std::pair<std::string, std::vector<int>>> moves{
      {"s3", {3, 4, 2, 6, 5, 8, 1, 7, 9}},
      {"s3", {3, 4, 2, 6, 5, 1, 7, 8, 9}},
      {"s4", {3, 1, 2, 4, 5, 6, 7, 8, 9}}};
  for (const auto& [button, after] : moves) {
    press(button);
    EXPECT_THAT(places(), ElementsAreArray(after)) << button;
    EXPECT_THAT(glowing(), ElementsAre(placeOf(1, after))) << button;
  }
  // The solving move stands outside the loop because it also ends the selection: no place glows
  // and nothing listens any more.
  press("s1");
  EXPECT_THAT(places(), ElementsAre(1, 3, 2, 4, 5, 6, 7, 8, 9));
  EXPECT_THAT(glowing(), ElementsAre());
  EXPECT_FALSE(listens("li1") || listens("s1") || listens("but"));
  // Just short of the 300 ms delay, so that the next 10 ms show the script running on time.
  wait(290ms);
  EXPECT_FALSE(p().solved);
  wait(10ms);
  EXPECT_TRUE(p().solved);
  EXPECT_EQ(shell.adverts, 1);
}

TEST_F(GroupMoveTest, AButtonMovesOnlyTheGroupThatHoldsTheSelectedPiece) {
  enterCabinet();
  press("li8");
  press("s1");  // Places 1 and 2 do not hold piece 1.
  EXPECT_THAT(places(), ElementsAre(3, 4, 2, 6, 5, 7, 8, 1, 9));
  EXPECT_EQ(frame("s1"), 1);

  // Place 3 is in {1, 3}, so pieces 3 and 2 change places while 6, 7 and 8 stay. The glow moves
  // with piece 2 to place 1.
  press("li3");  // Piece 2: of the button's two groups, the one with place 3 turns.
  press("s3");
  EXPECT_THAT(places(), ElementsAre(2, 4, 3, 6, 5, 7, 8, 1, 9));
  EXPECT_EQ(frame("s3"), 2);
  EXPECT_THAT(glowing(), ElementsAre(1));
  wait(100ms);
  EXPECT_EQ(frame("s3"), 1);
}

// The reset restores the starting order and drops the selection too, so the move buttons fall
// silent until a place is pressed again.
TEST_F(GroupMoveTest, ButtonsListenOnlyOnceAPieceIsSelectedAndAgainAfterTheReset) {
  enterCabinet();
  EXPECT_TRUE(listens("li1") && listens("but"));
  EXPECT_FALSE(listens("s3"));
  press("li8");
  press("s3");
  press("but");
  EXPECT_THAT(places(), ElementsAre(3, 4, 2, 6, 5, 7, 8, 1, 9));
  EXPECT_THAT(glowing(), ElementsAre());
  EXPECT_FALSE(listens("s3"));
  press("li7");
  EXPECT_TRUE(listens("s3"));
}

TEST_F(GroupMoveTest, EnteringAgainStartsOver) {
  enterCabinet();
  press("li8");
  press("s3");
  reenter();
  EXPECT_THAT(places(), ElementsAre(3, 4, 2, 6, 5, 7, 8, 1, 9));
  EXPECT_FALSE(listens("s3"));
}

/// Six pieces picked by selectors `s1` to `s6`, with four pairs of arrows `s7` to `s10`.
TEST_F(GroupMoveTest, SelectorsPickThePieceThatBelongsOnTheirPlaceAndOutliveSuccess) {
  enter([](Progress& p) {
    return GroupMove{.places = {"li"},
                     .start = {6, 5, 4, 3, 2, 1},
                     .target = {2, 4, 1, 3, 5, 6},
                     .moves = {{"s7", {{5, 6}, {1, 2}, {3, 4}}},
                               {"s8", {{2, 4}, {1, 5}, {3, 6}}},
                               {"s9", {{1, 3}}},
                               {"s10", {{4, 6}, {2, 5}}}},
                     .selectors = {"s"},
                     .keepsSelecting = true,
                     .success = {.atOnce = levels::then().advert(),
                                 .delay = 300ms,
                                 .then = levels::then().sets(p.solved)}};
  });
  press("s9");  // Nothing is selected yet.
  EXPECT_THAT(places(6), ElementsAre(6, 5, 4, 3, 2, 1));

  // A selector picks by the target and not by its own number: `s2` takes piece 4, the target's
  // second. In the second row that piece is on place 1, so `s7` turns {1, 2} and 4, 5 becomes 5,
  // 4.
  const std::vector<std::pair<std::vector<std::string>, std::vector<int>>> presses{
      {{"s6", "s9"}, {4, 5, 6, 3, 2, 1}},
      {{"s2", "s7"}, {5, 4, 6, 3, 2, 1}},
      {{"s5", "s8"}, {2, 4, 6, 3, 5, 1}},
      {{"s6", "s8"}, {2, 4, 1, 3, 5, 6}}};
  for (const auto& [buttons, after] : presses) {
    for (const std::string& button : buttons) press(button);
    EXPECT_THAT(places(6), ElementsAreArray(after));
  }
  // The advert belongs to the script that runs at once, so it is counted before any time passes,
  // while the flag waits for the delay.
  EXPECT_EQ(shell.adverts, 1);
  wait(300ms);
  EXPECT_TRUE(p().solved);

  press("s1");  // Piece 2, on place 1.
  EXPECT_THAT(glowing(6), ElementsAre(1));
  // Selecting still works after success but moving does not: {1, 2} holds the selected piece, and
  // a turn would have put 4 before 2.
  press("s7");
  EXPECT_THAT(places(6), ElementsAre(2, 4, 1, 3, 5, 6));
}

}  // namespace
}  // namespace vestry::tests
