/*
 * Plays level 8 through the simulated player `me` and checks what the room, the close-ups, the
 * item panels and the strip show after each step. Most tests start with playUpTo, which runs the
 * walkthrough and stops short of the step it names, so that step's flag is still unset when the
 * test's own presses begin. Flags and held items tell what the level has recorded, clip frames
 * what it draws, and many tests compare the two. Waits matter because locks, panels and the ending
 * finish some time after the press that starts them.
 */
#include "levels/level8/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level8::Item;
using testing::ElementsAre;
using Level8 = LevelTest<8>;

const Route keypad{"hit19"};
const Route strongbox{"hit22"};
const Route casket{"hit18"};
const Route cupboard{"hit15"};

std::string key(int digit) { return "ac_mc.swipe_mc1.g" + std::to_string(digit); }

TEST_F(Level8, EachHitAreaOpensItsCloseUpAndBackLeadsToTheRoom) {
  const std::vector<std::string> views{"zoom10", "zoom1", "zoom1",  "zoom7",  "zoom14", "zoom14",
                                       "zoom6",  "zoom8", "zoom4",  "zoom4",  "bg1",    "bg1",
                                       "zoom17", "zoom2", "zoom15", "zoom18", "zoom13", "zoom12",
                                       "zoom3",  "zoom9", "zoom11", "zoom5",  "zoom16", "zoom16"};
  // Hit areas count from 1 and the list from 0, so hit19 is checked against views[18], "zoom3".
  for (std::size_t hit = 1; hit <= views.size(); ++hit) {
    me.press("hit" + std::to_string(hit));
    EXPECT_EQ(me.level().view(), views[hit - 1]) << "hit" << hit;
    // Hit areas 11 and 12 leave the player in the room, where there is no back button to press.
    if (views[hit - 1] == "bg1") {
      EXPECT_FALSE(me.sees("back_btn"));
      continue;
    }
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), "bg1");
  }
}

// The level takes no press before its first start, which would have emptied the strip again.
TEST_F(Level8, AnItemTakenAtOnceStaysInTheStrip) {
  me.press("thing7");
  // The pause gives a late start time to run, so the strip is checked after it could have been
  // emptied.
  me.wait(1s);
  EXPECT_THAT(me.level().held(), ElementsAre(static_cast<int>(Item::Mallet)));
}

TEST_F(Level8, ClosingAPanelClearsTheGlowOfAnItemSelectedInIt) {
  playUpTo(me, "use4");
  me.inspect(Item::LeatherBag);
  me.select(Item::Screwdriver);
  // Without this glow the checks after the panel closes would pass even if closing cleared
  // nothing.
  ASSERT_TRUE(me.clip("storagedevice.obj1").glow());
  me.closePanel();
  EXPECT_EQ(me.level().selected(), std::nullopt);
  for (const int item : me.level().held()) {
    EXPECT_FALSE(me.clip("storagedevice.obj" + std::to_string(item)).glow()) << item;
  }
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_FALSE(me.clip("storagedevice.pos" + std::to_string(slot)).glow()) << slot;
  }
}

