/*
 * Plays level 9 with a scripted player and checks the places where its puzzles, panels and
 * inventory depend on order or timing. Each test brings a fresh player to just before the step
 * that sets a named flag, acts from there, and reads the outcome from clips, flags, held items and
 * the current view. Waits matter as much as presses: a solved dial, horse or clock puzzle acts
 * only after a delay, and some tests leave the view or open a panel within it.
 */
#include <cmath>

#include "levels/level9/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level9::Item;
using testing::ElementsAre;
using Level9 = LevelTest<9>;

// The two chests differ on purpose here: opening RoundChest's panel ends with nothing selected,
// while FlatChest's leaves its own id selected. Code that treats all panels alike would break one
// of the two.
TEST_F(Level9, EachChestsPanelKeepsOrDropsTheSelectionAsWritten) {
  playUpTo(me, "b1");
  me.inspect(Item::RoundChest);
  EXPECT_EQ(me.level().selected(), std::nullopt);
  me.inspect(Item::FlatChest);
  EXPECT_EQ(me.level().selected(), std::optional{static_cast<int>(Item::FlatChest)});
  EXPECT_FALSE(me.sees("inventory.obj4"));
  EXPECT_FALSE(me.canTap("options"));
}

TEST_F(Level9, TheCreelsPanelLeavesTheOptionsButtonFree) {
  playUpTo(me, "a4");
  me.inspect(Item::Creel);
  // FlatChest's open panel takes this button away, so covering the options is a matter for each
  // panel and not a rule for all.
  EXPECT_TRUE(me.canTap("options"));
}

TEST_F(Level9, ThePryBarComesBackAfterTheFirstChestOnlyAndTheChestOpensBehindAShutPanel) {
  playUpTo(me, "b1");
  me.inspect(Item::RoundChest);
  me.use(Item::PryBar, "panel1.hhit1");
  EXPECT_FALSE(me.sees("inventory.obj2"));
  me.closePanel();
  // The chest moves on to frame 5 although its panel is already shut, and the bar returns to the
  // strip. The second chest, further down, uses the bar up.
  me.wait(100ms);
  EXPECT_TRUE(me.sees("inventory.obj2"));
  EXPECT_EQ(me.clip("panel1.obj3").frame(), 5);

  useIn(Item::FlatChest, Item::PryBar, "panel2.hhit2")(me);
  me.wait(1s);
  EXPECT_FALSE(me.holds(Item::PryBar));
  EXPECT_TRUE(me.flag("d2"));
}

TEST_F(Level9, TheCaseShowsWhichChestsAreStillInIt) {
  playUpTo(me, "temp3");
  pressIn(Item::TravellingCase, {"panel5.case.stobj3"})(me);
  me.closePanel();
  // The icon mirrors what is left inside: with stobj3 taken, ob3 goes and ob4 stays. Once both are
  // out, the case itself leaves the inventory.
  EXPECT_EQ(me.clip("inventory.obj1").frame(), 2);
  EXPECT_FALSE(me.sees("inventory.obj1.ob3"));
  EXPECT_TRUE(me.sees("inventory.obj1.ob4"));

  pressIn(Item::TravellingCase, {"panel5.case.stobj4"})(me);
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::TravellingCase));
}

TEST_F(Level9, TheBallsShareOneIconAndGoInOnlyOnceAllThreeAreFound) {
  playUpTo(me, "bt1");
  pressIn(Item::Pouch, {"panel10.pouch.ball1"})(me);
  EXPECT_EQ(me.text("cont_mc.level9.inventory.obj18.txt1"), "1");
  // Kept so that the check after the next two balls can show that they only raise the count, from
  // 1 to 3, and neither move the icon nor take a slot of their own.
  const Point placed = me.clip("inventory.obj18").position();
  useAt({"hit3", "puzhit1"}, Item::BrassBalls, "hhit3")(me);
  EXPECT_FALSE(me.flag("b3"));

  pressIn(Item::Pouch, {"panel10.pouch.ball2", "panel10.pouch.ball3"})(me);
  EXPECT_EQ(me.text("cont_mc.level9.inventory.obj18.txt1"), "3");
  EXPECT_EQ(me.clip("inventory.obj18").position(), placed);
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::Pouch));

  useAt({"hit3", "puzhit1"}, Item::BrassBalls, "hhit3")(me);
  EXPECT_EQ(me.text("cont_mc.level9.inventory.obj18.txt1"), "2");
  EXPECT_EQ(me.clip("round1").frame(), 2);
}

