/*
 * Plays level 3 the same way, following items from the place they are found to the moment they are
 * spent, and comparing one clip's frame across the room, the close-ups and the strip. Several
 * tests set the pace to zero so that two actions fall within one short delay, then wait and check
 * that neither undid the other. Others leave a view or open a panel while something is still
 * moving. The table at the end passes the timed item uses to a shared check of how long each one
 * takes.
 */
#include <cmath>
#include <numbers>

#include "levels/level3/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level3::Item;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

using Level3 = LevelTest<3>;

const Route shelf{"hit2"};
const Route glassCase{"hit6"};
// The second step works only after the screws are out and the case has reached frame 2.
const Route portrait{"hit6", "gls.zss5"};
const Route catsCloseUp{"hit7", "zss6"};

std::string numbered(const std::string& stem, int number) { return stem + std::to_string(number); }

// Numbers start at 1 and the result at 0, so element 0 is the frame of the clip numbered 1.
std::vector<int> frames(Player& me, const std::string& stem, int count) {
  std::vector<int> shown;
  for (int number = 1; number <= count; ++number) {
    shown.push_back(me.clip(numbered(stem, number)).frame());
  }
  return shown;
}

TEST_F(Level3, EachPartOfTheRoomOpensItsCloseUp) {
  // Listed in the order of the hit areas: hit1 opens zoom1, hit2 opens zoom3, and so on to hit9
  // and zoom29.
  const std::vector<std::string> views{"zoom1",  "zoom3",  "zoom4",  "zoom5", "zoom11",
                                       "zoom13", "zoom15", "zoom26", "zoom29"};
  for (std::size_t hit = 1; hit <= views.size(); ++hit) {
    me.visit({numbered("hit", static_cast<int>(hit))});
    EXPECT_EQ(me.level().view(), views[hit - 1]);
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), "bg1");
  }
}

// However deep the player has gone, back retraces the way in, one view at a time.
TEST_F(Level3, BackLeadsOutOfTheCatsTheWayThePlayerCame) {
  // Three steps in, so three presses of back are needed to reach the room.
  me.visit({"hit7", "zss6", "zsss1"});
  for (const char* view : {"zoom16", "zoom15", "bg1"}) {
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), view);
  }
  EXPECT_FALSE(me.sees("back_btn"));
}

TEST_F(Level3, TheCaddyOpenedLastHandsOverTheSquareLocketStraightToTheStrip) {
  me.visit(shelf);
  me.press("can3.zs23");
  me.press("can1.zs21");
  EXPECT_FALSE(me.canPress("can3.zs23"));  // An opened caddy takes no more taps.
  EXPECT_FALSE(me.holds(Item::Lockets));
  me.press("can2.zs22");
  // The caddies were opened in the order 3, 1, 2. The last one opened shows frame 3 and gives up
  // the locket, and the other two stay on frame 2.
  EXPECT_THAT(frames(me, "can", 3), ElementsAre(2, 3, 2));
  EXPECT_TRUE(me.holds(Item::Lockets));
  EXPECT_EQ(me.counter("gcout"), 1);
  // Only its own piece shows on the icon; the others stay faint.
  EXPECT_EQ(me.clip("storagedevice.stobj1.obj12").pose().alpha, 1);
  EXPECT_LT(me.clip("storagedevice.stobj1.obj11").pose().alpha, 1);

  // The room's caddies too, which are pictures.
  for (const Route& route : {Route{}, shelf}) {
    me.visit(route);
    EXPECT_THAT(frames(me, "can", 3), ElementsAre(2, 3, 2));
    EXPECT_FALSE(me.sees("can2.thing2"));
  }
  // Drawing the opened caddies again in other views must not count the locket a second time.
  EXPECT_EQ(me.counter("gcout"), 1);
  // Two of the three pieces open no panel.
  me.select(Item::Lockets);
  EXPECT_FALSE(me.level().panels().inspected());
}

