/*
 * Drives level 13 with a simulated player and checks views, clip frames, icon texts and the
 * numbers of the items held. The walkthrough does the groundwork: playUpTo brings the player to
 * just before a named step, and take also runs that step but returns at once, so that a test can
 * look at the time between an action and its delayed effect. The fixture supplies the player,
 * except in the lock test, which makes a new one for every lock.
 */
#include <algorithm>

#include "levels/level13/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level13::Item;
using stage::Point;
using testing::Contains;
using testing::Not;

struct Level13 : LevelTest<13> {
  /// Does the walkthrough's step for that flag, and no more: not even waiting for its effect.
  void take(std::string_view flag) {
    playUpTo(me, flag);
    const Walkthrough steps = walkthroughOf(13);
    // The flag must belong to a step of the walkthrough, because the step found is used without a
    // check for none.
    std::find_if(steps.begin(), steps.end(), [&](const Step& step) {
      return step.done.flag() == flag;
    })->act(me);
  }
};

TEST_F(Level13, BackLeadsFromEachCloserLookToWhereItWasOpenedAndThenToTheRoom) {
  struct Look {
    const char* hitArea;
    const char* link;
    const char* parent;
  };
  for (const Look look :
       {Look{"hit4", "www", "zoom5"}, Look{"hit4", "www1", "zoom5"}, Look{"hit6", "jk", "zoom3"},
        Look{"hit3", "pop", "zoom19"}, Look{"hit5", "ffg", "zoom23"}}) {
    me.visit({look.hitArea, look.link});
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), look.parent) << look.link;
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), "bg1") << look.link;
  }
}

TEST_F(Level13, EachPieceCountsOnTheIconAndTheBaysTakeThemOnlyOnceAllAreHeld) {
  playUpTo(me, "p6");
  EXPECT_EQ(me.text("cont_mc.level13.storagedevice.stobj3.battery_txt"), "1");
  playUpTo(me, "p3");
  EXPECT_EQ(me.text("cont_mc.level13.storagedevice.stobj3.battery_txt"), "3");
  // Three of the four batteries are held here, so the first bay still refuses them. Once all are
  // held, use1 goes through and leaves 4 - 1 = 3, the figure read again at the end.
  useAt({"hit4", "www1"}, Item::Batteries, "hitstobj1")(me);
  EXPECT_FALSE(me.flag("use1"));

  playUpTo(me, "use1");
  EXPECT_TRUE(me.flag("gvar"));
  playUpTo(me, "use2");
  EXPECT_EQ(me.text("cont_mc.level13.storagedevice.stobj3.battery_txt"), "3");
}

TEST_F(Level13, TheLastTwoBatteriesTogetherOpenTheCabinetOnce) {
  playUpTo(me, "use3");
  me.visit({"hit4", "www1"});
  me.pace = 20ms;
  me.use(Item::Batteries, "hitstobj3");
  me.use(Item::Batteries, "hitstobj4");
  me.select(Item::Cogs);  // Someone already busy with the next thing.
  // Read after both batteries are in but before the cabinet opens. The view would be zoom5 whether
  // it opened once or twice, so the number of entries is what tells the two apart.
  const auto entries = me.level().clip().entries();
  me.wait(400ms);
  EXPECT_EQ(me.level().view(), "zoom5");
  EXPECT_EQ(me.level().clip().entries(), entries + 1);
  EXPECT_THAT(me.level().held(), Not(Contains(3)));
  EXPECT_THAT(me.level().held(), Contains(8));
  EXPECT_FALSE(me.sees("www1"));
}

TEST_F(Level13, TheCabinetsEmptyOnlyOnceBothTheirThingsAreTaken) {
  playUpTo(me, "k9");
  me.visit({"hit4"});
  EXPECT_EQ(me.clip("tab1").frame(), 2);
  EXPECT_FALSE(me.sees("tab1.thing2"));
  me.press("tab1.thingsa9");
  // Taking the second thing leaves frame 2 in place. The emptied cabinet changes to frame 3 once
  // the closer look is left, and its link www is then gone too.
  EXPECT_EQ(me.clip("tab1").frame(), 2);

  me.visit({});
  EXPECT_EQ(me.clip("tab1").frame(), 3);
  me.visit({"hit4"});
  EXPECT_EQ(me.clip("tab1").frame(), 3);
  EXPECT_FALSE(me.sees("www"));
}

