/*
 * Drives level 10 through a simulated player and checks flags, views, held items and clip frames.
 * Each test lets playUpTo bring the room to the point just before a named walkthrough step, then
 * goes on by hand to reach a case the plain walkthrough need not meet: a view left in
 * mid-animation, a panel shut on a passing frame, a puzzle solved while its clue opens. Time moves
 * by explicit waits, so the order of actions and waits is part of what is tested.
 */
#include "levels/level10/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level10::Item;
using Level10 = LevelTest<10>;

constexpr std::string_view shoes = "panel2_mc.shoes";
constexpr std::string_view bottleIcon = "inventory.obj13";

/// The way through the maze drawn in the book, from A1 to `last`, one stage point a square.
std::vector<Point> mazeRoute(Player& me, std::pair<char, int> last) {
  // The centre of square A1 in puzzlec3's own coordinates. B4, for instance, comes out at -215.95
  // + 90 = -125.95 and -226 + 270 = 44 before it is mapped to the stage.
  constexpr Point a1{-215.95, -226};
  constexpr double side = 90;
  std::vector<Point> through;
  // Only the squares where the way turns are listed, so D1 to D4 is a single step of 270 units.
  for (const auto& [column, row] : std::vector<std::pair<char, int>>{
           {'D', 1}, {'D', 4}, {'E', 4}, {'E', 2}, {'F', 2}, {'F', 6}, {'A', 6}, {'A', 4}, last}) {
    const Point local = a1 + Point{side * (column - 'A'), side * (row - 1)};
    through.push_back(me.clip("puzzlec3").toStage().map(local));
  }
  return through;
}

// ---- Tilt

struct Reading {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must be unique in the suite.
  std::string what;
  device::Tilt tilt;
  bool tips;
};

class Tilting : public Level10, public testing::WithParamInterface<Reading> {};

TEST_P(Tilting, TipsTheSecondShoeOnlyWhenARightEdgeIsRaisedOrThePhoneLiesFlatOrStandsUp) {
  // At this step the first shoe has already been moved, so the panel shows frame 2 and a single
  // reading decides between 2 and 3.
  playUpTo(me, "shake");
  me.inspect(Item::Shoes);
  me.tilt(GetParam().tilt);
  EXPECT_EQ(me.clip(shoes).frame(), GetParam().tips ? 3 : 2);
}

// The sine of 12 degrees is about 0.208, just past the limit, while 0.2 on all three axes tips
// nothing. The limits are therefore exclusive, and making them inclusive would fail
// on_the_threshold.
INSTANTIATE_TEST_SUITE_P(
    Level10, Tilting,
    testing::Values(Reading{"held_as_usual", {0, 0.7, 0.7}, false},
                    Reading{"left_edge_raised", {-0.5, 0.6, 0.6}, false},
                    Reading{"on_the_threshold", {0.2, 0.2, 0.2}, false},
                    Reading{"right_edge_raised_12_degrees", {0.208, 0.685, 0.685}, true},
                    Reading{"lying_flat", {0, 0, 1}, true},
                    Reading{"standing_upright", {0, 1, 0}, true}),
    [](const testing::TestParamInfo<Reading>& reading) { return reading.param.what; });

TEST_F(Level10, FourReadingsFreeTheBallButOnlyWhileThePanelIsOpenAndTheFirstShoeMoved) {
  playUpTo(me, "ph2");
  me.inspect(Item::Shoes);
  // The first shoe still covers the way, so this reading leaves frame 1 as it is.
  me.tilt({0, 0, 1});
  EXPECT_EQ(me.clip(shoes).frame(), 1);

  me.press("panel2_mc.shoes.shoe1");
  me.tilt({0, 0, 1});
  me.closePanel();
  // Sent with the panel shut, so it must not count: the frame stays at the 3 reached by the one
  // reading before the closing.
  me.tilt({0, 0, 1});
  EXPECT_EQ(me.clip(shoes).frame(), 3);
  EXPECT_FALSE(me.flag("moble"));

  me.inspect(Item::Shoes);
  // Only the end is checked, frame 6 after four readings in the reopened panel, not the frame the
  // panel came back on.
  for (int reading = 0; reading < 4; ++reading) me.tilt({0, 0, 1});
  EXPECT_EQ(me.clip(shoes).frame(), 6);
  EXPECT_TRUE(me.flag("shake"));
  me.press("panel2_mc.shoes.object7");
  EXPECT_TRUE(me.holds(Item::GlassBall));
}

// ---- The bottle