// A lamp lit in the moment before its rail goes dark stays lit, and counts.
TEST_F(Level3, ALampLitAsItsRailIsThrownBackStaysLit) {
  me.visit({"hit1", "zss1"});
  me.pace = 0ms;
  me.press("puz.s1");
  me.press("puz.s2");
  // Lamp 6 straight after lamp 2 breaks the run, and the rail is due to go dark shortly. The next
  // press of lamp 1 falls before that happens.
  me.press("puz.s6");
  me.press("puz.s1");
  me.wait(150ms);
  EXPECT_THAT(frames(me, "puz.s", 7), ElementsAre(2, 1, 1, 1, 1, 1, 1));
  // Lamp 1 is not pressed again. The run 2 to 6 can complete only if the press made before the
  // rail went dark was counted.
  for (const int lamp : {2, 3, 4, 5}) me.press(numbered("puz.s", lamp));
  me.press("puz.s6");
  me.wait(150ms);
  EXPECT_THAT(frames(me, "puz.s", 7), ElementsAre(2, 2, 2, 2, 2, 2, 1));
  for (int lamp = 7; lamp <= 20; ++lamp) me.press(numbered("puz.s", lamp));
  me.wait(600ms);
  EXPECT_TRUE(me.flag("pv1"));
  EXPECT_EQ(me.level().view(), "zoom1");
}

// Opened within the moment before the last, a snuffbox must not show the locket as well.
TEST_F(Level3, OnlyTheSnuffboxOpenedLastShowsTheHeartLocket) {
  playUpTo(me, "th2");
  // playUpTo stops before the snuffboxes are taken, so the test picks them up itself.
  pressAt({"hit4"}, {"cup.cu1.thing2"})(me);
  me.inspect(Item::Snuffboxes);
  me.pace = 0ms;
  me.press("panel2.box2.zs12");
  me.wait(300ms);
  me.press("panel2.box1.zs11");
  // Box 3 is opened 100 ms after box 1, while box 1 is still settling. Box 1 must then end on
  // frame 2, leaving frame 3 and the locket to box 3.
  me.wait(100ms);
  me.press("panel2.box3.zs13");
  me.wait(300ms);
  EXPECT_THAT(frames(me, "panel2.box", 3), ElementsAre(2, 2, 3));
  // The small box on the strip must follow the frame of its counterpart in the panel.
  EXPECT_EQ(me.clip("storagedevice.stobj2.obj2.obj23").frame(), 3);
  EXPECT_EQ(me.counter("kk1"), 3);

  me.press("panel2.box3.thing3");
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::Snuffboxes));
  EXPECT_TRUE(me.flag("fr1"));
}

// The lockets, pressed in the moment after the cupboard opens, go under their panel for good.
TEST_F(Level3, TheLocketsPressedAsTheCupboardOpensAreGoneWhenTheirPanelCloses) {
  playUpTo(me, "open12");
  me.visit({"hit4", "zss2"});
  me.setDials("puz.s", {2, 4, 6});
  me.pace = 0ms;
  // The dials are set beforehand and this single press finishes the code. At zero pace the
  // lockets' panel is up before the cupboard opens and spends them.
  me.press("puz.s3");
  me.select(Item::Lockets);
  me.wait(1500ms);
  EXPECT_TRUE(me.flag("open12"));
  EXPECT_FALSE(me.holds(Item::Lockets));
  me.closePanel();
  EXPECT_FALSE(me.sees("storagedevice.stobj1"));
}

// Put away uncorked, the bottle keeps its screwdriver on offer; it goes once that is taken.
TEST_F(Level3, TheBottleIsSpentOnlyOnceItsScrewdriverIsTaken) {
  playUpTo(me, "use8");
  useIn(Item::Bottle, Item::Corkscrew, "panel3.hitstobj8")(me);
  me.wait(1s);
  me.closePanel();
  EXPECT_TRUE(me.sees("storagedevice.stobj3"));
  // The strip's bottle shows the same frame 4 that the uncorked glass reaches in the panel.
  EXPECT_EQ(me.clip("storagedevice.stobj3.obj3").frame(), 4);

  me.inspect(Item::Bottle);
  me.press("panel3.glass.thing7");
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::Bottle));
  EXPECT_TRUE(me.holds(Item::Screwdriver));
}