TEST_F(Level13, PanelsSlideInToTheMiddleAndBackToTheirOwnPlaces) {
  const auto slides = [&](Item item, const std::string& panel, Point parked) {
    me.inspect(item);
    EXPECT_EQ(me.clip(panel).position(), (Point{559.05, 345.15})) << panel;
    EXPECT_FALSE(me.canPress("back_btn") || me.canTap("options"));
    EXPECT_TRUE(me.canPress("storagedevice.stobj8"));  // An item can still be chosen for it.
    me.closePanel();
    me.wait(500ms);
    EXPECT_EQ(me.clip(panel).position(), parked) << panel;
  };
  playUpTo(me, "gap4");
  slides(Item::Notebook, "panel12", {-1789.4, 353.7});
  playUpTo(me, "gap6");
  slides(Item::JewelBox, "panel7", {-1989.4, 393.9});
}

TEST_F(Level13, TheBoardTakesNoBallBeforeBothCluesAreRead) {
  const auto tryAMove = [&] {
    me.visit({"hit6", "jk"});
    me.press("puzz.s5");
    // The glow is read between the presses, because the move has two halves: s5 lights up when
    // chosen, and s6 then shows frame 2.
    const bool held = me.clip("puzz.s5").glow().has_value();
    me.press("puzz.s6");
    return held && me.clip("puzz.s6").frame() == 2;
  };
  playUpTo(me, "use5");  // The notebook read, but not the diary.
  EXPECT_FALSE(tryAMove());
  playUpTo(me, "open3");
  EXPECT_TRUE(tryAMove());
}

TEST_F(Level13, TheDiaryBlocksEverythingWhileItsClaspComesOff) {
  playUpTo(me, "use5");
  useIn(Item::Diary, Item::TinyKey, "panel2.hitstobj5")(me);
  EXPECT_FALSE(me.canPress("panel2.close2") || me.canPress("storagedevice.stobj12"));
  // The clasp takes between 850 and 950 ms: the flag must be missing at the first reading and set
  // 100 ms later.
  me.wait(850ms);
  EXPECT_FALSE(me.flag("gap15"));
  me.wait(100ms);
  EXPECT_TRUE(me.flag("gap15"));
  me.press("panel2.obj2.buk");
  EXPECT_EQ(me.clip("panel2.obj2").frame(), 6);

  me.closePanel();
  me.inspect(Item::Diary);
  EXPECT_EQ(me.clip("panel2.obj2").frame(), 5);
  EXPECT_EQ(me.clip("storagedevice.stobj2").frame(), 5);
}

TEST_F(Level13, AClueOpenedAsTheBoardIsSolvedClosesWithoutItsItem) {
  take("open3");
  me.select(Item::Diary);
  EXPECT_TRUE(me.waitUntil([&] { return me.flag("open3"); }));
  EXPECT_TRUE(me.level().panels().inspected());
  me.closePanel();
  EXPECT_THAT(me.level().held(), Not(Contains(2)));
  EXPECT_THAT(me.level().held(), Not(Contains(12)));
  EXPECT_FALSE(me.sees("storagedevice.stobj2"));
}

TEST_F(Level13, TheBoxShutsAgainUntilItsLockIsOpenAndGoesOnceItIsEmpty) {
  playUpTo(me, "open2");
  me.inspect(Item::JewelBox);
  EXPECT_EQ(me.clip("panel7.obj7").frame(), 2);
  me.press("panel7.obj7.loun2.s1", 3);
  me.closePanel();
  EXPECT_EQ(me.clip("storagedevice.stobj7").frame(), 1);
  me.inspect(Item::JewelBox);
  EXPECT_EQ(me.clip("panel7.obj7").frame(), 1);
  me.press("panel7.obj7.box");
  EXPECT_EQ(me.clip("panel7.obj7.loun2.s1").frame(), 1);

  playUpTo(me, "th14");
  me.closePanel();
  // With the lock open, closing no longer shuts the box: the icon shows frame 2 while thing14 is
  // still inside, and the closing after that is taken removes item 7.
  EXPECT_EQ(me.clip("storagedevice.stobj7").frame(), 2);
  EXPECT_FALSE(me.sees("storagedevice.stobj7.thing13"));
  pressIn(Item::JewelBox, {"panel7.obj7.thing14"})(me);
  me.closePanel();
  EXPECT_THAT(me.level().held(), Not(Contains(7)));
}

