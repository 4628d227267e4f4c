#include "levels/level5/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level5::Item;
using testing::ElementsAre;

struct Level5 : LevelTest<5> {
  void dollsInHand() {
    playUpTo(me, "th12");
    pressIn(Item::TravelCase, {"panel1.case.thing12"})(me);
    me.closePanel();
  }
};

const Route casketLid{"hit1", "zss1"};
const Route clockFace{"hit10", "zss8"};
const Route dials{"hit6", "zss5"};

std::string doll(int panel) { return "panel" + std::to_string(panel) + ".doll"; }

TEST_F(Level5, EachPartOfTheRoomOpensItsCloseUp) {
  const std::vector<std::string> views{"zoom1",  "zoom4",  "zoom6",  "zoom10", "zoom12", "zoom14",
                                       "zoom16", "zoom18", "zoom19", "zoom21", "zoom23", "zoom24"};
  for (std::size_t hit = 1; hit <= views.size(); ++hit) {
    me.visit({"hit" + std::to_string(hit)});
    EXPECT_EQ(me.level().view(), views[hit - 1]);
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), "bg1");
  }
}

// The slip is in whichever doll is opened last: 11, then 4, then 12.
TEST_F(Level5, TheDollOpenedLastHoldsTheSlip) {
  dollsInHand();
  struct Plain {
    Item item;
    int panel;
    std::vector<std::string> taps;
  };
  for (const Plain& plain : {Plain{Item::SecondDoll, 5, {"zs84", "zs85", "zs86"}},
                             Plain{Item::Doll, 4, {"zs81", "zs82", "zs83"}}}) {
    me.inspect(plain.item);
    const std::string close =
        "panel" + std::to_string(plain.panel) + ".close" + std::to_string(plain.panel);
    for (const std::string& tap : plain.taps) {
      me.press(doll(plain.panel) + "." + tap);
      EXPECT_FALSE(me.canPress(close)) << tap;
    }
    me.wait(300ms);
    EXPECT_TRUE(me.canPress(close));
    me.closePanel();
    EXPECT_FALSE(me.holds(plain.item));
  }
  EXPECT_EQ(me.counter("kk1"), 6);

  me.inspect(Item::ThirdDoll);
  me.press(doll(6) + ".zs87");
  EXPECT_EQ(me.clip(doll(6)).frame(), 3);
  me.press(doll(6) + ".zst8");
  EXPECT_EQ(me.counter("kk1"), 7);
  EXPECT_TRUE(me.flag("open25"));
  EXPECT_FALSE(me.flag("open11"));
  me.closePanel();
  EXPECT_TRUE(me.holds(Item::ThirdDoll));
}

// A doll tapped while its panel closes stays shut, and the count with it.
TEST_F(Level5, ADollTakesNoTapOnceItsPanelBeginsToClose) {
  dollsInHand();
  me.inspect(Item::Doll);
  const Point onDoll = me.reach("cont_mc.level5." + doll(4) + ".zs81");
  me.press("panel4.close4");
  me.tap(onDoll);
  me.wait(1s);
  EXPECT_EQ(me.counter("kk1"), 0);
  me.inspect(Item::Doll);
  EXPECT_EQ(me.clip(doll(4)).frame(), 1);
}

// The opened hatch is no way back to the screws.
TEST_F(Level5, TheUnscrewedHatchOffersNoWayToItsScrews) {
  playUpTo(me, "th1");
  me.visit({"hit3"});
  EXPECT_FALSE(me.sees("zss3"));
  EXPECT_EQ(me.clip("cup.cu2").frame(), 6);
}

// The room's cabinet is a picture of the close-up's: open, solved, and the tin gone once taken.
TEST_F(Level5, TheRoomShowsTheWallCabinetAsFarAsItHasCome) {
  playUpTo(me, "th13");
  me.visit({});
  EXPECT_EQ(me.clip("cabinet").frame(), 3);
  EXPECT_TRUE(me.sees("cabinet.thing13"));
  me.visit({"hit2"});
  me.press("cabinet.thing13");
  me.visit({});
  EXPECT_FALSE(me.sees("cabinet.thing13"));
}