TEST_F(Level10, TheBottleLetGoAnywhereInTheRoomLandsOnThePedestalAndTakesNoSecondPress) {
  playUpTo(me, "ph7");
  me.visit({});
  me.turnPageTo(Item::Bottle);
  me.drag(bottleIcon, {{300, 150}});
  EXPECT_FALSE(me.canPress(bottleIcon));
  // 990 ms and then 20 ms more stand on either side of the one second the flight takes.
  me.wait(990ms);
  EXPECT_FALSE(me.flag("ph7"));
  me.wait(20ms);
  EXPECT_TRUE(me.flag("ph7"));
  EXPECT_FALSE(me.holds(Item::Bottle));
  EXPECT_TRUE(me.sees("hit10"));
  EXPECT_EQ(me.clip("bott").frame(), 2);
  me.wait(300ms);
  EXPECT_EQ(me.clip("bott").frame(), 3);

  // Going into a close-up and out again redraws the room from the flag, so the pedestal has to
  // show its final frame without a wait.
  me.visit({"hit1"});
  me.visit({});
  EXPECT_EQ(me.clip("bott").frame(), 3);  // At once, without the topple.
}

TEST_F(Level10, TheBottleLandsEvenIfAViewIsOpenedDuringItsFlight) {
  playUpTo(me, "ph7");
  me.visit({});
  me.turnPageTo(Item::Bottle);
  me.drag(bottleIcon, {{600, 400}});
  // Pressed straight after letting go, so the landing falls while another view is open and must
  // still use the bottle up and set its flag.
  me.press("hit1");
  me.wait(1s);
  EXPECT_TRUE(me.flag("ph7"));
  EXPECT_FALSE(me.holds(Item::Bottle));
  EXPECT_TRUE(me.flag("a14"));

  me.visit({});
  EXPECT_TRUE(me.sees("bott"));
  EXPECT_TRUE(me.sees("hit10"));
}

TEST_F(Level10, TheBottleSelectedInACloseUpIsOnlySelected) {
  playUpTo(me, "ph7");
  me.visit({"hit7"});
  const Point slot = me.clip(bottleIcon).position();
  me.select(Item::Bottle);
  EXPECT_EQ(me.level().selected(), std::optional{static_cast<int>(Item::Bottle)});
  me.drag(bottleIcon, {{600, 400}});
  // Longer than the one-second flight, so a landing wrongly started from the close-up would show
  // in the checks below.
  me.wait(1500ms);
  EXPECT_EQ(me.clip(bottleIcon).position(), slot);
  EXPECT_TRUE(me.holds(Item::Bottle));
}

// ---- Tools used several times

TEST_F(Level10, EachCandleLendsTheLighterAndTheFifthUsesItUp) {
  playUpTo(me, "use7");
  // The target numbers run six ahead of the candles: candle 1 is lit at hitobj7, candle 4 at
  // hitobj10. The fifth stands outside the loop because the lighter does not come back from it.
  for (int candle = 1; candle <= 4; ++candle) {
    const std::string target =
        "candles.can" + std::to_string(candle) + ".hitobj" + std::to_string(candle + 6);
    // useAt only builds the act; the trailing call with the player carries it out.
    useAt({"hit5"}, Item::Lighter, target)(me);
    EXPECT_FALSE(me.sees("inventory.obj10"));
    me.wait(1500ms);
    EXPECT_TRUE(me.sees("inventory.obj10"));
    EXPECT_FALSE(me.sees(target));
  }
  useAt({"hit5"}, Item::Lighter, "candles.can5.hitobj11")(me);
  EXPECT_FALSE(me.holds(Item::Lighter));

  // A lit candle is not lit again, also after coming back.
  me.visit({});
  me.visit({"hit5"});
  EXPECT_EQ(me.clip("candles.can1").frame(), 7);
  EXPECT_FALSE(me.sees("candles.can1.hitobj7"));
}

TEST_F(Level10, TheFirstScrewGivesTheScrewdriverBackAndTheSecondLoosensThePlate) {
  playUpTo(me, "use5");
  useAt({"hit9"}, Item::Screwdriver, "escapeway.hitobj5")(me);
  me.wait(900ms);
  // The icon is back after the first screw, which the second use below relies on.
  EXPECT_TRUE(me.sees("inventory.obj15"));
  EXPECT_FALSE(me.sees("escapeway.hitobj5"));

  useAt({"hit9"}, Item::Screwdriver, "escapeway.hitobj6")(me);
  me.wait(900ms);
  EXPECT_FALSE(me.holds(Item::Screwdriver));
  EXPECT_TRUE(me.flag("phx"));
  EXPECT_EQ(me.clip("escapeway").frame(), 2);
  EXPECT_TRUE(me.canPress("escapeway.ways1"));
}

TEST_F(Level10, TheDrawnPinStaysOutOfSightOnComingBack) {
  playUpTo(me, "ph16");
  pressAt({"hit9"}, {"escapeway.ways2"})(me);
  me.visit({});
  me.visit({"hit9"});
  EXPECT_EQ(me.clip("escapeway").frame(), 3);
  EXPECT_FALSE(me.sees("escapeway.ways2"));
  EXPECT_EQ(me.clip("escapeway.bigway").frame(), 2);
}