TEST_F(Level9, ADrawerDialSolvesOnlyOnceTheParchmentIsReadAndNotIfLeftAtOnce) {
  playUpTo(me, "a7");
  useAt({"hit3", "puzhit1"}, Item::BrassBalls, "hhit3")(me);
  // The dial goes round frames 2, 3 and 4. Five presses from 2 pass 3, 4, 2, 3 and end on 4, the
  // solving frame, which does nothing while the parchment is unread.
  me.press("round1.round_hit1", 5);
  me.wait(1s);
  EXPECT_EQ(me.clip("round1").frame(), 4);
  EXPECT_FALSE(me.flag("a10"));

  pressIn(Item::Parchment, {"panel7.parchment.s_hit5"})(me);
  me.closePanel();
  // Three presses are a full round, from 4 back to 4, now with the parchment read. Leaving before
  // the delay is over must drop the pending success, and the dial is back on 2 at the next visit.
  me.press("round1.round_hit1", 3);
  me.press("back_btn");
  me.wait(1s);
  EXPECT_FALSE(me.flag("a10"));

  me.visit({"hit3", "puzhit1"});
  EXPECT_EQ(me.clip("round1").frame(), 2);
  me.press("round1.round_hit1", 2);
  me.press("round1.round_hit1");  // Turned on, but the step runs all the same.
  me.wait(300ms);
  EXPECT_TRUE(me.flag("a10"));
  EXPECT_EQ(me.level().view(), "z3");
  EXPECT_FALSE(me.sees("puzhit1"));
  // The drawer shows its dial on the solving frame, even though the extra press had already turned
  // round1 past it.
  EXPECT_EQ(me.clip("puzdraw1.round1").frame(), 4);
}

TEST_F(Level9, TheParchmentOpenedJustAsTheLastDialIsSolvedIsGoneWhenItsPanelShuts) {
  playUpTo(me, "a12");
  me.visit({"hit3", "puzhit3"});
  me.press("round3.round_hit3", 2);
  // Opened inside the delay after the last turn, so the success takes the parchment away while its
  // panel is still up. Shutting the panel must then not bring the icon back.
  me.select(Item::Parchment);
  me.wait(500ms);
  EXPECT_EQ(me.level().view(), "z3");
  EXPECT_FALSE(me.holds(Item::Parchment));
  EXPECT_EQ(me.level().panels().inspected(), ItemId{Item::Parchment});
  me.closePanel();
  EXPECT_FALSE(me.sees("inventory.obj10"));
  EXPECT_EQ(me.clip("puzdraw1").frame(), 2);
}

TEST_F(Level9, TheHorsesOpenTheirDrawerOnlyWithTheMeadowSeen) {
  playUpTo(me, "a8");
  useAt({"hit4"}, Item::CarvedHorse, "hhit6")(me);
  EXPECT_TRUE(me.sees("horse4"));
  me.press("puzhit4");
  me.press("puzzleh1.horse1", 2);
  EXPECT_EQ(me.clip("puzzleh1.horse1").frame(), 1);
  me.press("puzzleh1.horse2");
  me.press("puzzleh1.horse3");
  me.wait(1s);
  EXPECT_FALSE(me.flag("a13"));

  pressIn(Item::PictureFrame, {"panel8.picture.s_hit6"})(me);
  me.visit({"hit4", "puzhit4"});
  me.press("puzzleh1.horse2");
  me.press("puzzleh1.horse3");
  // Unlike the drawer dials, which still turn during their delay, the horses take no press once
  // they stand right.
  EXPECT_FALSE(me.canPress("puzzleh1.horse1"));
  EXPECT_FALSE(me.flag("a13"));
  me.wait(100ms);
  EXPECT_TRUE(me.flag("a13"));
  EXPECT_EQ(me.level().view(), "z9");
  EXPECT_EQ(me.clip("horsedraw_mc").frame(), 2);
  EXPECT_FALSE(me.sees("puzhit4"));

  me.inspect(Item::PictureFrame);
  me.closePanel();
  // Solving the horses does not use the picture up: it can still be opened here, and is gone only
  // after the crank has been used at hhit7.
  EXPECT_TRUE(me.holds(Item::PictureFrame));
  me.press("horsedraw_mc.stobj13");
  useAt({"hit5"}, Item::Crank, "hhit7")(me);
  EXPECT_FALSE(me.holds(Item::PictureFrame));
}

