/*
 * Plays level 2 through a scripted player and checks flags, views, clip frames and held items
 * after each stretch of play. Most tests start with playUpTo, which stops just short of the step
 * it names, so that the test can make that step itself and watch it happen. Routes list the
 * presses that lead from the room to a view, and an empty route is the room. Many checks concern
 * timing: a press sets a success or an animation going, and the test leaves, opens a panel or
 * waits before it ends. A shortened pace gets the next action in before that delay is over.
 */
#include "levels/level2/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level2::Item;
using testing::ElementsAre;
using Level2 = LevelTest<2>;

const Route dresser{"hit6"};
const Route boxBoard{"hit12"};
const Route ballBoard{"hit7", "draw1_mc.round_hit"};

// Leaves the casket and the box on the strip as items 4 and 9, the numbers in the names of the
// clips pressed. The door has to be opened first, since both lie behind it.
void takeCasketAndBox(Player& me) {
  pressAt(dresser, {"classdoor_mc.class_door", "classdoor_mc.stobj4", "classdoor_mc.stobj9"})(me);
}

// Reaches the board through the box's own panel, so the box must already be held. The box is off
// the strip while the board is up, which the room's route to the same board does not bring about.
void jumpToBoxBoard(Player& me) {
  me.inspect(Item::TiledBox);
  me.press("panel6.obj9.box_hit");
}

// Both ends are included: tapTiles(me, 6, 14, 2) presses tiles 6 to 14 twice each, which takes
// each from frame 1 to frame 3.
void tapTiles(Player& me, int first, int last, int times = 1) {
  for (int tile = first; tile <= last; ++tile) me.press("puzzlea1.r" + std::to_string(tile), times);
}

int tileFrame(Player& me, int tile) { return me.clip("puzzlea1.r" + std::to_string(tile)).frame(); }

TEST_F(Level2, TheRosesCountOnlyAfterThePaintingAndOnlyInOneVisit) {
  // The painting at hit1 has not been visited yet, so this press must leave the rose on frame 1.
  me.visit({"hit2", "rose_hit"});
  me.press("rose1.rose_hit1");
  EXPECT_EQ(me.clip("rose1").frame(), 1);

  me.visit({"hit1"});
  me.visit({"hit2", "rose_hit"});
  // Each rose wants its own number of presses: one for rose1, two for rose2 and three for rose3.
  // The two halves of the test take them in different orders, and both count.
  me.press("rose2.rose_hit2", 2);
  me.press("rose1.rose_hit1");
  EXPECT_TRUE(me.flag("a3") && me.flag("a4"));
  // Going back to the room drops a3 and a4, so all three roses have to be done again within one
  // visit.
  me.visit({});
  me.visit({"hit2", "rose_hit"});
  EXPECT_FALSE(me.flag("a3") || me.flag("a4"));

  me.press("rose3.rose_hit3", 3);
  me.press("rose1.rose_hit1");
  me.press("rose2.rose_hit2", 2);
  EXPECT_TRUE(me.flag("a6"));
  EXPECT_EQ(me.level().view(), "z2");
}

TEST_F(Level2, TheParcelCoversTheMatchesAndAloneOpensWithNothingSelected) {
  me.visit({"hit3"});
  EXPECT_FALSE(me.canPress("stobj3"));
  me.press("stobj2");
  me.press("stobj8");
  EXPECT_TRUE(me.canPress("stobj3"));

  // Opening the basket leaves item 2 selected, while opening the parcel leaves no selection at
  // all.
  me.inspect(Item::Basket);
  EXPECT_EQ(me.level().selected(), 2);
  me.inspect(Item::Parcel);
  EXPECT_EQ(me.level().selected(), std::nullopt);
}

TEST_F(Level2, TheBoxBoardIgnoresTapsUntilTheTelevisionIsOn) {
  takeCasketAndBox(me);
  jumpToBoxBoard(me);
  EXPECT_FALSE(me.canPress("puzzlea1.r1"));
  // The tap goes straight to the tile's centre, to show that a touch landing there has no effect,
  // besides the tile not being offered for a press.
  me.tap(me.clip("puzzlea1.r1").bounds().centre());
  EXPECT_EQ(tileFrame(me, 1), 1);
  me.press("back_btn");
  // Leaving by the back button returns the box to the strip but does not reopen the panel that led
  // here.
  EXPECT_THAT(me.level().held(), ElementsAre(4, 9));
  EXPECT_TRUE(me.sees("inventory.obj9"));
  EXPECT_EQ(me.level().panels().inspected(), std::nullopt);
}

