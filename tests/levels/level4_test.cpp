/*
 * Plays level 4 from a fixed seed, because the order of the symbols on the chart box is random.
 * Much of it follows the lid of that box: its symbols are swapped into order, its tiles turn over,
 * and the tiles are then turned to their final frames in a set sequence. The helpers in the
 * fixture carry out those stages, and the tests interrupt them with wrong turns, open panels and
 * early exits. The rest covers the other items, the exact timing of the ending, and what the room
 * shows late in the level.
 */
#include "levels/level4/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level4::Item;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

const Route chartBoxLid{"hit3", "zss3"};

// The tile itself takes presses once the symbols are in order and the tiles have finished turning
// over. Before that, presses go to the symbol on it.
std::string lidTile(int number) { return "puz1.s" + std::to_string(number); }
/// What takes the presses while the symbols are put in order.
std::string lidSymbol(int number) { return lidTile(number) + ".s"; }

/// A seed whose random code is not in order already, so that the lid's symbols need swapping.
constexpr std::uint64_t shuffledCode = 2;

// Starts the level itself, because the player has to be created with the chosen seed.
struct Level4 : testing::Test {
  Player me{{.seed = shuffledCode}};

  Level4() { me.startLevel(4); }
  // A symbol's frame is its number, so a tile is right when symbolOn(tile) equals tile.
  int symbolOn(int tile) { return me.clip(lidSymbol(tile)).frame(); }
  std::vector<int> tileFrames() {
    std::vector<int> frames;
    for (int tile = 1; tile <= 4; ++tile) frames.push_back(me.clip(lidTile(tile)).frame());
    return frames;
  }

  /// Comes to the lid afresh and swaps its symbols into order, which turns the tiles over.
  void orderSymbols() {
    // Passing through the room first restarts the lid, even when the player is already looking at
    // it.
    me.visit({});
    me.visit(chartBoxLid);
    bool swapped = false;
    // Settles the tiles from left to right. With symbols 3, 1, 2, 4, tile 1 trades with tile 2 to
    // give 1, 3, 2, 4, and tile 2 then trades with tile 3 to give 1, 2, 3, 4.
    for (int tile = 1; tile <= 4; ++tile) {
      if (symbolOn(tile) == tile) continue;
      // The tiles to the left are settled, so the wanted symbol lies further right and the search
      // ends by tile 4.
      int other = tile + 1;
      while (symbolOn(other) != tile) ++other;
      me.press(lidSymbol(tile));
      me.press(lidSymbol(other));
      swapped = true;
    }
    // The order is checked on a press. Symbols that are already in order still need one before the
    // tiles turn over.
    if (!swapped) me.press(lidSymbol(1));
  }

  // The same tile is pressed and watched, and the presses stop when it shows the wanted frame.
  void turnTo(int tile, int frame) { me.pressUntil(lidTile(tile), lidTile(tile), frame); }
};

TEST_F(Level4, EachPartOfTheRoomOpensItsCloseUp) {
  // The views follow the numbers of the hit areas, so hit7 comes before hit8 although it opens
  // zoom23 and hit8 opens zoom17.
  const std::vector<std::string> views{"zoom1",  "zoom4",  "zoom6",  "zoom8",  "zoom9", "zoom11",
                                       "zoom23", "zoom17", "zoom18", "zoom25", "zoom20"};
  for (std::size_t hit = 1; hit <= views.size(); ++hit) {
    me.visit({"hit" + std::to_string(hit)});
    EXPECT_EQ(me.level().view(), views[hit - 1]);
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), "bg1");
  }
}

TEST_F(Level4, TheBoxAndItsLidShowOneRandomOrderOfTheFourSymbols) {
  me.visit({"hit3"});
  std::vector<int> onBox;
  for (int symbol = 1; symbol <= 4; ++symbol) {
    onBox.push_back(me.clip("box.ss" + std::to_string(symbol)).frame());
  }
  EXPECT_THAT(onBox, UnorderedElementsAre(1, 2, 3, 4));
  // Confirms that the seed really shuffles the symbols. Otherwise the tests that put them in order
  // would have nothing to swap.
  EXPECT_THAT(onBox, testing::Not(ElementsAre(1, 2, 3, 4)));
  me.visit(chartBoxLid);
  EXPECT_THAT(onBox, ElementsAre(symbolOn(1), symbolOn(2), symbolOn(3), symbolOn(4)));
}

TEST_F(Level4, TheGullLeavesTheChartOnlyWhileThePlayerLooksAway) {
  playUpTo(me, "use5");
  useAt({"hit2"}, Item::Biscuit, "basket.hitstobj5")(me);
  me.wait(2s);
  // Two seconds of watching must leave the basket on frame 2. It moves to frame 3 once the player
  // has gone to the room.
  EXPECT_EQ(me.clip("basket").frame(), 2);
  me.visit({});
  EXPECT_EQ(me.clip("basket").frame(), 3);
  me.visit({"hit2"});
  EXPECT_TRUE(me.canPress("basket.thing1"));
}