// The cover of the fig's digging and that of a panel each stay up while either needs it.
TEST_F(Level5, APanelOpenedWhileTheFigIsDugKeepsTheRoomCovered) {
  playUpTo(me, "use3");
  useAt({"hit8"}, Item::Trowel, "plant.hitstobj3")(me);
  me.inspect(Item::Inkstand);
  EXPECT_EQ(me.clip("plant").frame(), 5);
  EXPECT_FALSE(me.canPress("back_btn"));
  me.closePanel();
  EXPECT_TRUE(me.canPress("back_btn"));
  EXPECT_TRUE(me.canPress("plant.thing8"));
}

// The closer takes every glow away, also from an item selected under the panel.
TEST_F(Level5, ClosingAPanelPutsOutTheGlowOfAnItemSelectedUnderIt) {
  playUpTo(me, "open4");
  me.inspect(Item::Inkstand);
  me.select(Item::CityMap);
  EXPECT_FALSE(me.level().panels().inspected() == ItemId{Item::CityMap});
  me.closePanel();
  EXPECT_FALSE(me.level().selected());
  EXPECT_FALSE(me.clip("storagedevice.stobj3").glow().has_value());
}

TEST_F(Level5, TheClockOpensOnlyForHandsSetAfterTheShutterIsUp) {
  playUpTo(me, "open18");
  const Point eight{432, 425};
  me.visit(clockFace);
  me.drag("soll2.big", {eight});
  me.drag("soll2.small", {eight});
  me.wait(1s);
  EXPECT_FALSE(me.flag("open2"));

  me.visit({"hit9"});
  for (int quarter = 1; quarter <= 4; ++quarter) me.press("win.ft" + std::to_string(quarter));
  me.visit(clockFace);
  me.drag("soll2.big", {eight});
  // The small hand let go off the mark undoes the big one's setting.
  me.drag("soll2.small", {{545, 230}});
  me.wait(1s);
  EXPECT_FALSE(me.flag("open2"));
  me.drag("soll2.small", {eight});
  me.drag("soll2.big", {{545, 230}, eight});
  me.wait(200ms);
  EXPECT_TRUE(me.flag("open2"));
  EXPECT_EQ(me.level().view(), "zoom23");
}

TEST_F(Level5, TheBrushTakesTheLatestWellsInk) {
  playUpTo(me, "th9");
  pressAt({"hit1"}, {"box1.thing9"})(me);
  me.inspect(Item::Inkstand);
  me.use(Item::Brush, "panel2.hitstobj9");
  EXPECT_FALSE(me.sees("panel2.hitstobj10"));
  me.press("panel2.c1.zs56");
  EXPECT_EQ(me.clip("storagedevice.stobj9.obj9").frame(), 2);
  me.use(Item::Brush, "panel2.hitstobj11");
  me.press("panel2.c3.zs55");
  EXPECT_EQ(me.clip("storagedevice.stobj9.obj9").frame(), 4);
}

// Closing the map as it takes its last ink leaves it inked, with its signs to enlarge.
TEST_F(Level5, TheMapShutWhileItTakesItsLastInkOpensInked) {
  playUpTo(me, "use8");
  const Walkthrough steps = walkthroughOf(5);
  const auto last = std::find_if(steps.begin(), steps.end(),
                                 [](const Step& step) { return step.done.flag() == "use8"; });
  last->act(me);
  me.closePanel();
  EXPECT_TRUE(me.flag("use8"));
  EXPECT_FALSE(me.holds(Item::Brush) || me.holds(Item::Inkstand));
  me.inspect(Item::CityMap);
  EXPECT_EQ(me.clip("panel3.map1").frame(), 24);
  me.press("panel3.map1.zsh2");
  EXPECT_EQ(me.clip("panel3.map1").frame(), 25);
}