TEST_F(Level2, TheBoxBoardLocksFinishedGroupsAndThrowsBackTheOthers) {
  playUpTo(me, "a10");
  jumpToBoxBoard(me);
  // One tap each puts tiles 1 to 5 on frame 2, which finishes their group. Its tiles then take no
  // more presses.
  tapTiles(me, 1, 5);
  EXPECT_TRUE(me.sees("puzzlea1.hit1") && me.sees("puzzlea1.hit2"));
  EXPECT_FALSE(me.sees("puzzlea1.hit3"));
  EXPECT_FALSE(me.canPress("puzzlea1.r1"));

  // Tile 6 is now right at frame 3 and tile 7 is one tap short at frame 2. Tapping tile 15, in the
  // next group, throws both back to frame 1, while tile 1 in the finished group keeps frame 2.
  tapTiles(me, 6, 6, 2);
  tapTiles(me, 7, 7);
  tapTiles(me, 15, 15);
  EXPECT_EQ(tileFrame(me, 6), 1);
  EXPECT_EQ(tileFrame(me, 7), 1);
  EXPECT_EQ(tileFrame(me, 1), 2);

  // A tile goes 1, 2, 3, 4 and then round 2, 3, 4 again.
  std::vector<int> frames;
  // The frame is read before each of the four taps and once more after the loop, which gives five
  // readings.
  for (int tap = 0; tap < 4; ++tap) {
    frames.push_back(tileFrame(me, 16));
    me.press("puzzlea1.r16");
  }
  frames.push_back(tileFrame(me, 16));
  EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4, 2));
}

TEST_F(Level2, TheSolvedBoardBringsBackTheBoxOpenOverTheRoom) {
  playUpTo(me, "a10");
  jumpToBoxBoard(me);
  EXPECT_FALSE(me.sees("inventory.obj9"));
  EXPECT_FALSE(me.canTap("options"));
  // The three groups need one, two and three taps a tile, so the solved board shows frames 2, 3
  // and 4.
  tapTiles(me, 1, 5);
  tapTiles(me, 6, 14, 2);
  tapTiles(me, 15, 19, 3);
  // The last tap does not set the flag at once. The success follows within the next 100 ms, and
  // leaving in that gap cancels it.
  EXPECT_FALSE(me.flag("a10"));
  me.wait(100ms);
  EXPECT_TRUE(me.flag("a10"));
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_EQ(me.level().panels().inspected(), ItemId{Item::TiledBox});
  EXPECT_EQ(me.clip("panel6").position(), (Point{526.8, 313.45}));
  EXPECT_EQ(me.clip("panel6.obj9").frame(), 2);
  // The panel that came back with the box covers the room, so nothing behind it may be pressed.
  EXPECT_FALSE(me.canPress("hit1"));
  // Options stays out of reach after the board is solved until the advert is closed.
  me.closeAdvert();
  EXPECT_TRUE(me.canTap("options"));
  // Taking what lies in the box uses the box up, and it is gone once the panel closes.
  me.press("panel6.obj9.stobj7");
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::TiledBox));
}

TEST_F(Level2, LeavingTheBoardBeforeItOpensGivesTheBoxBackShut) {
  playUpTo(me, "a10");
  jumpToBoxBoard(me);
  tapTiles(me, 1, 5);
  tapTiles(me, 6, 14, 2);
  tapTiles(me, 15, 19, 3);
  me.pace = 20ms;
  me.press("back_btn");
  // A full second is far longer than the delay before the box opens, so a success still pending
  // after the exit would have shown up here.
  me.wait(1s);
  EXPECT_TRUE(me.canTap("options"));
  EXPECT_FALSE(me.flag("a10"));
  EXPECT_TRUE(me.sees("inventory.obj9"));
  me.inspect(Item::TiledBox);
  EXPECT_EQ(me.clip("panel6.obj9").frame(), 1);
}