TEST(Level13Locks, EachOpensOnlyOnceItsClueIsSeen) {
  struct Lock {
    const char* clue;    ///< The step that shows the clue; the lock is tried first.
    const char* opened;  ///< The lock's own step.
    Act before{};        ///< What the lock needs besides, where its clue would come first.
  };
  for (const Lock& lock : {
           Lock{"gap11", "open1"},  // The drinks, seen from the low table.
           Lock{"gap5", "open2"},   // The records.
           Lock{"gap9", "open4"},   // The cards in their case.
           // The emblems on the screen: the plate can come off before the cassette plays.
           Lock{"use6", "open5", useAt({"hit5", "ffg"}, Item::Screwdriver, "hitstobj7")},
       }) {
    // A new player for every lock, since playing up to one of them may already show the clue of
    // another.
    Player me{{}};
    me.startLevel(13);
    const Walkthrough steps = walkthroughOf(13);
    const Act solve = std::find_if(steps.begin(), steps.end(), [&](const Step& step) {
                        return step.done.flag() == lock.opened;
                      })->act;
    playUpTo(me, lock.clue);
    if (lock.before) lock.before(me);
    // The right solution is entered with the clue unseen and must do nothing for 400 ms. The same
    // act runs again once the walkthrough has shown the clue, so it also has to work from whatever
    // state the failed try left.
    solve(me);
    me.wait(400ms);
    EXPECT_FALSE(me.flag(lock.opened)) << lock.opened;

    playUpTo(me, lock.opened);
    solve(me);
    EXPECT_TRUE(me.waitUntil([&] { return me.flag(lock.opened); })) << lock.opened;
  }
}

TEST_F(Level13, TheTelevisionKeepsThePlayerUntilPlayIsPressed) {
  playUpTo(me, "use6");
  useAt({"hit1"}, Item::Cassette, "hitstobj6")(me);
  EXPECT_FALSE(me.sees("back_btn"));
  me.press("tv.ret");
  EXPECT_TRUE(me.flag("gap10"));
  EXPECT_TRUE(me.canPress("back_btn"));
  me.visit({});
  EXPECT_EQ(me.clip("tv").frame(), 3);
}

TEST_F(Level13, EmblemsTradePlacesOnlyAtTheButtonAndOnlyAsAPair) {
  playUpTo(me, "open5");
  me.visit({"hit5", "ffg"});
  const auto emblems = [&] {
    std::vector<int> frames;
    for (int tile = 1; tile <= 9; ++tile) {
      frames.push_back(me.clip("blue.loun5.s" + std::to_string(tile)).frame());
    }
    return frames;
  };
  ASSERT_TRUE(me.waitUntil([&] { return me.canPress("blue.loun5.r"); }));  // Shuffled by then.
  const std::vector<int> shuffled = emblems();
  // The button is tried with nothing chosen, then after s1 is chosen and let go again by two
  // presses. With s1 and s2 chosen the tiles still stay put until the button is pressed, which
  // swaps entries 0 and 1 of the list. Were the pair still chosen afterwards, the last press would
  // swap them back.
  me.press("blue.loun5.r");
  me.press("blue.loun5.s1", 2);
  me.press("blue.loun5.r");
  me.press("blue.loun5.s1");
  me.press("blue.loun5.s2");
  EXPECT_EQ(emblems(), shuffled);

  me.press("blue.loun5.r");
  std::vector<int> swapped = shuffled;
  std::swap(swapped[0], swapped[1]);
  EXPECT_EQ(emblems(), swapped);
  me.press("blue.loun5.r");
  EXPECT_EQ(emblems(), swapped);
}

TEST_F(Level13, ASwapThatSortsTheEmblemsOpensTheCabinetOnceAndCallsNoAdvert) {
  take("open5");
  // The board refuses presses as soon as the sorting swap is made, before the view goes back to
  // zoom23, so no further swap can break the order.
  EXPECT_FALSE(me.canPress("blue.loun5.s1") || me.canPress("blue.loun5.r"));
  EXPECT_FALSE(me.game().advertShowing());
  me.wait(350ms);
  EXPECT_EQ(me.level().view(), "zoom23");
  EXPECT_EQ(me.clip("blue1").frame(), 3);
}

TEST_F(Level13, TheLastCogOpensTheDoorAndTheLevelEnds) {
  playUpTo(me, "use12");
  useAt({"hit10"}, Item::Cogs, "hole.hitstobj12")(me);
  EXPECT_EQ(me.text("cont_mc.level13.storagedevice.stobj8.battery_txt1"), "0");
  me.wait(350ms);
  EXPECT_EQ(me.level().view(), "zoom25");
  EXPECT_EQ(me.clip("door1").frame(), 2);
  EXPECT_FALSE(me.sees("back_btn") || me.canTap("options"));
  me.wait(300ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

}  // namespace
}  // namespace vestry::tests
