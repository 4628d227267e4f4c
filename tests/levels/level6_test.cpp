#include "levels/level6/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level6::Item;
using testing::Contains;
using testing::Not;
using Level6 = LevelTest<6>;

const Route lightSwitch{"hit1"};
const Route cabinet{"hit5"};
const Route secondCabinet{"hit6"};
const Route candleStand{"hit12"};
const Route hatch{"hit14"};
const Route pennantLock{"hit6", "baseImage.cup1.cu3.zs1"};

constexpr int garland = static_cast<int>(Item::Garland);

struct Spot {
  double factor;  ///< 0 for one that zooms as far as the last.
  stage::Point at;
};

const std::vector<Spot> spots{
    {10, {95, 350}},  {0, {560, 170}},  {0, {790, 180}},  {12, {335, 240}}, {5, {520, 450}},
    {5, {740, 450}},  {15, {215, 170}}, {14, {440, 270}}, {15, {390, 610}}, {18, {960, 240}},
    {10, {110, 560}}, {10, {520, 352}}, {3, {215, 370}},  {10, {335, 350}}, {10, {620, 600}},
    {15, {250, 610}}, {15, {880, 600}}, {10, {740, 352}}, {4, {960, 430}}};

// The picture must cover the stage at every zoom, and each spot must come to the screen's centre.
TEST_F(Level6, EachHitAreaZoomsOntoItsSpotAndTheRoomStillFillsTheStage) {
  const auto name = [](std::size_t index) { return "hit" + std::to_string(index + 1); };
  double factor = 3;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const stage::Rect box = me.clip(name(i)).bounds();
    EXPECT_GE(std::min(box.width, box.height), 80) << name(i);
    for (std::size_t other = i + 1; other < spots.size(); ++other) {
      EXPECT_FALSE(me.clip(name(i)).overlaps(me.clip(name(other)))) << name(i) << name(other);
    }

    me.press(name(i));
    me.wait(1s);
    const stage::Rect room = me.clip("baseImage").bounds();
    if (spots[i].factor != 0) factor = spots[i].factor;
    EXPECT_DOUBLE_EQ(me.clip("baseImage").pose().scaleX, factor) << name(i);
    const stage::Point centre = me.clip("baseImage").toStage().map(spots[i].at);
    EXPECT_NEAR(centre.x, 573.5, 0.01) << name(i);
    EXPECT_NEAR(centre.y, 329.5, 0.01) << name(i);
    EXPECT_LE(room.x, 0) << name(i);
    EXPECT_LE(room.y, 0) << name(i);
    EXPECT_GE(room.x + room.width, 1200) << name(i);
    EXPECT_GE(room.y + room.height, 720) << name(i);
    me.press("back_btn");
    me.wait(500ms);
  }
}

// Else, once a puzzle view has been visited, the target would lie over the switches for good.
TEST_F(Level6, TheFullCandleStandShowsItsSwitchesOnEveryEntry) {
  playUpTo(me, "open15");
  me.visit({"hit6", "baseImage.cup1.cu2.zs1"});
  me.visit(candleStand);
  EXPECT_FALSE(me.sees("baseImage.hitstobj14"));
  EXPECT_EQ(me.clip("baseImage.place14").frame(), 10);
  me.press("baseImage.place14.s1");
  EXPECT_EQ(me.clip("baseImage.place14.li1").frame(), 2);
}

// The order is read from the candles alone: switch K stands under the K-th shortest.
TEST_F(Level6, EachSwitchStandsUnderACandleTallerThanTheLast) {
  playUpTo(me, "open15");
  const std::string stand = "baseImage.place14.";
  double shorter = 0;
  for (int part = 1; part <= 8; ++part) {
    const std::string number = std::to_string(part);
    const stage::Rect candle = me.clip(stand + "li" + number).bounds();
    EXPECT_GT(candle.height, shorter) << part;
    shorter = candle.height;
    for (const char* below : {"s", "n"}) {
      const stage::Rect under = me.clip(stand + below + number).bounds();
      EXPECT_NEAR(under.centre().x, candle.centre().x, 1) << below << part;
      EXPECT_GT(under.y, candle.y) << below << part;
    }
  }
}

// A press in the zoom-out used to reach the cabinet door under the hidden back button.
TEST_F(Level6, TheDoorsTakeNoPressWhileTheRoomZoomsOut) {
  me.visit(secondCabinet);
  me.press("back_btn");
  me.wait(100ms);
  const stage::Clip& door = me.clip("baseImage.cup1.cu1.zs1");
  me.tap(door.bounds().centre());
  me.wait(1s);
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_TRUE(me.canPress("hit6"));
}

