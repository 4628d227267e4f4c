/*
 * Drives level 11 through a simulated player and checks flags, views, held items and clip frames
 * after each stretch of play. Most tests let playUpTo stop just before a named walkthrough step
 * and then act by hand, often inside the short delay between solving a puzzle and its opening. The
 * routes at the top lead to the close-ups of the puzzles, and mazeCorners with traceInJumps
 * supplies the finger's path for the maze. Parameterised fixtures run one course of actions over
 * several clues, locks or panels.
 */
#include "levels/level11/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level11::Item;
using Level11 = LevelTest<11>;

constexpr std::string_view remote = "panel5_mc.remotes";
// A route lists the hotspots pressed from the room inwards; its last entry is the one that opens
// the puzzle itself, which the lock tests use through back().
const Route maze{"hit2", "hita1"};
const Route bagDials{"hit7", "hita2"};
const Route frameDials{"hit9", "hita5"};
const Route shutter{"hit10", "hita4"};

/// The corners of the route engraved on the glass, from A1, ending on `last`, as stage points.
std::vector<Point> mazeCorners(Player& me, std::pair<char, int> last = {'G', 2}) {
  // The centre of A1 in puzzled2's own coordinates, 90 units to a square: G2 is 25.55 + 540 =
  // 565.55 across and 24.25 + 90 = 114.25 down.
  constexpr Point a1{25.55, 24.25};
  constexpr double side = 90;
  std::vector<Point> through;
  for (const auto& [column, row] : std::vector<std::pair<char, int>>{
           {'A', 4}, {'C', 4}, {'C', 2}, {'E', 2}, {'E', 6}, {'H', 6}, {'H', 2}, last}) {
    const Point local = a1 + Point{side * (column - 'A'), side * (row - 1)};
    through.push_back(me.clip("puzzled2").toStage().map(local));
  }
  return through;
}

/// A finger that jumps: one reading at each corner, with nothing in between.
void traceInJumps(Player& me, const std::vector<Point>& corners) {
  // The ball is addressed by its full path from the stage, unlike the short names given to clip().
  const Point start = me.reach("cont_mc.level11.puzzled2.blueball");
  me.down(start);
  for (const Point corner : corners) {
    // About one frame at 60 a second, so the corners arrive as separate readings.
    me.wait(16ms);
    me.move(corner);
  }
  // Lets go exactly on the last corner, since where the finger is lifted decides the outcome. The
  // list must not be empty.
  me.up(corners.back());
}

// ---- The room

TEST_F(Level11, WhatLiesBesideAnotherCloseUpIsOnlyAPictureUntilTakenInItsOwn) {
  // In the room the three things are drawn, yet none of them takes a press.
  for (const std::string pickUp : {"object1", "object2", "object3"}) {
    EXPECT_TRUE(me.sees(pickUp)) << pickUp;
    EXPECT_FALSE(me.canPress(pickUp)) << pickUp;
  }
  me.visit({"hit2"});
  EXPECT_FALSE(me.canPress("object2"));
  // object2 can be taken only from this view; afterwards its picture has to vanish from the
  // neighbouring close-up and the room as well.
  me.visit({"hit3"});
  me.press("object2");
  me.visit({"hit2"});
  EXPECT_FALSE(me.sees("object2"));
  me.visit({});
  EXPECT_FALSE(me.sees("object2"));
}

// ---- The maze

TEST_F(Level11, TheMazeTakesAFingerThatJumpsFromCornerToCornerAndOpensTheDrawer) {
  playUpTo(me, "openclue");
  me.visit(maze);
  traceInJumps(me, mazeCorners(me));
  // The drawer opens 300 ms after the release, not at once.
  me.wait(300ms);
  EXPECT_TRUE(me.flag("openclue"));
  EXPECT_EQ(me.level().view(), "s4");
  EXPECT_FALSE(me.holds(Item::Glass));
  EXPECT_FALSE(me.sees("hita1"));
  EXPECT_EQ(me.clip("draws.draws2").frame(), 2);
  EXPECT_EQ(me.clip("draws.draws2.ballclues").frame(), 2);
}

struct WrongTrace {
  std::string what;
  std::vector<std::pair<char, int>> corners;
};

class WrongTraces : public Level11, public testing::WithParamInterface<WrongTrace> {};

