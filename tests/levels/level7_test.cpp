#include "levels/level7/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level7::Item;
using Level7 = LevelTest<7>;

const Route door{"hit1"};
const Route television{"hit2"};
const Route recordRack{"hit4"};
const Route leftDoor{"next_btt", "hit2"};
const Route rightDoor{"next_btt", "hit3"};

const std::string shutter = "baseImage.place1";
const std::string beads = "baseImage.cup.cu1.solp1.s";

std::string icon(Item item) {
  const std::string number = std::to_string(static_cast<int>(item));
  return "storagedevice.stobj" + number;
}

/// Moves the beads of a fresh track to the card's places, each as far as the one ahead lets it.
/// Stops before the press that would set the last one.
void setBeadsButOne(Player& me) {
  const std::vector<int> wanted{5, 3, 7, 3, 6, 4, 2, 7};
  const auto bead = [](std::size_t index) { return beads + std::to_string(index + 1); };
  const auto missing = [&] {
    int presses = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      presses += (wanted[i] - me.clip(bead(i)).frame() + 16) % 16;
    }
    return presses;
  };
  while (missing() > 1) {
    for (std::size_t i = 0; i < wanted.size() && missing() > 1; ++i) {
      if (me.clip(bead(i)).frame() != wanted[i]) me.press(bead(i));
    }
  }
}

void pressLastBead(Player& me) {
  const std::vector<int> wanted{5, 3, 7, 3, 6, 4, 2, 7};
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const std::string bead = beads + std::to_string(i + 1);
    if (me.clip(bead).frame() != wanted[i]) me.press(bead);
  }
}

TEST_F(Level7, TheCameraZoomsOnAHitAreaAndOnlyThenLetsThePictureBePressed) {
  const std::string sleeveButton = "baseImage.cdp.cd.zs1";
  EXPECT_FALSE(me.canPress(sleeveButton));
  me.press("hit4");
  EXPECT_FALSE(me.sees("next_btt"));
  EXPECT_FALSE(me.canPress("back_btn"));
  me.wait(800ms);
  EXPECT_FALSE(me.canPress("back_btn"));
  EXPECT_FALSE(me.canPress(sleeveButton));
  me.wait(200ms);
  EXPECT_TRUE(me.canPress("back_btn"));
  EXPECT_TRUE(me.canPress(sleeveButton));

  me.press("back_btn");
  EXPECT_FALSE(me.canPress(sleeveButton));
  me.wait(500ms);
  EXPECT_TRUE(me.canPress("next_btt"));
  EXPECT_TRUE(me.canPress("hit1"));
  EXPECT_FALSE(me.flag("open9"));
}

TEST_F(Level7, TheRoomsKeepTheStripAndShowWhatWasDoneOnEveryReturn) {
  playUpTo(me, "open2");
  const std::vector<int> held = me.level().held();
  me.visit(leftDoor);
  me.visit(television);
  EXPECT_EQ(me.level().held(), held);
  EXPECT_EQ(me.clip("baseImage.tv").frame(), 5);
  EXPECT_FALSE(me.sees("baseImage.hitstobj7"));
  EXPECT_FALSE(me.sees("baseImage.hitstobj6"));
  EXPECT_EQ(me.clip("baseImage.place6").frame(), 19);
  EXPECT_FALSE(me.sees("baseImage.place6.thing5"));
  EXPECT_EQ(me.clip("baseImage.cdp.cd").frame(), 2);

  me.visit(leftDoor);
  EXPECT_EQ(me.clip("baseImage.cup.cu1").frame(), 2);
  EXPECT_FALSE(me.sees("baseImage.cup.cu1.thing8"));
  EXPECT_EQ(me.clip("baseImage.cup2").frame(), 3);
  EXPECT_FALSE(me.sees("baseImage.thing17"));
}

// The beads keep their order round the track, and the card has to have been read.
TEST_F(Level7, ABeadCannotStepOntoAnotherAndTheBeadsOpenOnlyOnceTheCardIsRead) {
  playUpTo(me, "th5");
  pressAt({"hit3"}, {"baseImage.place6.thing5"})(me);
  me.visit(leftDoor);
  me.press(beads + "7");  // Bead 8 stands on the next cell.
  EXPECT_EQ(me.clip(beads + "7").frame(), 1);
  me.press(beads + "8");
  me.press(beads + "7");
  EXPECT_EQ(me.clip(beads + "7").frame(), 2);

  me.visit({});
  me.visit(leftDoor);
  setBeadsButOne(me);
  pressLastBead(me);
  me.wait(400ms);
  EXPECT_FALSE(me.flag("open1"));

  me.inspect(Item::FoldedCard);
  me.press("panel5.objj.zs");
  me.closePanel();
  me.press(beads + "1");  // Bead 6 is ahead, so it stays on its place, and all are set.
  me.wait(400ms);
  EXPECT_TRUE(me.flag("open1"));
  EXPECT_FALSE(me.holds(Item::FoldedCard));
  EXPECT_EQ(me.clip("baseImage.cup.cu1").frame(), 2);
}