TEST_F(Level8, TheBagOpensWithItsThirdCharmAndGoesOnceItsCorkscrewIsTaken) {
  playUpTo(me, "use4");
  useIn(Item::LeatherBag, Item::StarCharm, "panel1.bag_mc.hitstobj4")(me);
  useIn(Item::LeatherBag, Item::HeartCharm, "panel1.bag_mc.hitstobj5")(me);
  me.closePanel();
  // The strip's icon keeps count of the charms: d1 and d2 stand at frame 2 for the two already
  // used, d3 still at 1.
  EXPECT_EQ(me.clip("storagedevice.obj6").frame(), 2);
  EXPECT_EQ(me.clip("storagedevice.obj6.d1").frame(), 2);
  EXPECT_EQ(me.clip("storagedevice.obj6.d2").frame(), 2);
  EXPECT_EQ(me.clip("storagedevice.obj6.d3").frame(), 1);
  me.inspect(Item::LeatherBag);
  EXPECT_EQ(me.clip("panel1.bag_mc").frame(), 1);

  me.use(Item::ShellCharm, "panel1.bag_mc.hitstobj6");
  me.closeAdvert();
  me.closePanel();  // The bag opens on behind the folded panel.
  // The third charm opens the bag but does not use it up, since the corkscrew is still inside; the
  // bag leaves the strip only after thing12 is taken and the panel closed.
  EXPECT_TRUE(me.holds(Item::LeatherBag));
  EXPECT_EQ(me.clip("storagedevice.obj6").frame(), 3);
  pressIn(Item::LeatherBag, {"panel1.bag_mc.thing12"})(me);
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::LeatherBag));
}

TEST_F(Level8, TheRoomShowsWhatHasBeenOpenedWithoutWhatWasTaken) {
  playUpTo(me, "open8");
  me.visit({});
  EXPECT_EQ(me.clip("bagbo_mc").frame(), 4);
  EXPECT_EQ(me.clip("pig_mc").frame(), 4);
  EXPECT_EQ(me.clip("bo_mc").frame(), 2);
  for (const char* taken :
       {"thing1", "thing5", "thing7", "thing9", "thing20", "hi_mc.thing15", "bagbo_mc.thing6",
        "bo_mc.thing10", "sho_mc.thing8", "sho_mc.thing11"}) {
    EXPECT_FALSE(me.sees(taken)) << taken;
  }
  EXPECT_EQ(me.clip("scissor_mc").frame(), 2);
}

// The box is made once with the level, so its dials stay where they were left.
TEST_F(Level8, TheFruitBoxOpensOnlyOnceTheDrawerIsOpenWithOneMoreTurn) {
  playUpTo(me, "open8");
  pressAt({"hit1"}, {"flower_mc.flower", "flower_mc.thing2"})(me);
  me.inspect(Item::FruitBox);
  // The right setting, 1, 3, 2, is entered while the drawer is still shut, and even a second later
  // the box has not moved from frame 1.
  me.setDials("panel2.box_mc.g", {1, 3, 2});
  me.wait(1s);
  EXPECT_EQ(me.clip("panel2.box_mc").frame(), 1);
  pressAt({"hit9"}, {"drawer_mc.drag"})(me);
  me.inspect(Item::FruitBox);
  me.setDials("panel2.box_mc.g", {1, 3, 2});
  // The panel is closed before the wait, so the box has to finish opening, and its icon to change,
  // with no panel showing.
  me.closePanel();
  me.wait(700ms);
  EXPECT_EQ(me.clip("panel2.box_mc").frame(), 3);
  EXPECT_EQ(me.clip("storagedevice.obj2").frame(), 2);
}

TEST_F(Level8, TheCupboardAndTheKeypadRefuseTheirItemsUntilTheirTime) {
  playUpTo(me, "th17");
  useAt(cupboard, Item::DiamondTile, "cubb_mc.hitstobj12")(me);
  EXPECT_TRUE(me.holds(Item::DiamondTile));
  EXPECT_FALSE(me.flag("use12"));

  pressAt(keypad, {})(me);
  EXPECT_FALSE(me.holds(Item::ScorchedCard));
  me.use(Item::Screwdriver, "ac_mc.hitstobj17");
  // A refused item stays held and leaves the picture at its first frame.
  EXPECT_TRUE(me.holds(Item::Screwdriver));
  EXPECT_EQ(me.clip("ac_mc").frame(), 1);
}