TEST_F(Level2, ABoardReachedFromTheRoomOpensTheBoxThatIsTakenLater) {
  playUpTo(me, "a8");
  // Takes the casket but leaves the box behind, so the board must be solved with no box in hand.
  pressAt(dresser, {"classdoor_mc.class_door", "classdoor_mc.stobj4"})(me);
  me.visit(boxBoard);
  tapTiles(me, 1, 5);
  tapTiles(me, 6, 14, 2);
  tapTiles(me, 15, 19, 3);
  me.wait(200ms);
  me.closeAdvert();
  EXPECT_TRUE(me.flag("a10"));
  // With no box held there is no panel to bring back, so the player lands in the uncovered room
  // and the way to the board is gone.
  EXPECT_EQ(me.level().panels().inspected(), std::nullopt);
  EXPECT_TRUE(me.canPress("hit6"));
  EXPECT_FALSE(me.sees("hit12"));

  // The dresser door is still open from the earlier visit, so the box can be pressed directly. It
  // comes open already and yields the purse.
  pressAt(dresser, {"classdoor_mc.stobj9"})(me);
  pressIn(Item::TiledBox, {"panel6.obj9.stobj7"})(me);
  EXPECT_TRUE(me.holds(Item::Purse));
}

TEST_F(Level2, TheBoxTakesNoPressOnceItsPanelCloses) {
  takeCasketAndBox(me);
  me.inspect(Item::TiledBox);
  me.press("panel6.close6");
  EXPECT_FALSE(me.canPress("panel6.obj9.box_hit"));
}

struct CutShort {
  // Serves three ends: the step playUpTo stops before, the flag the finished animation sets, and
  // the name of the test instance.
  const char* doneBy;
  Route place;
  Item item;
  // Disappears as soon as the item is used and stays away on return, even though the animation has
  // not finished.
  const char* target;
  const char* offers;  ///< What the end of the animation lets the player press.
};

struct AnAnimationLeftHalfway : LevelTest<2>, testing::WithParamInterface<CutShort> {};

// The strip and its panels stay in reach while the animation runs, and the box leads away.
TEST_P(AnAnimationLeftHalfway, PlaysAgainOnReturn) {
  const CutShort& use = GetParam();
  playUpTo(me, use.doneBy);
  takeCasketAndBox(me);
  me.visit(use.place);
  me.pace = 20ms;
  me.use(use.item, use.target);
  me.select(Item::TiledBox);
  me.wait(200ms);
  me.tap(me.game().stage().pointOn(me.clip("panel6.obj9.box_hit")).value());
  // The remaining steps assume the board is showing, so the test stops here if the box did not
  // lead to it.
  ASSERT_EQ(me.level().view(), "z9");
  me.press("back_btn");
  // The item is spent at the start and the flag is set at the end. Leaving in between therefore
  // has to replay the animation on return, or the player would be stuck without the item.
  EXPECT_FALSE(me.flag(use.doneBy));
  EXPECT_FALSE(me.holds(use.item));

  me.visit(use.place);
  EXPECT_FALSE(me.sees(use.target));
  me.wait(700ms);
  EXPECT_TRUE(me.flag(use.doneBy));
  EXPECT_TRUE(me.canPress(use.offers));
}

// GoogleTest requires instance names that are unique and made of letters and digits, which the
// flags a1 and a2 satisfy.
INSTANTIATE_TEST_SUITE_P(
    Level2, AnAnimationLeftHalfway,
    testing::Values(CutShort{"a1", {"hit4"}, Item::Milk, "cat_hit", "cat_mc.stobj5"},
                    CutShort{"a2", {"hit5"}, Item::Remote, "tv_hit", "back_btn"}),
    [](const testing::TestParamInfo<CutShort>& each) { return std::string(each.param.doneBy); });

TEST_F(Level2, AnAnimationEndsWithoutUncoveringAPanelOpenedMeanwhile) {
  playUpTo(me, "a2");
  me.visit({"hit5"});
  me.use(Item::Remote, "tv_hit");
  EXPECT_FALSE(me.canPress("back_btn"));
  me.select(Item::Parcel);
  me.wait(600ms);
  EXPECT_TRUE(me.flag("a2"));
  // The animation and the panel both cover the view. The end of the first must not lift the cover
  // the second still needs, so back works again only after closePanel.
  EXPECT_TRUE(me.sees("stop_panel"));
  EXPECT_FALSE(me.canPress("back_btn"));
  me.closePanel();
  EXPECT_FALSE(me.sees("stop_panel"));
  EXPECT_TRUE(me.canPress("back_btn"));
}

TEST_F(Level2, AKeyLeftInTheLockAtOnceIsFoundThereOnReturn) {
  playUpTo(me, "b6");
  me.visit({"hit11", "shutter_h"});
  me.use(Item::Key, "key_hit");
  me.press("back_btn");
  // Unlike the cut-short animations above, b6 is set the moment the key goes in. What is left
  // unfinished is c11, which arrives on the next visit without using the key again.
  EXPECT_TRUE(me.flag("b6"));
  EXPECT_FALSE(me.flag("c11"));
  EXPECT_FALSE(me.holds(Item::Key));
  me.visit({"hit11", "shutter_h"});
  EXPECT_FALSE(me.sees("key_hit"));
  me.wait(300ms);
  EXPECT_TRUE(me.flag("c11"));
  EXPECT_TRUE(me.canPress("key_mc.key_hit1"));
}