// A panel opened in the moment between a lock's solving press and its opening keeps the card,
// which the lock then takes; the panel must not bring it back.
TEST_F(Level7, AClueTakenWhileItsPanelIsOpenStaysGoneWhenThePanelCloses) {
  playUpTo(me, "open1");
  me.visit(leftDoor);
  setBeadsButOne(me);
  me.pace = 10ms;
  pressLastBead(me);
  me.select(Item::FoldedCard);
  me.wait(400ms);
  ASSERT_TRUE(me.flag("open1"));
  EXPECT_FALSE(me.holds(Item::FoldedCard));
  me.pace = 100ms;
  me.closePanel();
  me.wait(600ms);
  EXPECT_FALSE(me.sees(icon(Item::FoldedCard)));
  EXPECT_FALSE(me.holds(Item::FoldedCard));
}

TEST_F(Level7, TheRouteCountsOnlyOnceTheMapIsUnfolded) {
  playUpTo(me, "th7");
  pressAt({"next_btt", "hit4"}, {"baseImage.cup.cu2.thing7"})(me);
  const std::string grid = "baseImage.cup.cu3.solp3.s";
  me.visit(rightDoor);
  me.press(grid + "1");
  EXPECT_FALSE(me.clip(grid + "1").glow());

  me.inspect(Item::StreetMap);
  me.press("panel7.objj.zs");
  me.visit(rightDoor);
  me.press(grid + "1");
  me.press(grid + "2");
  EXPECT_TRUE(me.clip(grid + "2").glow());
  me.press(grid + "14");  // Not on the route: it starts again.
  EXPECT_FALSE(me.clip(grid + "1").glow());
  for (int cell = 1; cell <= 13; ++cell) me.press(grid + std::to_string(cell));
  EXPECT_TRUE(me.flag("open3"));
  EXPECT_FALSE(me.holds(Item::StreetMap));
  EXPECT_EQ(me.clip("baseImage.cup.cu3").frame(), 2);
}

// The case goes only with the second of its two things; its icon shows what is left in it.
TEST_F(Level7, TheCaseStaysUntilBothItsThingsAreTaken) {
  playUpTo(me, "th16");
  pressIn(Item::ScrewedCase, {"panel3.objj.thing16"})(me);
  me.closePanel();
  EXPECT_TRUE(me.holds(Item::ScrewedCase));
  EXPECT_EQ(me.clip(icon(Item::ScrewedCase) + ".obj3").frame(), 6);
  EXPECT_FALSE(me.sees(icon(Item::ScrewedCase) + ".obj3.thing16"));
  EXPECT_TRUE(me.sees(icon(Item::ScrewedCase) + ".obj3.thing15"));

  pressIn(Item::ScrewedCase, {"panel3.objj.thing15"})(me);
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::ScrewedCase));
}

TEST_F(Level7, TheDoorKeyFitsOnlyOnceTheShutterIsUp) {
  playUpTo(me, "use4");
  me.visit(door);
  me.use(Item::DoorKey, "baseImage.hitstobj4");
  EXPECT_TRUE(me.holds(Item::DoorKey));
  EXPECT_FALSE(me.flag("use5"));
  EXPECT_EQ(me.clip(shutter).frame(), 1);
}

// The key may follow the crank while the shutter still rises: it rises on to the open door, and
// from the key on nothing takes a press, so the room cannot be left before the end.
TEST_F(Level7, TheKeyUsedWhileTheShutterRisesOpensTheDoorWithNoWayBack) {
  playUpTo(me, "use4");
  me.visit(door);
  me.use(Item::CrankHandle, "baseImage.hitstobj4");
  me.use(Item::DoorKey, "baseImage.hitstobj4");
  ASSERT_LT(me.clip(shutter).frame(), 30);
  EXPECT_TRUE(me.flag("use5"));
  EXPECT_FALSE(me.holds(Item::DoorKey));
  EXPECT_FALSE(me.sees("baseImage.hitstobj4"));
  EXPECT_TRUE(me.sees("stop_mc"));
  EXPECT_FALSE(me.canPress("back_btn"));
  EXPECT_TRUE(me.waitUntil([&] { return me.level().escaping(); }));
  EXPECT_EQ(me.clip(shutter).frame(), 47);
  EXPECT_TRUE(me.waitUntil([&] { return me.game().screen() == "escapepage"; }));
}

// An open panel covers the room buttons and both back buttons, so no room is left under it.
TEST_F(Level7, AnOpenPanelCoversTheRoomButtonsAndTheBackButtons) {
  playUpTo(me, "th17");
  me.visit({});
  me.inspect(Item::FoldedCard);
  EXPECT_FALSE(me.canPress("next_btt"));
  me.closePanel();
  me.wait(600ms);
  me.press("next_btt");
  me.inspect(Item::FoldedCard);
  EXPECT_FALSE(me.canPress("prev_btt"));
  me.closePanel();
  me.wait(600ms);
  me.press("hit2");
  me.wait(1s);
  me.inspect(Item::FoldedCard);
  EXPECT_FALSE(me.canPress("pback_btn"));
}

}  // namespace
}  // namespace vestry::tests