// Two clicks start two zoom-outs; the first one's end must not let a new zoom be cut short.
TEST_F(Level6, ASecondClickOnTheLightSwitchZoomsOutOnce) {
  me.visit(lightSwitch);
  me.press("baseImage.light_switch.zs1", 2);
  ASSERT_TRUE(me.waitUntil([&] { return me.canPress("hit5"); }));
  me.press("hit5");
  me.wait(1s);
  EXPECT_FALSE(me.sees("hit1"));
  EXPECT_TRUE(me.sees("back_btn"));
  EXPECT_FALSE(me.sees("baseImage.blackbg"));
  EXPECT_EQ(me.clip("baseImage.li1").frame(), 2);
  EXPECT_DOUBLE_EQ(me.clip("baseImage").pose().scaleX, 5);
}

// The garland went while its panel was open; closing the panel must not bring it back.
TEST_F(Level6, TheGarlandTakenUnderItsOpenPanelStaysGone) {
  playUpTo(me, "open5");
  me.visit(pennantLock);
  me.setDials("solvp3.s", {16, 1, 18, 20, 25, 20, 9, 13});
  me.turn("solvp3.s9", 5);
  me.inspect(Item::Garland);
  me.wait(500ms);
  ASSERT_EQ(me.level().view(), "bg1");
  EXPECT_THAT(me.level().held(), Not(Contains(garland)));
  EXPECT_TRUE(me.sees("panel_stop_mc"));

  me.closePanel();
  me.wait(1s);
  EXPECT_FALSE(me.sees("storagedevice.stobj4"));
  EXPECT_FALSE(me.sees("panel_stop_mc"));
  EXPECT_TRUE(me.flag("fr5"));
}

// Pressing the hatch's button is then the only way out of its close-up.
TEST_F(Level6, TheOpenedHatchKeepsThePlayerUntilItsButtonIsPressed) {
  playUpTo(me, "open10");
  useAt(hatch, Item::SquareKey, "baseImage.hitstobj13")(me);
  me.wait(1s);
  EXPECT_FALSE(me.canPress("back_btn"));
  me.press("baseImage.place13.zs1");
  EXPECT_TRUE(me.sees("back_btn"));
  EXPECT_EQ(me.clip("baseImage.place13").frame(), 3);
}

TEST_F(Level6, TheLampsGoInOnlyOnceAllEightAreHeld) {
  playUpTo(me, "g22");
  EXPECT_EQ(me.clip("storagedevice.stobj18.txt1").field()->text, "4");
  me.visit(candleStand);
  me.use(Item::CandleLamps, "baseImage.hitstobj14");
  EXPECT_EQ(me.clip("baseImage.place14").frame(), 1);
  EXPECT_EQ(me.counter("gcout"), 4);

  playUpTo(me, "use21");
  EXPECT_TRUE(me.flag("gvarr"));
  me.visit(candleStand);
  for (int lamps = 1; lamps <= 7; ++lamps) {
    me.use(Item::CandleLamps, "baseImage.hitstobj14");
    EXPECT_EQ(me.clip("baseImage.place14").frame(), lamps + 1);
  }
  EXPECT_EQ(me.clip("storagedevice.stobj18.txt1").field()->text, "1");
  me.use(Item::CandleLamps, "baseImage.hitstobj14");
  EXPECT_EQ(me.clip("baseImage.place14").frame(), 10);
  EXPECT_FALSE(me.holds(Item::CandleLamps));
  EXPECT_FALSE(me.sees("baseImage.hitstobj14"));
}

TEST_F(Level6, TheSolvedSwitchesStayLitAndDeadOnReentry) {
  playUpTo(me, "open4");
  EXPECT_EQ(me.clip("baseImage.place14.li8").frame(), 9);
  me.visit({"hit6", "baseImage.cup1.cu2.zs1"});
  me.visit(candleStand);
  for (int part = 1; part <= 8; ++part) {
    const std::string number = std::to_string(part);
    EXPECT_EQ(me.clip("baseImage.place14.s" + number).frame(), 2);
    EXPECT_EQ(me.clip("baseImage.place14.li" + number).frame(), 2);
    EXPECT_EQ(me.clip("baseImage.place14.n" + number).frame(), 2);
    EXPECT_FALSE(me.clip("baseImage.place14.s" + number).armed());
  }
}