TEST_F(Level3, TheScrewdriverComesBackWhenTheViewIsLeftAndIsSpentOnTheLastScrew) {
  playUpTo(me, "use2");
  useAt(glassCase, Item::Screwdriver, "gls.hitstobj2")(me);
  // The screwdriver is off the strip while it turns a screw. Leaving the view ends the turn early,
  // gives the tool back and counts the screw as done.
  EXPECT_FALSE(me.sees("storagedevice.stobj7"));
  me.press("back_btn");
  EXPECT_TRUE(me.holds(Item::Screwdriver));
  EXPECT_TRUE(me.sees("storagedevice.stobj7"));
  me.visit(glassCase);
  // A screw taken out on an earlier visit is shown on frame 8, whereas a turn watched to its end
  // stops on frame 7.
  EXPECT_EQ(me.clip("gls.scr1").frame(), 8);
  EXPECT_FALSE(me.sees("gls.hitstobj2"));

  for (const char* target : {"gls.hitstobj3", "gls.hitstobj5"}) {
    me.use(Item::Screwdriver, target);
    me.wait(2s);
    EXPECT_TRUE(me.sees("storagedevice.stobj7"));
  }
  me.use(Item::Screwdriver, "gls.hitstobj4");
  // With the other three screws out, the tool is spent as soon as it is used, before the last
  // screw has finished turning.
  EXPECT_FALSE(me.holds(Item::Screwdriver));
  me.wait(2s);
  EXPECT_EQ(me.clip("gls").frame(), 2);
  EXPECT_TRUE(me.canPress("gls.zss5"));
}

// The panel and the screw share one cover, which stays up while either needs it.
TEST_F(Level3, APanelOpenedWhileAScrewTurnsLeavesTheCaseCovered) {
  playUpTo(me, "use2");
  useAt(glassCase, Item::Screwdriver, "gls.hitstobj2")(me);
  me.inspect(Item::Cushion);
  // Outlasts the 1500 ms turn, so from here on the panel alone keeps the case covered.
  me.wait(2s);
  EXPECT_EQ(me.clip("gls.scr1").frame(), 7);
  EXPECT_FALSE(me.canPress("back_btn"));
  me.closePanel();
  EXPECT_TRUE(me.canPress("back_btn"));
}