TEST_F(Level9, TheGramophoneTakesSevenTurnsAndRemembersItsBall) {
  playUpTo(me, "a14");
  me.visit({"hit5"});
  me.press("gramophone.gr_hit", 7);
  EXPECT_EQ(me.clip("gramophone").frame(), 9);
  EXPECT_FALSE(me.sees("back_btn"));
  me.wait(600ms);
  EXPECT_TRUE(me.canPress("back_btn"));
  EXPECT_FALSE(me.canPress("gramophone.gr_hit"));

  me.visit({});
  // Coming back must restore the end state directly, with the ball in place and ready to press,
  // and not ask for the seven turns again.
  me.visit({"hit5"});
  EXPECT_EQ(me.clip("gramophone.ball_mmc").frame(), 4);
  EXPECT_TRUE(me.canPress("gramophone.ball_mmc.bl_hit"));
}

/// Where a hand of the clock points at `degrees` from three o'clock.
Point handAt(Player& me, double degrees) {
  // Long enough to give a clear direction from the clock's centre. Since y grows downwards,
  // negative angles point up: -30 gives about (130, -75), two o'clock, and 120 gives (-75, 130),
  // seven o'clock.
  constexpr double radius = 150;
  const double radians = degrees * std::acos(-1.0) / 180;
  return me.clip("clockpuzzle").toStage().map(Point{}) +
         Point{radius * std::cos(radians), radius * std::sin(radians)};
}

TEST_F(Level9, TheClockOpensOnlyWithTheBallOpenedAndThenSwingsItsPendulumOnce) {
  playUpTo(me, "a5");
  me.visit({"hit6", "clock_mc.clk_hit", "clock_mc.puzhit5"});
  me.drag("clockpuzzle.bigneedle", {handAt(me, -30)});
  me.drag("clockpuzzle.smallneedle", {handAt(me, 120)});
  me.wait(1s);
  EXPECT_FALSE(me.flag("a18"));

  pressIn(Item::HollowBall, {"panel4.ball.s_hit2"})(me);
  me.visit({"hit6", "clock_mc.puzhit5"});
  // The hands are set again in the other order, since either of them may be the last to reach its
  // mark.
  me.drag("clockpuzzle.smallneedle", {handAt(me, 120)});
  me.drag("clockpuzzle.bigneedle", {handAt(me, -30)});
  me.wait(200ms);
  EXPECT_TRUE(me.flag("a18"));
  EXPECT_EQ(me.level().view(), "z12");
  EXPECT_FALSE(me.holds(Item::HollowBall));
  EXPECT_TRUE(me.sees("stop_panel"));
  me.wait(800ms);
  EXPECT_FALSE(me.sees("stop_panel"));
  EXPECT_TRUE(me.game().advertShowing());  // The horses asked for it, and the clock shows it.
  me.closeAdvert();
  EXPECT_TRUE(me.canPress("clock_mc.pendulam.stobj8"));

  me.press("back_btn");
  EXPECT_EQ(me.level().view(), "bg1");
  me.visit({"hit6"});
  // Read without any wait, so the pendulum must already stand on its last frame and not swing a
  // second time.
  EXPECT_EQ(me.clip("clock_mc.pendulam").frame(), 6);
}

