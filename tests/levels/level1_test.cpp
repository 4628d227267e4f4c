/*
 * Plays level 1 to chosen points of the walkthrough and checks what happens off its path, such as
 * using too few candles, leaving the radio early or trying a key too soon. Since playUpTo stops
 * before the named step, a test can call it again to carry on with the same player.
 */
#include "levels/level1/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level1::Item;
using Level1 = LevelTest<1>;

TEST_F(Level1, OneCandleDoesNotLightTheFire) {
  playUpTo(me, "c2");
  me.select(Item::Candles);
  EXPECT_EQ(me.text("cont_mc.level1.name_mc.name_txt"), "1 candle");
  useAt({"hit2"}, Item::Candles, "campfire.fire1")(me);
  EXPECT_FALSE(me.flag("h1"));
  EXPECT_FALSE(me.sees("name_mc"));
}

TEST_F(Level1, EachPlaceTakesOneTissue) {
  playUpTo(me, "h3");
  me.select(Item::Tissues);
  // The text is compared exactly, and the plural has two spaces after the number where the
  // singular has one.
  EXPECT_EQ(me.text("cont_mc.level1.name_mc.name_txt"), "2  tissues");
  playUpTo(me, "h4");
  EXPECT_EQ(me.counter("pcout"), 1);
  playUpTo(me, "t1");
  EXPECT_FALSE(me.holds(Item::Tissues));
}

TEST_F(Level1, TheDialsWakeAsSoonAsTheAshtrayIsClean) {
  playUpTo(me, "h4");
  pressAt({"hit8"}, {"casket.s1"})(me);
  EXPECT_EQ(me.clip("casket.s1").frame(), 1);
  useIn(Item::Ashtray, Item::Tissues, "panel2.ashtray.a3")(me);
  me.closePanel();
  // The casket is pressed again without a new visit, so the dials must wake in the view that is
  // already open.
  me.press("casket.s1");
  EXPECT_EQ(me.clip("casket.s1").frame(), 2);
}

TEST_F(Level1, TheKnifeComesBackOnceEvenIfTheRadioIsLeftAtOnce) {
  playUpTo(me, "h6");
  useAt({"hit1"}, Item::Screwdriver, "radio.hitradio")(me);
  EXPECT_FALSE(me.holds(Item::PocketKnife));
  me.press("back_btn");
  EXPECT_TRUE(me.holds(Item::PocketKnife));
}

TEST_F(Level1, TheKnifeComesBackFromTheRadioWithItsStrapUndone) {
  playUpTo(me, "n13");
  me.inspect(Item::PocketKnife);
  EXPECT_EQ(me.clip("panel3.nif.strap").frame(), 1);
  playUpTo(me, "n12");
  me.inspect(Item::PocketKnife);
  me.press("panel3.nif.knif1");
  EXPECT_EQ(me.clip("panel3.nif.strap").frame(), 2);
}

TEST_F(Level1, TheKnifeStaysGoneWhenItsBladeIsTakenBesideTheRadio) {
  playUpTo(me, "n9");
  me.wait(1s);
  pressIn(Item::PocketKnife, {"panel3.nif.knif1", "panel3.nif.object12"})(me);
  me.visit({});
  EXPECT_FALSE(me.holds(Item::PocketKnife));
}

TEST_F(Level1, TheRoomShowsWhatWasTaken) {
  playUpTo(me, "n8");
  me.visit({});
  for (const char* gone : {"handle1", "handle2", "paper3", "object3", "photo", "ash"}) {
    EXPECT_FALSE(me.sees(std::string("bg.") + gone)) << gone;
  }
}

TEST_F(Level1, TheKeysGoInOnlyInOrderAndTheDrawerEndsTheLevelTwoSecondsLater) {
  playUpTo(me, "h5");
  useAt({"hit5"}, Item::SquareKey, "cupboard.tvdraw.key1")(me);
  EXPECT_TRUE(me.holds(Item::SquareKey));

  playUpTo(me, "h10");
  useAt({"hit5"}, Item::TriangleKey, "cupboard.tvdraw.key3")(me);
  me.press("cupboard.tvdraw.handle");
  // The readings come 1450, 1950 and 2050 ms after the handle is pressed. The options button still
  // works at the first, is refused at the second while the screen is addlevel, and the escape page
  // has replaced that by the third.
  me.wait(1450ms);
  EXPECT_EQ(me.level().view(), "end_page");
  EXPECT_TRUE(me.canTap("options"));
  me.wait(500ms);
  EXPECT_FALSE(me.canTap("options"));
  EXPECT_EQ(me.game().screen(), "addlevel");
  me.wait(100ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

}  // namespace
}  // namespace vestry::tests