TEST_F(Level4, SymbolsInOrderTurnOverOnlyOnceTheChartIsRead) {
  playUpTo(me, "open8");
  orderSymbols();
  me.wait(3s);
  // The symbols are in order but the chart has not been read, so even after three seconds no tile
  // has turned.
  EXPECT_THAT(tileFrames(), ElementsAre(1, 1, 1, 1));
  pressIn(Item::SeaChart, {"panel1.chart.zs1"})(me);
  me.closePanel();
  // A press that leaves them in order: the second of a pair on one tile, or a first.
  const bool halfSwapped = me.clip(lidSymbol(1)).glow().has_value();
  me.press(lidSymbol(halfSwapped ? 1 : 2));
  me.wait(1s);
  // Tile 1 has turned by now but cannot be pressed yet. The tiles are released together once all
  // four show their resting frames 6, 8, 3 and 3.
  EXPECT_EQ(me.clip(lidTile(1)).frame(), 6);
  EXPECT_FALSE(me.canPress(lidTile(1)));
  me.wait(1600ms);
  EXPECT_THAT(tileFrames(), ElementsAre(6, 8, 3, 3));
  EXPECT_TRUE(me.canPress(lidTile(1)));
}

TEST_F(Level4, ATileTurnedOutOfItsTurnSendsTheOthersBackToRest) {
  playUpTo(me, "open5");
  orderSymbols();
  // Tile 4 comes second, after tile 1. Turned first it does reach frame 2, but cl2 is not set.
  turnTo(4, 2);
  EXPECT_THAT(tileFrames(), ElementsAre(6, 8, 3, 2));
  EXPECT_FALSE(me.flag("cl2"));

  turnTo(1, 5);
  turnTo(4, 2);
  EXPECT_TRUE(me.flag("cl1") && me.flag("cl2"));
  // Tile 3 is pressed before its turn: it moves from 3 to 4, while tiles 1 and 4 fall back to 6
  // and 3 and lose their flags.
  me.press(lidTile(3));
  EXPECT_THAT(tileFrames(), ElementsAre(6, 8, 4, 3));
  EXPECT_FALSE(me.flag("cl1") || me.flag("cl2"));

  turnTo(1, 5);
  // One press too many takes tile 1 from 5 on to 6, which clears cl1. Tile 3 is back at rest too.
  me.press(lidTile(1));
  EXPECT_FALSE(me.flag("cl1"));
  EXPECT_THAT(tileFrames(), ElementsAre(6, 8, 3, 3));
}

// The panel and the reveal share one cover, which stays up while either needs it.
TEST_F(Level4, APanelOpenedDuringTheRevealLeavesTheTilesCovered) {
  playUpTo(me, "open5");
  orderSymbols();
  me.inspect(Item::Twine);
  me.closePanel();
  // Makes sure the reveal is still running. If it had finished, the next check would say nothing
  // about the cover.
  ASSERT_EQ(me.clip(lidTile(4)).frame(), 1);
  EXPECT_FALSE(me.canPress(lidTile(1)) || me.canPress("back_btn"));
  me.wait(1s);
  EXPECT_TRUE(me.canPress(lidTile(1)));
}

// The chart, opened in the moment before the box opens, goes under its panel for good.
TEST_F(Level4, TheChartOpenedAsTheBoxOpensIsGoneWhenItsPanelCloses) {
  playUpTo(me, "open5");
  // The solution runs through the tiles in the order 1, 4, 2, 3. The last one is given a fixed
  // seven presses from its resting frame 3.
  orderSymbols();
  turnTo(1, 5);
  turnTo(4, 2);
  turnTo(2, 7);
  me.press(lidTile(3), 7);
  // The chart is spent when the box opens, so its panel has to come up inside the delay before
  // that.
  me.select(Item::SeaChart);
  me.wait(500ms);
  EXPECT_TRUE(me.flag("open5"));
  EXPECT_EQ(me.level().view(), "zoom6");
  EXPECT_FALSE(me.holds(Item::SeaChart));
  me.closePanel();
  EXPECT_FALSE(me.sees("storagedevice.stobj1"));
  EXPECT_THAT(me.level().held(), ElementsAre(3, 5));
}

