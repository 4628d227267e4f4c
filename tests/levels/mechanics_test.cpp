// What all levels share, tried in level 1.
#include "levels/level1/progress.hpp"
#include "levels/level2/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level1::Item;
using testing::ElementsAre;

struct Mechanics : LevelTest<1> {
  // The order of these visits sets the order of the strip: ids 1, 3, 5, 6 and 11. Five items fill
  // one page exactly, so neither paging button works until a sixth arrives.
  void takeFiveItems() {
    pressAt({"hit1"}, {"handle1", "handle2"})(me);
    pressAt({"hit3"}, {"sill.object3"})(me);
    pressAt({"hit4"}, {"paper3"})(me);
    pressAt({"hit6"}, {"object6"})(me);
    pressAt({"hit7"}, {"shelf.object11"})(me);
  }
};

TEST_F(Mechanics, TheStripKeepsItsOrderAndClosesUp) {
  takeFiveItems();
  EXPECT_THAT(me.level().held(), ElementsAre(1, 3, 5, 6, 11));
  EXPECT_FALSE(me.canPress("next_inv"));
  EXPECT_FALSE(me.canPress("prev_inv"));

  useAt({"hit2"}, Item::Candles, "campfire.fire1")(me);
  EXPECT_THAT(me.level().held(), ElementsAre(3, 5, 6, 11));
  EXPECT_FALSE(me.sees("inv_box.obj1"));
  // With the first item used up, each later one moves forward a slot, so item 11 goes from the
  // fifth place to the fourth.
  EXPECT_EQ(me.clip("inv_box.obj11").position(), me.clip("inv_box.pos4").position());
}

TEST_F(Mechanics, ASixthItemOpensASecondPageWhichAPanelLeavesInReach) {
  takeFiveItems();
  me.inspect(Item::Ashtray);
  me.press("panel2.ashtray.a1");
  me.press("panel2.ashtray.a2");
  me.use(Item::Tissues, "panel2.ashtray.a3");
  pressAt({"hit7"}, {"teacup.paper4"})(me);
  me.visit({"hit8"});
  me.setDials("casket.s", {10, 1, 6, 9});
  me.press("casket.object7");
  pressIn(Item::PocketKnife,
          {"panel3.nif.knif1", "panel3.nif.knif3", "panel3.nif.knif2", "panel3.nif.object13"})(me);
  useAt({"hit1"}, Item::Screwdriver, "radio.hitradio")(me);
  me.press("radio.object9");
  // Item 5 was third and now stands behind 11: an item that is used up and gained again joins at
  // the end. Item 9 is sixth and falls on the second page, which is why its icon is not seen yet.
  ASSERT_THAT(me.level().held(), ElementsAre(1, 3, 11, 5, 7, 9));
  EXPECT_FALSE(me.sees("inv_box.obj9"));

  pressIn(Item::Photo, {"panel5.object11.object8"})(me);
  me.inspect(Item::Speaker);
  me.use(Item::HexKey, "panel4.speaker.speak");
  EXPECT_TRUE(me.flag("h7"));
  // Pages count from 0, so this is the second and last page: there is a way back but none forward,
  // even with the speaker's panel open.
  EXPECT_EQ(me.level().page(), 1);
  EXPECT_FALSE(me.canPress("next_inv"));
  EXPECT_TRUE(me.canPress("prev_inv"));
}

TEST_F(Mechanics, AWrongUseOnlyDeselects) {
  pressAt({"hit4"}, {"paper3"})(me);
  me.visit({"hit2"});
  me.select(Item::Tissues);
  EXPECT_TRUE(me.clip("inv_box.pos1").glow());
  me.press("campfire.fire1");
  EXPECT_EQ(me.level().selected(), std::nullopt);
  EXPECT_FALSE(me.clip("inv_box.obj5").glow() || me.clip("inv_box.pos1").glow());
  EXPECT_TRUE(me.holds(Item::Tissues));
}

TEST_F(Mechanics, AnOpenPanelCoversTheSceneAndTakesNoPressOnceClosing) {
  takeFiveItems();
  me.inspect(Item::PottedTree);
  EXPECT_FALSE(me.canPress("back_btn"));
  EXPECT_FALSE(me.canTap("options"));
  // Picking another item under an open panel selects it but does not switch panels. That selection
  // is dropped again when the panel closes.
  me.select(Item::Ashtray);
  EXPECT_EQ(me.level().panels().inspected(), ItemId{Item::PottedTree});

  me.press("panel1.close1");
  EXPECT_FALSE(me.canPress("panel1.plant.tree") || me.canPress("panel1.close1"));
  EXPECT_TRUE(me.canTap("options"));
  // Closing takes between 640 and 660 ms. The options button is back at once, while the scene and
  // the inspected item's icon must wait for the end.
  me.wait(640ms);
  EXPECT_FALSE(me.canPress("back_btn") || me.sees("inv_box.obj3"));
  me.wait(20ms);
  EXPECT_TRUE(me.canPress("back_btn") && me.sees("inv_box.obj3"));
  EXPECT_EQ(me.level().selected(), std::nullopt);
  EXPECT_FALSE(me.clip("inv_box.obj6").glow());
}

TEST_F(Mechanics, ACloserDoesNotShowAnItemThatWasConsumedUnderItsPanel) {
  playUpTo(me, "h2");
  // A closing panel normally puts its item's icon back, so it has to check first that the item is
  // still held.
  me.closePanel();
  EXPECT_THAT(me.level().held(), ElementsAre(4));
  EXPECT_FALSE(me.sees("inv_box.obj3"));
}

TEST_F(Mechanics, LeavingAViewDropsAPuzzlesSuccess) {
  playUpTo(me, "t1");
  me.visit({"hit8"});
  me.setDials("casket.s", {10, 1, 6, 9});
  // Pressed before the dials' delay has run out. The second of waiting afterwards would let a
  // success that was still pending set the flag.
  me.press("back_btn");
  me.wait(1s);
  EXPECT_FALSE(me.flag("t1"));
  EXPECT_FALSE(me.sees("back_btn"));
}

// Level 1's targets go with the frames they stand on, so this is tried on level 2's cat.
using UseTargets = LevelTest<2>;

TEST_F(UseTargets, AUseTargetGoesAsSoonAsItsLastUseIsMade) {
  playUpTo(me, "a1");
  me.visit({"hit4"});
  EXPECT_TRUE(me.sees("cat_hit"));
  // No wait follows: the flag and the target's removal belong to the same moment as the use.
  me.use(levels::level2::Item::Milk, "cat_hit");
  EXPECT_TRUE(me.flag("b1"));
  EXPECT_FALSE(me.sees("cat_hit"));
}

}  // namespace
}  // namespace vestry::tests