// The map opened as the upper door opens is consumed under its panel, for good.
TEST_F(Level5, TheMapOpenedAsTheDoorOpensIsGoneWhenItsPanelCloses) {
  playUpTo(me, "open1");
  me.visit(dials);
  me.setDials("puz.s", {2, 4, 8});
  me.select(Item::CityMap);
  me.wait(1s);
  EXPECT_TRUE(me.flag("open1"));
  EXPECT_FALSE(me.holds(Item::CityMap));
  me.closePanel();
  EXPECT_FALSE(me.sees("storagedevice.stobj3"));
  EXPECT_EQ(me.level().view(), "zoom14");
  EXPECT_FALSE(me.sees("zss5"));
}

// The pictures take no tap while they fade in, and none once they are in order.
TEST_F(Level5, TheCasketsPicturesTakeTapsOnlyBetweenTheirFadeAndTheirSuccess) {
  playUpTo(me, "open20");
  me.visit(casketLid);
  EXPECT_FALSE(me.canPress("puz.ss1"));
  // The memory, played by the walkthrough's own step, leaves the pictures to sort.
  const Walkthrough steps = walkthroughOf(5);
  const auto casket = std::find_if(steps.begin(), steps.end(),
                                   [](const Step& step) { return step.done.flag() == "open20"; });
  ASSERT_NE(casket, steps.end());
  casket->act(me);
  for (int tile = 1; tile <= 9; ++tile) EXPECT_FALSE(me.canPress("puz.ss" + std::to_string(tile)));
  me.wait(300ms);
  EXPECT_TRUE(me.flag("open20"));
  EXPECT_EQ(me.level().view(), "zoom1");
}

TEST_F(Level5, TheFireHoldsThePlayerUntilItsThirdBurst) {
  playUpTo(me, "use2");
  useAt({"hit7"}, Item::Extinguisher, "fire.hitstobj2")(me);
  for (int burst = 1; burst <= 3; ++burst) {
    EXPECT_FALSE(me.sees("back_btn"));
    me.press("fire.zs91");
  }
  me.wait(600ms);
  EXPECT_TRUE(me.sees("back_btn"));
  EXPECT_EQ(me.clip("fire").frame(), 9);
  me.press("fire.zss6");
  EXPECT_EQ(me.level().view(), "zoom17");
}

TEST_F(Level5, TheDoorKeyEndsTheLevelOnce) {
  playUpTo(me, "th10");
  pressAt({"hit6"}, {"cup.cu1.thing10"})(me);
  useAt({"hit12"}, Item::DoorKey, "fdoor.hitstobj5")(me);
  me.wait(900ms);
  EXPECT_EQ(me.level().view(), "bg1");
  for (int hit = 1; hit <= 12; ++hit) EXPECT_FALSE(me.sees("hit" + std::to_string(hit)));
  me.wait(1500ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

struct Level5Animations : Level5, testing::WithParamInterface<Animation> {};

TEST_P(Level5Animations, TakeTheirTime) { expectItTakesItsTime(me, GetParam()); }

const Act turnTheKey = [](Player& me) {
  pressAt({"hit6"}, {"cup.cu1.thing10"})(me);
  useAt({"hit12"}, Item::DoorKey, "fdoor.hitstobj5")(me);
};

const Act dipTheBrush = [](Player& me) {
  pressAt({"hit1"}, {"box1.thing9"})(me);
  useIn(Item::Inkstand, Item::Brush, "panel2.hitstobj9")(me);
};

INSTANTIATE_TEST_SUITE_P(
    Uses, Level5Animations,
    testing::Values(Animation{"use1", useAt({"hit3", "zss3"}, Item::Screwdriver, "cu2.hitstobj1"),
                              "", "zoom6", 1200ms},
                    Animation{"use3", useAt({"hit8"}, Item::Trowel, "plant.hitstobj3"), "plant",
                              "5", 900ms},
                    Animation{"th10", turnTheKey, "", "bg1", 900ms},
                    Animation{"th9", dipTheBrush, "panel2.c1", "4", 600ms}));

}  // namespace
}  // namespace vestry::tests