TEST_F(Level8, TheKeypadKeepsThePlayerUntilItTakesTwentyThree) {
  playUpTo(me, "open16");
  me.wait(100ms);
  ASSERT_EQ(me.level().view(), "zoom3");
  EXPECT_FALSE(me.sees("back_btn"));
  me.press(key(2));
  me.press(key(4));
  // The third digit is dropped: 2, 4, 3 reads "24". A wrong pair also stays on the readout, so it
  // has to be cleared before 23 can be entered.
  me.press(key(3));
  EXPECT_EQ(me.text("cont_mc.level8.ac_mc.swp_txt"), "24");
  me.press("ac_mc.swipe_mc1.clear_mc");
  me.press(key(2));
  me.press(key(3));
  EXPECT_TRUE(me.flag("open16"));
  EXPECT_TRUE(me.sees("back_btn"));
  EXPECT_FALSE(me.holds(Item::ScorchedCard));
}

TEST_F(Level8, LeavingDuringTheLocksDelayLeavesItShutAndFresh) {
  playUpTo(me, "open11");
  me.visit(strongbox);
  me.setDials("numb_mc.g", {10, 5, 4, 3, 2});
  me.press("back_btn");
  // Long enough for an opening still pending from the solved dials to show itself, had leaving not
  // cancelled it.
  me.wait(1s);
  EXPECT_FALSE(me.flag("open11"));
  me.visit(strongbox);
  // The first dial was left at 10, so frame 1 shows that the lock is reset on entry.
  EXPECT_EQ(me.clip("numb_mc.g1").frame(), 1);
}

// One lock with a thing inside: `taken` names the step that picks the thing up, `pickUp` is its
// path within the lock's clip, and the two numbers are the clip's frames before and after it is
// taken.
struct Opened {
  const char* taken;
  Route route;
  std::string lock;
  std::string pickUp;
  int opened;
  int emptied;
};

class ASolvedLock : public Level8, public testing::WithParamInterface<Opened> {};

TEST_P(ASolvedLock, ShowsItselfOpenAndThenEmpty) {
  const Opened& lock = GetParam();
  playUpTo(me, lock.taken);
  // Going back to the room first makes the close-up be entered anew, so the frame has to come from
  // recorded progress and not from a clip left as it was.
  me.visit({});
  me.visit(lock.route);
  EXPECT_EQ(me.clip(lock.lock).frame(), lock.opened);
  me.press(lock.lock + "." + lock.pickUp);
  me.visit({});
  me.visit(lock.route);
  EXPECT_EQ(me.clip(lock.lock).frame(), lock.emptied);
}

INSTANTIATE_TEST_SUITE_P(Level8, ASolvedLock,
                         testing::Values(Opened{"th4", strongbox, "numb_mc", "thing4", 2, 3},
                                         Opened{"th23", casket, "ca_mc.ca1_mc", "thing23", 3, 4}));

TEST_F(Level8, TheDoorHidesTheOptionsAndTheBackButtonAndShowsTheScore300msLater) {
  playUpTo(me, "th22");
  pressAt(cupboard, {"cubb_mc.thing22"})(me);
  useAt({"hit16"}, Item::DoorKey, "doo_mc.hitstobj16")(me);
  me.wait(300ms);
  EXPECT_FALSE(me.canTap("options"));
  EXPECT_FALSE(me.sees("back_btn"));
  EXPECT_EQ(me.game().screen(), "addlevel");
  // The score screen is up for a short while only: 600ms after the key is used the game is already
  // on the escape page.
  me.wait(300ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

// The bars before the sockets are a picture only: a tile reaches its socket and is refused.
TEST_F(Level8, ATileFitsNoSocketBeforeTheKeypadLights) {
  playUpTo(me, "use17");
  me.visit(cupboard);
  me.use(Item::DiamondTile, "cubb_mc.hitstobj12");
  EXPECT_TRUE(me.holds(Item::DiamondTile));
  EXPECT_FALSE(me.flag("use12"));
  EXPECT_EQ(me.clip("cubb_mc.d3_mc").frame(), 1);
}

}  // namespace
}  // namespace vestry::tests