// The garland's icon is the gate: a lock set before it was unfolded opens at the next press that
// keeps the word.
TEST_F(Level6, ThePennantLockOpensOnlyOnceTheGarlandHasBeenUnfolded) {
  playUpTo(me, "th4");
  pressAt(cabinet, {"baseImage.cup.cu3.thing4"})(me);
  me.visit(pennantLock);
  const std::vector<int> word{16, 1, 18, 20, 25, 20, 9, 13, 5};
  me.setDials("solvp3.s", word);
  me.wait(1s);
  EXPECT_FALSE(me.flag("open5"));

  me.inspect(Item::Garland);
  me.press("panel4.garland.zs1");
  me.closePanel();
  me.setDials("solvp3.s", word);
  me.wait(400ms);
  EXPECT_TRUE(me.flag("open5"));
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_THAT(me.level().held(), Not(Contains(garland)));
}

TEST_F(Level6, TheCodeZoomsOutOpensTheDoorAndEndsTheLevelTwoSecondsLater) {
  playUpTo(me, "open10");
  useAt(hatch, Item::SquareKey, "baseImage.hitstobj13")(me);
  me.press("baseImage.place13.zs1");
  for (const int digit : {7, 8, 3, 7})
    me.press("baseImage.place13.keypad.q" + std::to_string(digit));
  EXPECT_TRUE(me.sees("stop_mc"));
  me.wait(600ms);
  EXPECT_EQ(me.clip("baseImage").pose().scaleX, 1);
  EXPECT_EQ(me.clip("baseImage.fdoor").frame(), 3);
  EXPECT_TRUE(me.sees("stop_mc"));
  me.wait(1s);
  EXPECT_FALSE(me.canTap("options"));
  me.wait(300ms);
  EXPECT_EQ(me.game().screen(), "addlevel");
  me.wait(200ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

// A puzzle view has no picture to zoom out of: back leads to the whole room, zoomed out.
TEST_F(Level6, BackFromAPuzzleViewShowsTheWholeRoom) {
  me.visit({"hit6", "baseImage.cup1.cu1.zs1"});
  ASSERT_EQ(me.level().view(), "zoom1");
  me.press("back_btn");
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_FALSE(me.sees("back_btn"));
  EXPECT_DOUBLE_EQ(me.clip("baseImage").pose().scaleX, 1);
  for (int hit = 1; hit <= 19; ++hit) EXPECT_TRUE(me.canPress("hit" + std::to_string(hit))) << hit;
}

// The moon and the painting zoom as far as the last spot did, or 3 x on a fresh entry.
TEST_F(Level6, TheMoonAndThePaintingKeepTheLastFactor) {
  me.press("hit2");
  me.wait(1s);
  EXPECT_DOUBLE_EQ(me.clip("baseImage").pose().scaleX, 3);
  me.press("back_btn");
  me.wait(500ms);
  me.press("hit10");
  me.wait(1s);
  me.press("back_btn");
  me.wait(500ms);
  me.press("hit3");
  me.wait(1s);
  EXPECT_DOUBLE_EQ(me.clip("baseImage").pose().scaleX, 18);
}

// The night's wash is a picture only: what lies under it opens in the dark.
TEST_F(Level6, TheDarkLetsTheCabinetDoorBeOpened) {
  me.visit(cabinet);
  me.press("baseImage.cup.cu1.zs1");
  EXPECT_TRUE(me.flag("open1"));
  EXPECT_TRUE(me.sees("baseImage.blackbg"));
}

// The carton comes back while it still holds the bulb, and goes once the bulb is out.
TEST_F(Level6, TheCartonGoesOnlyOnceItsBulbIsTaken) {
  me.visit(cabinet);
  me.press("baseImage.cup.cu1.zs1");
  me.press("baseImage.cup.cu1.thing1");
  me.inspect(Item::Carton);
  me.closePanel();
  me.wait(600ms);
  EXPECT_TRUE(me.sees("storagedevice.stobj1"));

  me.inspect(Item::Carton);
  me.press("panel1.carton.zs1");
  EXPECT_EQ(me.clip("storagedevice.stobj1.obj1").frame(), 2);
  me.press("panel1.carton.thing5");
  me.closePanel();
  me.wait(600ms);
  EXPECT_FALSE(me.holds(Item::Carton));
  EXPECT_TRUE(me.flag("fr1"));
}

}  // namespace
}  // namespace vestry::tests