// The success waits 300 ms, and is dropped with the lid if the player leaves first.
TEST_F(Level4, LeavingTheLidAsItOpensStartsItAfresh) {
  playUpTo(me, "open5");
  orderSymbols();
  turnTo(1, 5);
  turnTo(4, 2);
  turnTo(2, 7);
  me.press(lidTile(3), 7);
  me.press("back_btn");
  me.wait(1s);
  EXPECT_FALSE(me.flag("open5"));
  // The chart is used up by the opening itself, so a cancelled opening must leave it with the
  // player.
  EXPECT_TRUE(me.holds(Item::SeaChart));
  me.visit(chartBoxLid);
  EXPECT_THAT(tileFrames(), ElementsAre(1, 1, 1, 1));
}

TEST_F(Level4, AClamOpenedAndPutAwayStillOffersItsPearl) {
  playUpTo(me, "th7");
  // playUpTo leaves the clam open in its panel with the pearl untaken. Closing the panel now must
  // not use up the clam.
  me.closePanel();
  EXPECT_TRUE(me.holds(Item::Clam));
  EXPECT_EQ(me.clip("storagedevice.stobj2.obj2").frame(), 2);
  pressIn(Item::Clam, {"panel2.clam.thing7"})(me);
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::Clam));
  EXPECT_TRUE(me.flag("fr1"));
}

TEST_F(Level4, TheLockerStaysShutUntilTheLighthouseThrowsItsCode) {
  playUpTo(me, "use2");
  me.visit({"hit5", "zss4"});
  me.setDials("puz.s", {3, 1, 2});
  // The bulb is not in the lighthouse yet, so the dials must not open the locker. The wait rules
  // out a late success.
  me.wait(1s);
  EXPECT_FALSE(me.flag("open1"));
}

// A light that comes on under an open panel leaves the room covered until the panel shuts.
TEST_F(Level4, ALightThatComesOnUnderAPanelLeavesTheRoomCovered) {
  playUpTo(me, "use2");
  useAt({"hit4"}, Item::LightBulb, "light.hitstobj2")(me);
  EXPECT_FALSE(me.canPress("back_btn"));
  me.inspect(Item::Twine);
  me.wait(1s);
  // Frame 7 is where the light ends up, so the panel is now the one thing covering the room.
  EXPECT_EQ(me.clip("light").frame(), 7);
  EXPECT_FALSE(me.canPress("back_btn"));
  me.closePanel();
  EXPECT_TRUE(me.canPress("back_btn"));
}

TEST_F(Level4, AClaspLeftHalfPressedShutsWithTheBag) {
  playUpTo(me, "open2");
  me.inspect(Item::TravelBag);
  me.press("panel5.bag.zs5");
  me.press("panel5.bag.s1");
  me.press("panel5.bag.s2");
  me.closePanel();
  me.inspect(Item::TravelBag);
  EXPECT_EQ(me.clip("panel5.bag").frame(), 1);
  me.press("panel5.bag.zs5");
  // Buttons 1 and 2 were pressed before the bag was closed. If they were still remembered, 3 and 4
  // would complete the clasp here.
  me.press("panel5.bag.s3");
  me.press("panel5.bag.s4");
  EXPECT_FALSE(me.flag("open2"));
  for (int button = 1; button <= 4; ++button) me.press("panel5.bag.s" + std::to_string(button));
  EXPECT_TRUE(me.flag("open2"));
  EXPECT_FALSE(me.holds(Item::Postcard));
  EXPECT_EQ(me.clip("panel5.bag").frame(), 3);
}

TEST_F(Level4, TheBagOpensAgainOnTheLastThingTakenOut) {
  playUpTo(me, "th9");
  me.inspect(Item::TravelBag);
  me.press("panel5.bag.zs6", 2);
  me.closePanel();
  // The strip's bag and the panel's bag number their frames differently: 4 here and 5 in the panel
  // stand for the same state.
  EXPECT_EQ(me.clip("storagedevice.stobj5.obj5").frame(), 4);
  me.inspect(Item::TravelBag);
  EXPECT_EQ(me.clip("panel5.bag").frame(), 5);
}

TEST_F(Level4, TheAnchorKeyOpensTheDoorAndEndsTheLevelIn1800Ms) {
  playUpTo(me, "use8");
  useAt({"hit10", "zss6"}, Item::Handwheel, "fdoor.hitstobj8")(me);
  me.wait(1s);
  EXPECT_EQ(me.level().view(), "zoom25");
  // The handwheel has done its work, so the way to it is gone and the door offers fdoor.zss61
  // instead.
  EXPECT_FALSE(me.sees("zss6"));

  useAt({"hit10", "fdoor.zss61"}, Item::AnchorKey, "fdoor.hitstobj9")(me);
  EXPECT_FALSE(me.sees("back_btn"));
  // The waits add up to 290 and 310 ms around the change of view at 300, 1270 and 1310 around the
  // loss of options at 1300, and 1750 and 1810 around the ending at 1800.
  me.wait(290ms);
  EXPECT_EQ(me.level().view(), "zoom28");
  me.wait(20ms);
  EXPECT_EQ(me.level().view(), "zoom25");
  EXPECT_FALSE(me.sees("back_btn"));
  me.wait(960ms);
  EXPECT_TRUE(me.canTap("options"));
  me.wait(40ms);
  EXPECT_FALSE(me.canTap("options"));
  me.wait(440ms);
  EXPECT_EQ(me.game().screen(), "addlevel");
  me.wait(60ms);
  EXPECT_EQ(me.game().screen(), "escapepage");
}