TEST_F(Level10, GoingBackWhileTheKeyTurnsLeavesTheDrawerToBeOpenedFromItsWholeView) {
  playUpTo(me, "use4");
  useAt({"hit8", "hita1"}, Item::DrawerKey, "hitobj4")(me);
  // The key is still turning when the back button is pressed. The later wait brings the total to
  // one second, by which time the drawer must offer its own press instead of the close-up.
  me.wait(600ms);
  me.press("backbtn");
  me.wait(400ms);
  EXPECT_EQ(me.level().view(), "s19");
  EXPECT_FALSE(me.sees("hita1"));
  EXPECT_TRUE(me.canPress("cupboard1.draw2.keyclick"));
  me.press("backbtn");
  EXPECT_EQ(me.level().view(), "bg1");
}

// ---- Panels

struct Kept {
  std::string what;
  std::string upTo;  ///< The walkthrough's step before which the panel is looked at.
  Item item;
  std::vector<std::string> presses;
  // Path of the clip inside the panel; the presses and the armed part are named relative to it.
  std::string content;
  int passing;  ///< Where the presses leave it.
  int kept;     ///< Where the panel brings it back, the icon too.
  std::string armed;
};

class ShutOnAPassingFrame : public Level10, public testing::WithParamInterface<Kept> {};

TEST_P(ShutOnAPassingFrame, ComesBackToTheFrameItKeepsWithItsPartArmedAgain) {
  const Kept& kept = GetParam();
  playUpTo(me, kept.upTo);
  me.inspect(kept.item);
  for (const std::string& part : kept.presses) me.press(kept.content + "." + part);
  EXPECT_EQ(me.clip(kept.content).frame(), kept.passing);

  me.closePanel();
  // Gives the closing time to finish before the icon is compared.
  me.wait(500ms);
  EXPECT_EQ(me.clip("inventory.obj" + std::to_string(static_cast<int>(kept.item))).frame(),
            kept.kept);
  me.inspect(kept.item);
  EXPECT_EQ(me.clip(kept.content).frame(), kept.kept);
  EXPECT_TRUE(me.canPress(kept.content + "." + kept.armed));
}

// The book is left on frame 3 but comes back on 2, where book2 can be pressed again; the paper
// likewise falls from 9 to 8.
INSTANTIATE_TEST_SUITE_P(Level10, ShutOnAPassingFrame,
                         testing::Values(Kept{"book_read_to_its_end",
                                              "ph4",
                                              Item::Book,
                                              {"book1", "book2"},
                                              "panel3_mc.book",
                                              3,
                                              2,
                                              "book2"},
                                         Kept{"rubbing_enlarged",
                                              "opennumber",
                                              Item::FoldedPaper,
                                              {"clues"},
                                              "panel7_mc.paper",
                                              9,
                                              8,
                                              "clues"}),
                         [](const testing::TestParamInfo<Kept>& kept) { return kept.param.what; });

// ---- Puzzles

TEST_F(Level10, TheMazeOpensOnlyWhenLetGoOnD4NotOnTheLastCheckpoint) {
  playUpTo(me, "openclue");
  me.visit({"hit4", "hita5"});
  me.drag("puzzlec3.redball", mazeRoute(me, {'B', 4}));
  // Well past the 300 ms the lock needs, so an opening that is merely late would be caught too.
  me.wait(2s);
  EXPECT_FALSE(me.flag("openclue"));

  std::vector<Point> toD4 = mazeRoute(me, {'B', 4});
  // Takes just the final point of the second route, which extends the drag from B4 to D4 without a
  // release between.
  toD4.push_back(mazeRoute(me, {'D', 4}).back());
  me.drag("puzzlec3.redball", toD4);
  me.wait(300ms);
  EXPECT_TRUE(me.flag("openclue"));
  EXPECT_EQ(me.level().view(), "s43");
  EXPECT_FALSE(me.holds(Item::Book));
  EXPECT_FALSE(me.sees("hita5"));
}

/// The fourth cup stays empty without the glass ball: the buttons are what counts.
TEST_F(Level10, TheColourLockOpensWithoutTheGlassBallWhichThenStays) {
  playUpTo(me, "use12");
  me.visit({"hit6", "hita4"});
  // The buttons are pressed in the order s1 to s5, and no ball is placed beforehand.
  for (int button = 1; button <= 5; ++button) me.press("puzzlec2.s" + std::to_string(button));
  EXPECT_TRUE(me.flag("opencolor"));
  EXPECT_EQ(me.level().view(), "s11");
  EXPECT_FALSE(me.sees("hita4"));
  EXPECT_EQ(me.clip("cupboard2.bluecup.balls").frame(), 3);
  EXPECT_TRUE(me.holds(Item::GlassBall));
}

TEST_F(Level10, ABookConsumedWhileItsPanelIsOpenIsNotShownAgainByTheCloser) {
  playUpTo(me, "openclue");
  me.visit({"hit4", "hita5"});
  me.drag("puzzlec3.redball", mazeRoute(me, {'D', 4}));
  // Selected inside the 300 ms before the maze opens, so the book is used up while its panel is
  // already on show.
  me.select(Item::Book);
  me.wait(300ms);
  EXPECT_FALSE(me.holds(Item::Book));
  me.closePanel();
  me.wait(500ms);
  EXPECT_FALSE(me.sees("inventory.obj6"));
}

}  // namespace
}  // namespace vestry::tests