// A reading at C2 followed by one at E4 passes through (295.55, 204.25), the centre of D3, though
// neither reading lies there. Only a check of the straight line between readings can reject it.
TEST_P(WrongTraces, SendTheBallHome) {
  playUpTo(me, "openclue");
  me.visit(maze);
  constexpr Point a1{25.55, 24.25};
  std::vector<Point> through;
  for (const auto& [column, row] : GetParam().corners) {
    through.push_back(
        me.clip("puzzled2").toStage().map(a1 + Point{90.0 * (column - 'A'), 90.0 * (row - 1)}));
  }
  traceInJumps(me, through);
  // Leaves the ball time to get home before its position is compared with A1's.
  me.wait(2s);
  EXPECT_FALSE(me.flag("openclue"));
  EXPECT_EQ(me.clip("puzzled2.blueball").position(), (Point{25.55, 24.25}));
}

INSTANTIATE_TEST_SUITE_P(
    Level11, WrongTraces,
    testing::Values(
        // The whole route, but one jump from C2 to E4 and back up to E2, with D3's pot between.
        WrongTrace{"through_a_pot_in_one_jump",
                   {{'A', 4},
                    {'C', 4},
                    {'C', 2},
                    {'E', 4},
                    {'E', 2},
                    {'E', 6},
                    {'H', 6},
                    {'H', 2},
                    {'G', 2}}},
        WrongTrace{"let_go_short_of_the_ring",
                   {{'A', 4}, {'C', 4}, {'C', 2}, {'E', 2}, {'E', 6}, {'H', 6}, {'H', 2}}}),
    [](const testing::TestParamInfo<WrongTrace>& trace) { return trace.param.what; });

TEST_F(Level11, TheMazeCanBeTracedButNotSolvedBeforeTheEngravingIsSeen) {
  // Stops at an earlier step than the solving tests do, when the engraving has not been looked at,
  // so the same correct trace must leave the flag unset.
  playUpTo(me, "ph2");
  me.visit(maze);
  traceInJumps(me, mazeCorners(me));
  // Covers the 300 ms an opening would take and the two seconds the other tests allow for the
  // ball's return.
  me.wait(2300ms);
  EXPECT_FALSE(me.flag("openclue"));
  EXPECT_EQ(me.level().view(), "s5");
}

// ---- Items consumed while their panel opens

struct Solving {
  std::string what;
  // Serves twice: as the step to play up to and as the flag that must be set after the solving.
  std::string solved;
  Item clue;
  // Must return before the lock's 300 ms are over, because the clue is selected straight
  // afterwards.
  Act solve;
};

class SolvingWhileTheClueOpens : public Level11, public testing::WithParamInterface<Solving> {};

TEST_P(SolvingWhileTheClueOpens, UsesTheClueUpAndItsCloserDoesNotBringItBack) {
  const Solving& solving = GetParam();
  playUpTo(me, solving.solved);
  solving.solve(me);
  // The puzzle is solved but not yet open, so the clue can still be selected and its panel is up
  // when the item is used up.
  me.select(solving.clue);
  me.wait(300ms);
  // Fatal, because the checks that follow mean nothing if the puzzle did not open.
  ASSERT_TRUE(me.flag(solving.solved));
  EXPECT_FALSE(me.holds(solving.clue));
  // Using the item up does not shut its panel: the clue is no longer held but is still being
  // inspected.
  EXPECT_EQ(me.level().panels().inspected(), std::optional<levels::ItemId>{solving.clue});

  me.closePanel();
  me.wait(500ms);
  // Shutting the panel would normally put the icon back, which must not happen for an item that is
  // gone.
  EXPECT_FALSE(me.sees("inventory.obj" + std::to_string(static_cast<int>(solving.clue))));
  EXPECT_FALSE(me.level().panels().inspected());
}

INSTANTIATE_TEST_SUITE_P(Level11, SolvingWhileTheClueOpens,
                         testing::Values(Solving{"glass", "openclue", Item::Glass,
                                                 [](Player& me) {
                                                   me.visit(maze);
                                                   traceInJumps(me, mazeCorners(me));
                                                 }},
                                         Solving{"water_bottle", "opennumber", Item::WaterBottle,
                                                 [](Player& me) {
                                                   me.visit(bagDials);
                                                   me.setDials("puzzled1.z", {6, 4, 2});
                                                 }},
                                         Solving{"t_shirt", "openshape", Item::TShirt,
                                                 [](Player& me) {
                                                   me.visit(frameDials);
                                                   me.setDials("puzzled3.z", {3, 3, 3, 3});
                                                 }}),
                         [](const testing::TestParamInfo<Solving>& solving) {
                           return solving.param.what;
                         });