TEST_F(Level2, TheShelfTakesBooksInOrderAndKeepsAnEndBookWhereItWent) {
  playUpTo(me, "a32");
  me.visit({"hit8"});
  const std::string shelf = "book_store.book_s.";
  // Of these three placings just one counts, setting a18 but not a19 or a20. On return bk5 is off
  // the pile and place book1 is filled, while bk2 has to be placed again before bk3 and bk4, with
  // bk1 last.
  for (const char* book : {"bk2", "bk5", "bk3"}) {
    me.press(shelf + book);
    me.press(shelf + "self");
  }
  EXPECT_TRUE(me.flag("a18"));
  EXPECT_FALSE(me.flag("a19") || me.flag("a20"));

  me.press("back_btn");
  me.visit({"hit8"});
  EXPECT_FALSE(me.sees(shelf + "bk5"));
  EXPECT_TRUE(me.sees(shelf + "bk1"));
  EXPECT_EQ(me.clip(shelf + "book1").pose().alpha, 1);
  EXPECT_EQ(me.clip(shelf + "book2").pose().alpha, 0);

  for (const char* book : {"bk2", "bk3", "bk4", "bk1"}) {
    me.press(shelf + book);
    me.press(shelf + "self");
  }
  EXPECT_TRUE(me.flag("a32"));
  EXPECT_FALSE(me.holds(Item::Parcel));
  me.wait(600ms);
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_TRUE(me.flag("c24"));
}

// Brings each test to the ball board with c20 still to be done. The level is already running when
// this constructor starts, because the base class is built first.
struct BallBoard : Level2 {
  BallBoard() {
    playUpTo(me, "c20");
    me.visit(ballBoard);
  }

  Point cup(int number) {
    return me.clip("puzzlea4.color" + std::to_string(number)).bounds().centre();
  }
  void dropSunInItsCup() {
    // The points given to drag are the path the finger takes, and the ball is released at the last
    // one. The wait lets the drop settle before anything is checked.
    me.drag("puzzlea4.ball1", {cup(1)});
    me.wait(1500ms);
  }
};

TEST_F(BallBoard, ACollisionSendsTheBallHomeAndAWrongDropPutsOutTheLamps) {
  dropSunInItsCup();
  EXPECT_TRUE(me.flag("c17"));
  EXPECT_EQ(me.clip("puzzlea4.arrow1").frame(), 2);

  const Point home = me.clip("puzzlea4.ball1").position();
  const Point wall = me.clip("puzzlea4.hit4").bounds().centre();
  // Hitting the wall sends the ball home without counting as a drop, so c17 and its lamp survive.
  me.drag("puzzlea4.ball1", {wall});
  me.wait(1100ms);
  EXPECT_EQ(me.clip("puzzlea4.ball1").position(), home);
  EXPECT_TRUE(me.flag("c17"));
  EXPECT_EQ(me.clip("puzzlea4.arrow1").frame(), 2);

  // Pressing and releasing the ball where it lies does count as a drop, and a wrong one: c17 is
  // cleared and the lamp goes back to frame 1.
  me.press("puzzlea4.ball1");
  me.wait(1100ms);
  EXPECT_FALSE(me.flag("c17"));
  EXPECT_EQ(me.clip("puzzlea4.arrow1").frame(), 1);
}

TEST_F(BallBoard, ABallCaughtInFlightFollowsOnlyTheFinger) {
  const Point wall = me.clip("puzzlea4.hit4").bounds().centre();
  me.drag("puzzlea4.ball1", {wall});
  // Well inside the flight home, for which the collision test allows 1100 ms.
  me.wait(300ms);
  const Point caught = me.game().stage().pointOn(me.clip("puzzlea4.ball1")).value();
  me.down(caught);
  const Point held = caught + Point{0, 40};
  me.move(held);
  // Long enough for the flight to have ended. If it were still running, it would have pulled the
  // ball away from the finger.
  me.wait(1500ms);
  const Point centre = me.clip("puzzlea4.ball1").bounds().centre();
  EXPECT_NEAR(centre.x, held.x, 1);
  EXPECT_NEAR(centre.y, held.y, 1);
  me.press("back_btn");
  EXPECT_FALSE(me.sees("puzzlea4"));
}