TEST_F(Level9, TheBallOpenedJustAsTheClockIsSolvedGoesAndItsPanelStaysCoveredAfterTheSwing) {
  playUpTo(me, "a18");
  me.visit({"hit6", "clock_mc.puzhit5"});
  me.drag("clockpuzzle.bigneedle", {handAt(me, -30)});
  me.drag("clockpuzzle.smallneedle", {handAt(me, 120)});
  me.select(Item::HollowBall);
  // The delay of 200 ms and the 800 ms after it, which were enough to lift stop_panel in the test
  // above, are long over by now. The cover stays because the ball's panel is still open, and
  // shutting that panel has to lift it.
  me.wait(1500ms);
  EXPECT_TRUE(me.flag("a17"));
  EXPECT_FALSE(me.holds(Item::HollowBall));
  EXPECT_TRUE(me.sees("stop_panel"));

  me.closePanel();
  EXPECT_FALSE(me.sees("stop_panel"));
  EXPECT_FALSE(me.sees("inventory.obj6"));
  EXPECT_TRUE(me.canPress("clock_mc.pendulam.stobj8"));
}

TEST_F(Level9, AMatchboxLeftInTheBottleComesWithTheBackButtonOnce) {
  playUpTo(me, "a19");
  me.press("bot.bot_hit", 3);
  EXPECT_TRUE(me.flag("a19"));
  me.press("back_btn");
  EXPECT_TRUE(me.holds(Item::Matchbox));
  EXPECT_FALSE(me.flag("temp14"));

  me.visit({"hit7"});
  // The matchbox was handed over on the way out, so the bottle is back on frame 1 and offers no
  // target for a second round.
  EXPECT_EQ(me.clip("bot").frame(), 1);
  EXPECT_FALSE(me.sees("hhit8"));
  me.press("back_btn");
  EXPECT_THAT(me.level().held(), testing::Contains(static_cast<int>(Item::Matchbox)));
}

TEST_F(Level9, TheFireBlocksTheRoomWhileItBurnsAndTheRopeTakesFourHaulsAndThenOneMore) {
  playUpTo(me, "b9");
  useAt({"hit8"}, Item::Match, "hhit9")(me);
  EXPECT_TRUE(me.sees("stop_panel"));
  me.wait(900ms);
  EXPECT_FALSE(me.sees("stop_panel"));

  playUpTo(me, "a21");
  me.press("deer.rope_hit1", 3);
  // Between the third and fourth haul there is no way back, so the rope cannot be left half
  // hauled. After the fourth the button returns, and frame 6 survives a visit elsewhere.
  EXPECT_FALSE(me.sees("back_btn"));
  me.press("deer.rope_hit1");
  EXPECT_EQ(me.clip("deer").frame(), 6);
  me.press("back_btn");
  me.visit({"hit9"});
  EXPECT_EQ(me.clip("deer").frame(), 6);
  me.press("deer.rope_hit1");
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_FALSE(me.sees("hit9"));
  EXPECT_EQ(me.clip("deer").frame(), 3);
  EXPECT_TRUE(me.canPress("deer.der_hit"));
}

TEST_F(Level9, TheBackButtonIsHiddenOnTheRoomAfterAPuzzlesJump) {
  playUpTo(me, "temp12");
  me.press("back_btn");
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_FALSE(me.sees("back_btn"));
}

TEST_F(Level9, TheDoorEndsTheLevelInNineHundredMilliseconds) {
  playUpTo(me, "temp17");
  pressAt({"deer.der_hit"}, {"stobj17"})(me);
  useAt({"hit10"}, Item::DoorKey, "hhit11")(me);
  // The ending has two stages: 550 ms after the key the level still runs, by 650 ms addlevel has
  // replaced it and the options are out of reach, and by 950 ms escapepage shows.
  me.wait(550ms);
  EXPECT_TRUE(me.canTap("options"));
  me.wait(100ms);
  EXPECT_FALSE(me.canTap("options"));
  EXPECT_EQ(me.game().screen(), "addlevel");
  me.wait(300ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

}  // namespace
}  // namespace vestry::tests