// ---- The dial locks

struct Lock {
  std::string what;
  std::string gateFlag;  ///< The walkthrough's step that opens the gate.
  Route route;
  // The common start of the dials' names; the dial's number is appended, as in puzzled1.z1.
  std::string dials;
  // One value for each dial, in order, so the bag's {6, 4, 2} sets three dials.
  std::vector<int> code;
  std::string solved;
  std::string after;  ///< The view it opens.
};

class Locks : public Level11, public testing::WithParamInterface<Lock> {};

TEST_P(Locks, OpenOnlyOnceTheirGateHoldsAndNotIfLeftInTheLastMoment) {
  const Lock& lock = GetParam();
  playUpTo(me, lock.gateFlag);
  me.visit(lock.route);
  EXPECT_FALSE(me.canPress(lock.dials + "1"));  // Not yet armed.
  // Enters the correct code before the gate holds, so nothing but the gate can keep the lock shut.
  me.setDials(lock.dials, lock.code);
  me.wait(400ms);
  EXPECT_FALSE(me.flag(lock.solved));

  // Plays on in the same game to where the gate holds, so the earlier attempt must not have spoilt
  // anything.
  playUpTo(me, lock.solved);
  me.visit(lock.route);
  me.setDials(lock.dials, lock.code);
  me.press("backbtn");  // Within the 300 ms: the lock is found shut again.
  me.wait(300ms);
  EXPECT_FALSE(me.flag(lock.solved));

  me.visit(lock.route);
  // Leaving put the dials back to frame 1, so the code has to be entered afresh.
  EXPECT_EQ(me.clip(lock.dials + "1").frame(), 1);
  me.setDials(lock.dials, lock.code);
  me.wait(300ms);
  EXPECT_TRUE(me.flag(lock.solved));
  EXPECT_EQ(me.level().view(), lock.after);
  // Once open, the lock's own hotspot is gone and the puzzle cannot be entered again.
  EXPECT_FALSE(me.sees(lock.route.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Level11, Locks,
    testing::Values(
        Lock{"bag", "use5", bagDials, "puzzled1.z", {6, 4, 2}, "opennumber", "s16"},
        Lock{"photo_frame", "n8", frameDials, "puzzled3.z", {3, 3, 3, 3}, "openshape", "s19"}),
    [](const testing::TestParamInfo<Lock>& lock) { return lock.param.what; });

// ---- The tile board

TEST_F(Level11, TheTileBoardIsHiddenAndTakesNoPressUntilTheKeyHasTurned) {
  playUpTo(me, "use7");
  me.visit(shutter);
  // Before the key has turned, the board is neither drawn nor pressable, and its small picture in
  // the outer close-up is hidden too.
  EXPECT_FALSE(me.sees("puzzledswap"));
  EXPECT_FALSE(me.canPress("puzzledswap.s1"));
  me.visit({"hit10"});
  EXPECT_FALSE(me.sees("tilepicture"));

  useAt(shutter, Item::BrassKey, "hitobj6")(me);
  EXPECT_EQ(me.clip("escapeway.door1").frame(), 2);
  // The advert has to be closed before the board is tried.
  me.closeAdvert();
  EXPECT_TRUE(me.canPress("puzzledswap.s1"));
  me.visit({"hit10"});
  EXPECT_TRUE(me.sees("tilepicture"));
  me.visit({});
  EXPECT_EQ(me.clip("escapeway").frame(), 2);

  me.visit(shutter);
  EXPECT_FALSE(me.sees("hitobj6"));
  me.sortTiles("puzzledswap.s", {1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(me.flag("openswap"));
  EXPECT_EQ(me.level().view(), "s21");
  EXPECT_FALSE(me.sees("hita4"));
  EXPECT_FALSE(me.sees("tilepicture"));
  // The door goes from frame 2, key turned, to 3, board solved; the escapeway clip in the room
  // follows with the same numbers.
  EXPECT_EQ(me.clip("escapeway.door1").frame(), 3);
  me.visit({});
  EXPECT_EQ(me.clip("escapeway").frame(), 3);
}

TEST_F(Level11, TheTilePictureShowsEachSliceOnce) {
  playUpTo(me, "openswap");
  me.visit({"hit10"});
  std::vector<int> frames;
  for (int tile = 1; tile <= 7; ++tile) {
    frames.push_back(me.clip("tilepicture.s" + std::to_string(tile)).frame());
  }
  // Sorting drops the arrangement, so the test asks only that no slice is repeated or left out.
  std::sort(frames.begin(), frames.end());
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// ---- Animations that keep the player in a view

TEST_F(Level11, TheRemoteTakesTheBatteriesInEitherOrderAndKeepsItsFrameInItsPanel) {
  playUpTo(me, "n13");
  pressIn(Item::AlarmClock, {"panel4_mc.clock.object13"})(me);
  pressIn(Item::EmptyRemote,
          {std::string(remote) + ".remote1", std::string(remote) + ".remote2"})(me);
  // The second battery goes in first, the reverse of their numbering, and through the same hitobj1
  // that later takes the other one.
  useIn(Item::EmptyRemote, Item::SecondBattery, std::string(remote) + ".hitobj1")(me);
  EXPECT_EQ(me.clip(remote).frame(), 4);
  // With one battery in, frame 4, the next part does not respond yet.
  EXPECT_FALSE(me.canPress(std::string(remote) + ".remote3"));

  // Shuts the half-filled remote away and changes the view, so the frame has to survive in the
  // item and not just in the open panel.
  me.closePanel();
  me.visit({"hit1"});
  EXPECT_EQ(me.clip("inventory.obj2").frame(), 4);
  useIn(Item::EmptyRemote, Item::FirstBattery, std::string(remote) + ".hitobj1")(me);
  EXPECT_EQ(me.clip(remote).frame(), 5);
  EXPECT_FALSE(me.holds(Item::FirstBattery));
  EXPECT_FALSE(me.holds(Item::SecondBattery));
  me.press(std::string(remote) + ".remote3");
  EXPECT_EQ(me.clip("inventory.obj2").frame(), 6);
  me.press(std::string(remote) + ".object14");
  me.closePanel();
  me.wait(500ms);
  // Taking object14 trades the empty remote for the finished one; this is checked after the panel
  // has shut.
  EXPECT_FALSE(me.holds(Item::EmptyRemote));
  EXPECT_TRUE(me.holds(Item::Remote));
}

TEST_F(Level11, TheClockStaysUntilBothBatteriesAreOutAndItsIconDropsTheOneTaken) {
  playUpTo(me, "n12");
  pressIn(Item::AlarmClock, {"panel4_mc.clock.object12"})(me);
  me.closePanel();
  me.wait(500ms);
  // One battery is still inside, so shutting the panel must not remove the clock. Its icon hides
  // only object12, the battery taken.
  EXPECT_TRUE(me.holds(Item::AlarmClock));
  EXPECT_EQ(me.clip("inventory.obj11").frame(), 2);
  EXPECT_FALSE(me.clip("inventory.obj11.object12").visible());
  EXPECT_TRUE(me.clip("inventory.obj11.object13").visible());

  pressIn(Item::AlarmClock, {"panel4_mc.clock.object13"})(me);
  me.closePanel();
  me.wait(500ms);
  EXPECT_FALSE(me.holds(Item::AlarmClock));
}

TEST_F(Level11, TheCdPlayerKeepsThePlayerUntilItsTrayIsOut) {
  playUpTo(me, "use4");
  useAt({"hit4"}, Item::Remote, "hitobj3")(me);
  // The back button stays hidden from the use of the remote until 300 ms after the next press, so
  // the player cannot leave with the tray half out.
  EXPECT_FALSE(me.sees("backbtn"));
  EXPECT_FALSE(me.sees("hitobj3"));
  me.press("cupboard1.cdplayer1.cdplayer.remoteclick");
  EXPECT_FALSE(me.sees("backbtn"));
  me.wait(300ms);
  EXPECT_TRUE(me.canPress("backbtn"));
  me.press("cupboard1.cdplayer1.cdplayer.remoteclick1");
  EXPECT_EQ(me.level().view(), "s10");
  me.press("cupboard1.cdplayer1.cdplayer.object5");
  me.press("backbtn");
  EXPECT_EQ(me.level().view(), "s9");
  EXPECT_EQ(me.clip("cupboard1.cdplayer1.cdplayer").frame(), 4);
  EXPECT_FALSE(me.sees("cupboard1.cdplayer1.cdplayer.object5"));
}

TEST_F(Level11, TheCutKnotLeavesItsCloseUpByItselfForTheWholeBox) {
  playUpTo(me, "use3");
  useAt({"hit5", "hita3"}, Item::Scissors, "hitobj2")(me);
  EXPECT_FALSE(me.canPress("backbtn"));
  // The view is still the close-up after 700 ms and the whole box after 900 ms, without any press
  // by the player.
  me.wait(700ms);
  EXPECT_EQ(me.level().view(), "s12");
  me.wait(200ms);
  EXPECT_EQ(me.level().view(), "s11");
  EXPECT_FALSE(me.sees("hita3"));
  EXPECT_TRUE(me.canPress("cupboard1.nifecup.knifeboxx"));
  me.press("backbtn");
  EXPECT_EQ(me.level().view(), "bg1");
}

TEST_F(Level11, TheIronStaysInHandForAllFiveStrokes) {
  playUpTo(me, "use6");
  useAt({"hit8"}, Item::TravelIron, "hitobj5")(me);
  // The back button is checked before each stroke, so it may return only after the fifth.
  for (int stroke = 1; stroke <= 5; ++stroke) {
    EXPECT_FALSE(me.sees("backbtn"));
    me.press("table.iron" + std::to_string(stroke));
  }
  EXPECT_TRUE(me.canPress("backbtn"));
  me.press("table.object8");
  me.visit({});
  // The table keeps frame 7 in the room and in the close-up, and returning does not hide the back
  // button again.
  EXPECT_EQ(me.clip("table").frame(), 7);
  me.visit({"hit8"});
  EXPECT_EQ(me.clip("table").frame(), 7);
  EXPECT_TRUE(me.canPress("backbtn"));
  EXPECT_FALSE(me.sees("table.object8"));
}

struct CloseLook {
  std::string what;
  std::string upTo;
  Item item;
  std::string content;
  std::vector<std::string> toIt;  ///< The presses that bring it to the frame the panel keeps.
  std::string part;               ///< The press that looks closer.
  // The frame the panel falls back to; the closer look is expected on the frame right after it.
  int kept;
};

class ACloserLook : public Level11, public testing::WithParamInterface<CloseLook> {};

TEST_P(ACloserLook, IsForgottenWhenThePanelShuts) {
  const CloseLook& look = GetParam();
  playUpTo(me, look.upTo);
  // Leaves whatever close-up the walkthrough ended in, so both cases start from the room.
  me.visit({});
  me.inspect(look.item);
  // The walkthrough may already have made these presses, so a part that is no longer there is
  // passed over; the assertion after the loop confirms the frame.
  for (const std::string& part : look.toIt) me.pressIfThere(look.content + "." + part);
  ASSERT_EQ(me.clip(look.content).frame(), look.kept);
  me.press(look.content + "." + look.part);
  EXPECT_EQ(me.clip(look.content).frame(), look.kept + 1);

  me.closePanel();
  me.wait(500ms);
  EXPECT_EQ(me.clip(look.content).frame(), look.kept);
  EXPECT_EQ(me.clip("inventory.obj" + std::to_string(static_cast<int>(look.item))).frame(),
            look.kept);
}

// The glass goes from 4 to 5 and back to 4. The T-shirt needs no press beforehand, and goes from 1
// to 2 and back.
INSTANTIATE_TEST_SUITE_P(
    Level11, ACloserLook,
    testing::Values(
        CloseLook{"route_on_the_glass",
                  "openclue",
                  Item::Glass,
                  "panel2_mc.glasss",
                  {"glass3"},
                  "glass4",
                  4},
        CloseLook{
            "back_of_the_t_shirt", "openshape", Item::TShirt, "panel8_mc.tshirt", {}, "shirt1", 1}),
    [](const testing::TestParamInfo<CloseLook>& look) { return look.param.what; });

TEST_F(Level11, TheSleeveSlitShowsTheLabelAndThePanelComesBackToIt) {
  playUpTo(me, "use5");
  useIn(Item::WaterBottle, Item::Knife, "panel7_mc.waterbottle.hitobj4")(me);
  // The panel cannot be shut while the cut plays; the wait lets it finish before the next press.
  EXPECT_FALSE(me.canPress("panel7_mc.close7"));
  me.wait(900ms);
  me.press("panel7_mc.waterbottle.water1");
  EXPECT_EQ(me.clip("panel7_mc.waterbottle").frame(), 6);
  me.closePanel();
  me.wait(500ms);
  // Frame 6 is only the closer look at the label, so the panel and the icon both return to 5, the
  // slit sleeve.
  EXPECT_EQ(me.clip("panel7_mc.waterbottle").frame(), 5);
  EXPECT_EQ(me.clip("inventory.obj3").frame(), 5);
}

}  // namespace
}  // namespace vestry::tests