struct Level4Animations : Level4, testing::WithParamInterface<Animation> {};

TEST_P(Level4Animations, TakeTheirTime) { expectItTakesItsTime(me, GetParam()); }

// Rows that watch a clip name its final frame, such as 7 for the light. The others name the view
// the player is brought to, such as zoom25 for the handwheel.
INSTANTIATE_TEST_SUITE_P(
    Uses, Level4Animations,
    testing::Values(
        Animation{"use2", useAt({"hit4"}, Item::LightBulb, "light.hitstobj2"), "light", "7",
                  1500ms},
        Animation{"use3", useAt({"hit6"}, Item::LandingNet, "fish.hitstobj3"), "fish", "6", 1200ms},
        Animation{"use4", useAt({"hit8"}, Item::Magnet, "glass.hitstobj4"), "glass", "6", 1000ms},
        Animation{"use6", useAt({"hit9"}, Item::ZipSlider, "soba.hitstobj6"), "soba", "5", 900ms},
        Animation{"use1", useAt({"hit1", "zss2"}, Item::PearlKnob, "cu1.hitstobj1"), "", "zoom1",
                  600ms},
        Animation{"use7", useAt({"hit7", "zss5"}, Item::PadlockKey, "lock.hitstobj7"), "", "zoom23",
                  1500ms},
        Animation{"use8", useAt({"hit10", "zss6"}, Item::Handwheel, "fdoor.hitstobj8"), "",
                  "zoom25", 900ms}));

TEST_F(Level4, ADrawerLeftAsTheKnobGoesInLeadsNowhereLater) {
  playUpTo(me, "use1");
  useAt({"hit1", "zss2"}, Item::PearlKnob, "cu1.hitstobj1")(me);
  // Two steps back lead to the room before the knob's 600 ms are over. The move to zoom1 that
  // would have followed must be dropped, while the knob itself stays fitted and leaves the drawer
  // on frame 3.
  me.press("back_btn");
  me.press("back_btn");
  me.wait(1s);
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_EQ(me.clip("cup.cup1.cu1").frame(), 3);
}

TEST_F(Level4, WaysToSolvedPuzzlesAndSpentTargetsAreGone) {
  me.visit({"hit1"});
  // The links have to be there at the start, or finding them gone later would prove nothing.
  ASSERT_TRUE(me.sees("zss1") && me.sees("zss2"));
  playUpTo(me, "use8");
  const std::vector<std::pair<Route, std::string>> links{{{"hit1"}, "zss1"},
                                                         {{"hit1"}, "zss2"},
                                                         {{"hit3"}, "zss3"},
                                                         {{"hit5"}, "zss4"},
                                                         {{"hit7"}, "zss5"}};
  for (const auto& [route, link] : links) {
    me.visit(route);
    EXPECT_FALSE(me.sees(link)) << link;
  }
}

TEST_F(Level4, TheRoomShowsWhatHasBeenOpenedAndTaken) {
  playUpTo(me, "use8");
  me.visit({});
  // The door is still on frame 1, because playUpTo stops before the handwheel is used.
  const std::vector<std::pair<std::string, int>> shown{
      {"basket", 3},   {"cup.cup1.cu1", 4}, {"cup.cup1.cu2", 2}, {"light", 7},
      {"fish", 6},     {"glass", 6},        {"soba", 5},         {"cup2.lock", 7},
      {"cup2.cu3", 2}, {"box", 2},          {"fdoor", 1}};
  for (const auto& [path, frame] : shown) EXPECT_EQ(me.clip(path).frame(), frame) << path;
  // Things already taken must be missing from the room's own picture as well, including those
  // inside the opened furniture.
  for (const char* gone :
       {"basket.thing1", "cup.cup1.cu1.thing14", "cup.cup1.cu2.thing6", "fish.thing2",
        "glass.thing11", "soba.thing4", "cup2.lock.thing12", "cup2.lock.thing15", "cup2.cu3.thing8",
        "box.thing13", "thing3", "thing5"}) {
    EXPECT_FALSE(me.sees(gone)) << gone;
  }
}

}  // namespace
}  // namespace vestry::tests
