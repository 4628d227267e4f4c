/*
 * Plays a SequenceLock on the bare puzzle room and judges it by what a player would see: the
 * frames of the tiles, which are 1 at rest and 2 when pressed, their glow and companions, the
 * solved flag and the adverts. A table runs press orders through one lock of four buttons, and the
 * single tests change its settings. Each test enters the room first, lets the arming delay pass if
 * there is one, and only then presses. The gate is a flag of the room's progress, so a test can
 * open it between presses.
 */
#include "levels/puzzles/sequence_lock.hpp"

#include "levels/puzzle_room.hpp"

namespace vestry::tests {
namespace {

using levels::puzzles::SequenceLock;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Look = SequenceLock::Look;
using GateTest = SequenceLock::GateTest;

struct SequenceLockTest : PuzzleRoom {
  /// Four buttons with a gate, as in the bag of level 4.
  void enterFourButtons(bool gateOpen) {
    enter([gateOpen](Progress& p) {
      p.gate.set(gateOpen);
      return SequenceLock{.count = 4,
                          .gate = p.gate,
                          .armingDelay = 100ms,
                          .success = {.atOnce = levels::then().sets(p.solved).advert()}};
    });
    // Exactly the arming delay; without it the first presses would fall on a lock that does not
    // take them yet.
    wait(100ms);
  }
};

// One row: the tiles to press in order, the state of the gate before the lock is built, and the
// outcome. The looks are the frames of s1 to s4 after the last press.
struct Presses {
  std::vector<int> buttons;
  bool gateOpen;
  bool solves;
  std::vector<int> looks;
};

class FourButtons : public SequenceLockTest, public testing::WithParamInterface<Presses> {};

TEST_P(FourButtons, CountOnlyPressesInTurnAndOpenWithTheGate) {
  enterFourButtons(GetParam().gateOpen);
  press("s", GetParam().buttons);
  EXPECT_EQ(p().solved, GetParam().solves);
  EXPECT_EQ(shell.adverts, GetParam().solves ? 1 : 0);
  EXPECT_THAT(frames("s", 4), ElementsAreArray(GetParam().looks));
  // A solved lock stops listening, while one completed behind a closed gate still takes presses.
  EXPECT_EQ(listens("s1"), !GetParam().solves);
}

// A wrong press puts the others to rest but stays pressed itself. In the second row the repeated 1
// clears the count, so 2, 3 and 4 are each wrong in turn and only s4 ends on frame 2.
INSTANTIATE_TEST_SUITE_P(
    Level4, FourButtons,
    testing::Values(Presses{{1, 2, 3, 4}, true, true, {2, 2, 2, 2}},
                    // A second press of the first button starts over, uncounted; a third counts.
                    Presses{{1, 1, 2, 3, 4}, true, false, {1, 1, 1, 2}},
                    Presses{{1, 1, 1, 2, 3, 4}, true, true, {2, 2, 2, 2}},
                    // The first button puts back to rest what a wrong press left pressed.
                    Presses{{2}, true, false, {1, 2, 1, 1}},
                    Presses{{2, 1}, true, false, {2, 1, 1, 1}},
                    Presses{{1, 3}, true, false, {1, 1, 2, 1}},
                    // Without the gate a complete order only stays pressed.
                    Presses{{1, 2, 3, 4}, false, false, {2, 2, 2, 2}}));

TEST_F(SequenceLockTest, AnOrderCompletedBeforeTheGateMustBePressedAgainInFull) {
  enterFourButtons(false);
  press("s", {1, 2, 3, 4});
  p().gate.set();
  // The lock still stands at its completed order, so this 1 only starts over, uncounted, and 2, 3
  // and 4 are wrong. The next round's 1 puts s4 back to rest and counts.
  press("s", {1, 2, 3, 4});
  EXPECT_FALSE(p().solved);
  EXPECT_THAT(frames("s", 4), ElementsAre(1, 1, 1, 2));
  press("s", {1, 2, 3, 4});
  EXPECT_TRUE(p().solved);
}

TEST_F(SequenceLockTest, TakesNoPressBeforeItIsArmedNorAfterItsViewIsEnteredAgain) {
  enter([](Progress& p) {
    p.gate.set();
    return SequenceLock{.count = 4,
                        .gate = p.gate,
                        .armingDelay = 100ms,
                        .success = {.atOnce = levels::then().sets(p.solved)}};
  });
  wait(90ms);
  press("s1");
  EXPECT_EQ(frame("s1"), 1);
  wait(10ms);
  press("s", {1, 2, 3});
  reenter();
  // The whole delay passes again, so a lock still waiting to be armed cannot be what holds off s4.
  // Had the three presses from before outlived the board, s4 would complete the order.
  wait(100ms);
  EXPECT_THAT(frames("s", 4), ElementsAre(1, 1, 1, 1));
  press("s4");
  EXPECT_FALSE(p().solved);
}

// With this look the wrong button goes back to rest too, unlike in the table above. A companion
// shows its part's number plus one, so li1 goes to frame 2 and li2 to frame 3, and frame 1 is
// rest.
TEST_F(SequenceLockTest, SwitchesWithLampsAllRestAtAWrongPress) {
  enter([](Progress& p) {
    return SequenceLock{.count = 8,
                        .look = Look::AllAtRest,
                        .companions = {{.name = {"li"}, .frame = 0}},
                        .success = {.atOnce = levels::then().sets(p.solved)}};
  });
  press("s", {1, 2});
  EXPECT_THAT(frames("li", 3), ElementsAre(2, 3, 1));
  press("s4");
  EXPECT_THAT(frames("s", 4), ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(frames("li", 4), ElementsAre(1, 1, 1, 1));
  press("s", {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_TRUE(p().solved);
  EXPECT_FALSE(listens("s1"));
}

// With the gate shut, the fifth press counts as wrong: s1 to s4 go to rest and s5 stays pressed.
// As the count is then back at the start, the next 1 counts at once, with no uncounted press
// before it.
TEST_F(SequenceLockTest, AGateAskedAtTheLastPartTurnsThatPressIntoAWrongOne) {
  enter([](Progress& p) {
    return SequenceLock{.count = 5,
                        .gate = p.gate,
                        .gateTest = GateTest::AtLastPart,
                        .success = {.atOnce = levels::then().sets(p.solved)}};
  });
  press("s", {1, 2, 3, 4, 5});
  EXPECT_THAT(frames("s", 5), ElementsAre(1, 1, 1, 1, 2));
  p().gate.set();
  press("s", {1, 2, 3, 4, 5});
  EXPECT_TRUE(p().solved);
}

TEST_F(SequenceLockTest, CellsThatStayArmedGlowOnAndCanBeSolvedAgain) {
  enter([](Progress& p) {
    return SequenceLock{.count = 6,
                        .order = 3,
                        .look = Look::GlowCounted,
                        .gate = p.gate,
                        .gateTest = GateTest::AtEveryPress,
                        .staysArmed = true,
                        .success = {.atOnce = levels::then().advert()}};
  });
  press("s1");
  EXPECT_FALSE(part("s1").glow());
  p().gate.set();
  // Three cells in turn complete the order, so the advert comes at s3. Pressing s4 adds its glow
  // but no second advert, and the tiles stay on frame 1 because this look works by glow alone.
  press("s", {1, 2, 3, 4});
  EXPECT_EQ(shell.adverts, 1);
  EXPECT_TRUE(part("s1").glow() && part("s4").glow());
  EXPECT_THAT(frames("s", 4), ElementsAre(1, 1, 1, 1));

  // Out of turn after s4, so all that glowed goes dark and the order can be completed a second
  // time.
  press("s6");
  EXPECT_FALSE(part("s1").glow() || part("s4").glow());
  press("s", {1, 2, 3});
  EXPECT_EQ(shell.adverts, 2);
}

}  // namespace
}  // namespace vestry::tests