TEST_F(BallBoard, TheStarPassesItsGateOnlyByItsPathAndTheOtherDropsSurviveAVisit) {
  dropSunInItsCup();
  me.press("back_btn");
  me.visit(ballBoard);
  // The lamp is not relit on a new visit, but the drop it stood for is remembered in c17.
  EXPECT_EQ(me.clip("puzzlea4.arrow1").frame(), 1);
  EXPECT_TRUE(me.flag("c17"));

  const Point gateShut = me.clip("puzzlea4.hit5").position();
  // Presses round until ball1 shows frame 2, the star.
  me.pressUntil("puzzlea4.round", "puzzlea4.ball1", 2);
  // Going straight for cup 4 is stopped by the gate. As with a wall, the earlier drop in c17 is
  // kept.
  me.drag("puzzlea4.ball1", {cup(4)});
  me.wait(1500ms);
  EXPECT_FALSE(me.flag("c22"));
  EXPECT_TRUE(me.flag("c17"));

  // Passing cups 2, 3 and 1 in this order moves the gate hit5 aside. The next drag can then reach
  // cup 4, and the gate ends up back where it started.
  me.drag("puzzlea4.ball1", {cup(2), cup(3), cup(1)});
  EXPECT_NE(me.clip("puzzlea4.hit5").position(), gateShut);
  me.wait(1500ms);
  me.drag("puzzlea4.ball1", {cup(4)});
  me.wait(1500ms);
  EXPECT_TRUE(me.flag("c22"));
  EXPECT_EQ(me.clip("puzzlea4.hit5").position(), gateShut);
}

TEST_F(Level2, AnItemSpentWhileItsPanelIsOpenStaysGone) {
  playUpTo(me, "a24");
  me.visit({"hit9", "fruit_hit"});
  me.sortTiles("puzzlea2.f", {1, 2, 3, 4, 5});
  me.pace = 20ms;
  // The puzzle's last two presses are made at the short pace, so the blue book's panel can open
  // before a24 is set and the book is spent.
  me.press("puzzlea2.f1");
  me.press("puzzlea2.f5");
  me.closeAdvert();
  me.select(Item::BlueBook);
  me.wait(400ms);
  EXPECT_TRUE(me.flag("a24"));
  EXPECT_EQ(me.level().view(), "z20");
  EXPECT_FALSE(me.holds(Item::BlueBook));
  me.closePanel();
  EXPECT_FALSE(me.sees("inventory.obj17"));
}

TEST_F(Level2, BothReelsShareOneIconThatCountsThem) {
  playUpTo(me, "temp10");
  const std::string icon = "cont_mc.level2.inventory.obj1.";
  EXPECT_EQ(me.text(icon + "txt"), "1");
  EXPECT_EQ(me.clip("inventory.obj1.thrd1").pose().alpha, 1);
  EXPECT_LT(me.clip("inventory.obj1.thrd2").pose().alpha, 1);
  const auto heldBefore = me.level().held().size();

  pressIn(Item::Bowls, {"panel4.obj13.stobj10"})(me);
  EXPECT_EQ(me.text(icon + "txt"), "2");
  EXPECT_EQ(me.clip("inventory.obj1.thrd2").pose().alpha, 1);
  // The second reel raises the number on the shared icon instead of adding another entry to the
  // held items.
  EXPECT_EQ(me.level().held().size(), heldBefore);
}

TEST_F(Level2, TheShutterLeadsOnlyOnwardAndTheLevelEndsOneAndAHalfSecondsLater) {
  playUpTo(me, "c15");
  me.visit({"hit11", "shutter_h"});
  for (const char* part : {"key_hit1", "key1_hit1", "key2_hit1", "key3_hit1", "key_hit2"}) {
    me.press(std::string("key_mc.") + part);
  }
  EXPECT_EQ(me.level().view(), "z29");
  // With no back button here, the player can go on through the shutter but not return.
  EXPECT_FALSE(me.sees("back_btn"));
  me.press("shutter.shutter_hit");
  me.press("shutter.shutter_hit1");
  me.press("shutter.s_hit");
  EXPECT_FALSE(me.sees("inventory") || me.sees("back_btn"));
  // The waits add up to 950, 1050 and 1550 ms: options is lost about one second after the last
  // press, and the completion page is up by the third check.
  me.wait(950ms);
  EXPECT_TRUE(me.canTap("options"));
  me.wait(100ms);
  EXPECT_FALSE(me.canTap("options"));
  me.wait(500ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

}  // namespace
}  // namespace vestry::tests