TEST_F(Level3, ThePortraitTurnsUpBeforeItsTilesTrade) {
  playUpTo(me, "open14");
  me.visit(portrait);
  EXPECT_THAT(frames(me, "puz.s", 12), testing::Each(1));
  // The first press turns the tile up. The second has no lasting effect while other tiles are
  // still face down, as the comparison with faces[0] shows.
  me.press("puz.s1", 2);
  const int first = me.clip("puz.s1").frame();
  EXPECT_GT(first, 1);
  for (int tile = 2; tile <= 12; ++tile) me.press(numbered("puz.s", tile));
  const std::vector<int> faces = frames(me, "puz.s", 12);
  // Face down is frame 1, so the twelve pictures are frames 2 to 13, each appearing once.
  EXPECT_THAT(faces, UnorderedElementsAreArray({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(faces[0], first);
  EXPECT_FALSE(me.clip("puz.s12").glow());  // The press that turned it up did not choose it.

  // Choosing a tile and pressing it again trades nothing. It also leaves no tile chosen, so the
  // following presses of tiles 1 and 2 form a pair of their own.
  me.press("puz.s5", 2);
  EXPECT_EQ(frames(me, "puz.s", 12), faces);
  me.press("puz.s1");
  me.press("puz.s2");
  EXPECT_EQ(me.clip("puz.s1").frame(), faces[1]);
  EXPECT_EQ(me.clip("puz.s2").frame(), faces[0]);
}

TEST_F(Level3, TheCatsTakeNothingUntilThePortraitIsWhole) {
  const auto setClock = [&] {
    me.visit(catsCloseUp);
    me.press("zss7");
    const auto at = [](int hour) {
      // An hour is 30 degrees, and the 90 taken off puts hour 12 at the top of a circle of radius
      // 130 around (545, 380). Hour 1 gives -60 degrees, which is about (610, 267).
      const double angle = (30.0 * hour - 90) * std::numbers::pi / 180;
      return Point{545 + 130 * std::cos(angle), 380 + 130 * std::sin(angle)};
    };
    me.drag("body.small", {at(1), at(2)});
  };
  // The first round is played too early and must achieve nothing. The same clock move is made
  // again after playUpTo, and then it sets open22.
  setClock();
  me.visit(catsCloseUp);
  me.press("zsss2");
  me.turn("ss1", 2);
  // Gives a delayed success time to show itself before the flags are read.
  me.wait(1s);
  EXPECT_FALSE(me.flag("open22") || me.flag("open17"));

  playUpTo(me, "open16");
  setClock();
  EXPECT_TRUE(me.flag("open22"));
  EXPECT_EQ(me.level().view(), "zoom16");
  EXPECT_FALSE(me.sees("zss7"));
  EXPECT_EQ(me.clip("cat1.body").frame(), 2);
}

TEST_F(Level3, TheUnsolvedVasesShowTheSameFrameInEveryView) {
  for (const Route& route : {Route{}, Route{"hit7"}, catsCloseUp}) {
    me.visit(route);
    // The room, the nearer view and the close-up each have their own clips for the vases, and all
    // must start on frames 3, 1 and 3.
    EXPECT_THAT(std::vector({me.clip("cat1.va").frame(), me.clip("cat2.va").frame(),
                             me.clip("cat3.va").frame()}),
                ElementsAre(3, 1, 3));
  }
}

TEST_F(Level3, TheRoomsCaseSlidesUpOnceAfterTheScissorsAreTaken) {
  playUpTo(me, "use10");
  me.visit({});
  // The first visit to the room starts at frame 4 and slides to 6. Later views must open on 6
  // directly, without playing the slide again.
  EXPECT_EQ(me.clip("gls").frame(), 4);
  me.wait(700ms);
  EXPECT_EQ(me.clip("gls").frame(), 6);
  me.visit(glassCase);
  EXPECT_EQ(me.clip("gls").frame(), 6);
  me.visit({});
  EXPECT_EQ(me.clip("gls").frame(), 6);
}

// Used in the room, the key leaves nothing else to press while the door opens.
TEST_F(Level3, TheDoorOpenedInTheRoomTakesNoMoreTapsAndEnds) {
  playUpTo(me, "th11");
  pressAt({"hit4"}, {"cup.cu3.thing11"})(me);
  me.visit({});
  me.use(Item::IronKey, "gls.hitstobj7");
  // The use counts at once, although the door is still opening and the level has not ended.
  EXPECT_TRUE(me.flag("use7"));
  EXPECT_FALSE(me.canPress("hit1"));
  me.wait(3s);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

// The door's three steps and the wait before the score: the completion page 2.1 s after the key.
TEST_F(Level3, TheDoorOpenedCloseUpEndsTheLevelIn2100Ms) {
  playUpTo(me, "th11");
  pressAt({"hit4"}, {"cup.cu3.thing11"})(me);
  me.visit(glassCase);
  me.pace = 0ms;
  me.use(Item::IronKey, "gls.hitstobj7");
  // Without a back button the player cannot leave the view and interrupt the ending.
  EXPECT_FALSE(me.sees("back_btn"));
  EXPECT_FALSE(me.holds(Item::IronKey));
  // At zero pace the waits alone make up the time: 2050 ms is just short of the end and 2150 ms
  // just past it.
  me.wait(2050ms);
  EXPECT_EQ(me.game().screen(), "addlevel");
  me.wait(100ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

struct Level3Animations : Level3, testing::WithParamInterface<Animation> {};

TEST_P(Level3Animations, TakeTheirTime) { expectItTakesItsTime(me, GetParam()); }

// Each row gives the flag, the action, the clip to watch, its final frame or the view reached, and
// the time. The corkscrew's use8, for one, ends with panel3.glass on frame 4 after 600 ms.
INSTANTIATE_TEST_SUITE_P(
    Uses, Level3Animations,
    testing::Values(Animation{"use1", useAt({"hit4", "zss4"}, Item::BrassKey, "cup.hitstobj1"), "",
                              "zoom5", 1800ms},
                    Animation{"use2", useAt(glassCase, Item::Screwdriver, "gls.hitstobj2"),
                              "gls.scr1", "7", 1500ms},
                    Animation{"use6", useAt({"hit9"}, Item::WetSheet, "fire.hitstobj6"), "fire",
                              "5", 900ms},
                    Animation{"use8", useIn(Item::Bottle, Item::Corkscrew, "panel3.hitstobj8"),
                              "panel3.glass", "4", 600ms},
                    Animation{"use9", useIn(Item::Sheet, Item::Lemon, "panel4.hitstobj9"),
                              "panel4.paper", "4", 600ms},
                    Animation{"use10", useIn(Item::Cushion, Item::Scissors, "panel5.hitstobj10"),
                              "panel5.pillow", "6", 1000ms}));

}  // namespace
}  // namespace vestry::tests
