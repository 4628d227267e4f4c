/*
 * Plays level 12 through a simulated player and checks the flags, clip frames, counters and held
 * items that result. Many tests first call playUpTo, which stops short of the step that sets the
 * named flag, and then act on their own from that state. The pen tests go through Hand, which
 * borrows the test's player and feeds it pointer positions. The lock tests put a selection or a
 * step back into the short delay before a solved lock takes effect, so the order of calls and the
 * waits matter.
 */
#include "levels/level12/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level12::Item;
using Level12 = LevelTest<12>;

constexpr std::string_view papers = "panel1_mc.papers";
constexpr std::string_view area = "panel1_mc.papers.hitobj2";
constexpr std::string_view yellow = "panel1_mc.papers.yellow1";
constexpr std::string_view yellowPen = "panel1_mc.papers.yellow1.pen";

/// Holds the pen by hand: a press on it, then moves that each leave it over the paper or not.
struct Hand {
  Player& me;
  Point at;
  bool right = false;

  void takePen() {
    at = me.clip(yellowPen).bounds().centre();
    me.down(at);
    me.up(at);
  }
  /// Jumps to and fro inside the drawing area, each to a new place, so each is a move.
  void draw(int moves) {
    const stage::Rect paper = me.clip(area).bounds();
    for (int i = 0; i < moves; ++i) {
      // Flipping before the move sends the first one 20 to the right of the centre and the next 20
      // to the left. The side is kept between calls, so a second draw does not begin on the spot
      // where the last one ended.
      right = !right;
      at = paper.centre() + Point{right ? 20.0 : -20.0, 0};
      me.move(at);
    }
  }
  void moveTo(Point to) {
    at = to;
    me.move(at);
  }
};

/// The yellow pen on the papers, with panel 1 open.
void putYellowPen(Player& me) {
  playUpTo(me, "ph20");
  useIn(Item::Papers, Item::YellowPen, std::string(area))(me);
}

// ---- The pen drawing

TEST_F(Level12, CountedMovesGrowTheDrawingInStagesAndTheLastFinishesIt) {
  // The moves counted at the checks are 5, 6, 15, 16, 55 and 56, which lie on both sides of three
  // thresholds: frame 4 by 6, frame 5 with ph16 at 16, and frame 9 with ph20 at 56.
  putYellowPen(me);
  EXPECT_EQ(me.clip(yellow).frame(), 2);
  EXPECT_TRUE(me.flag("ph14"));

  Hand hand{me};
  hand.takePen();
  hand.draw(5);
  EXPECT_EQ(me.clip(yellow).frame(), 2);

  // Off the paper, moves do not count, and back on it the count goes on.
  const Point offPaper{me.clip(area).bounds().x - 200, 40};
  hand.moveTo(offPaper);
  EXPECT_EQ(me.counter("cout"), 5);
  hand.draw(1);
  EXPECT_EQ(me.clip(yellow).frame(), 4);
  hand.draw(9);
  EXPECT_EQ(me.clip(yellow).frame(), 4);
  hand.draw(1);
  EXPECT_EQ(me.clip(yellow).frame(), 5);
  EXPECT_TRUE(me.flag("ph16"));

  hand.draw(39);
  EXPECT_EQ(me.clip(yellow).frame(), 8);
  EXPECT_FALSE(me.flag("ph20"));
  hand.draw(1);
  EXPECT_EQ(me.clip(yellow).frame(), 9);
  EXPECT_TRUE(me.flag("ph20"));
  EXPECT_EQ(me.counter("cout"), 0);
  EXPECT_EQ(me.clip(papers).frame(), 1);  // Two drawings to go.

  // The pen is gone with its drawing, and nothing counts any more.
  hand.draw(10);
  EXPECT_EQ(me.counter("cout"), 0);
  EXPECT_EQ(me.find(std::string("cont_mc.level12.") + std::string(yellowPen)), nullptr);
}

TEST_F(Level12, CloseButtonAndStripLieAboveThePenAndAShutPanelStopsIt) {
  putYellowPen(me);
  Hand hand{me};
  hand.takePen();
  hand.draw(3);

  // Taken along onto the strip, the pen does not take the icon's press.
  hand.moveTo(me.clip("inventory.obj5").bounds().centre());
  // The pen is under the pointer during this tap, so a selected diary with the papers still
  // inspected shows that the icon got the press.
  me.tap(hand.at);
  EXPECT_EQ(me.level().selected(), std::optional{static_cast<int>(Item::Diary)});
  EXPECT_EQ(me.level().panels().inspected(), std::optional<levels::ItemId>{Item::Papers});

  // Nor the close button's.
  hand.moveTo(me.clip("panel1_mc.close1").bounds().centre());
  const int counted = me.counter("cout");
  me.tap(hand.at);
  me.wait(100ms);
  const Point parked = me.clip(yellowPen).position();
  // Ten moves are made 100 ms into the closing and ten more once the panel is shut, since the pen
  // must neither follow nor count in either phase.
  hand.draw(10);
  me.wait(500ms);
  EXPECT_FALSE(me.level().panels().inspected());
  hand.draw(10);
  EXPECT_EQ(me.clip(yellowPen).position(), parked);
  EXPECT_EQ(me.counter("cout"), counted);

  // Open again, the drag and the count go on without a new press.
  const int before = me.counter("cout");
  me.inspect(Item::Papers);
  hand.draw(10);
  EXPECT_EQ(me.counter("cout"), before + 10);
  EXPECT_TRUE(me.clip(yellowPen).bounds().contains(hand.at));
}

TEST_F(Level12, NoPenCanBeTakenFromTheStripWhileADrawingGrowsNotEvenOneTakenMeanwhile) {
  pressAt({"hit1"}, {"object2", "object4"})(me);
  useIn(Item::Papers, Item::YellowPen, std::string(area))(me);
  // The panel is closed with the yellow pen on the paper and no stroke made, which already counts
  // as a growing drawing: the red pen picked up next arrives disarmed, and a tap on its icon
  // selects nothing.
  me.closePanel();
  pressAt({"hit1"}, {"object3"})(me);
  me.tap(me.clip("inventory.obj3").bounds().centre());
  EXPECT_EQ(me.level().selected(), std::nullopt);
  EXPECT_FALSE(me.level().strip().icon(Item::RedPen).armed());

  me.inspect(Item::Papers);
  Hand hand{me};
  hand.takePen();
  // Fifty-six moves finish the yellow drawing from an empty count, and with that the red pen can
  // be selected.
  hand.draw(56);
  EXPECT_TRUE(me.flag("ph20"));
  me.select(Item::RedPen);
  EXPECT_EQ(me.level().selected(), std::optional{static_cast<int>(Item::RedPen)});
}

TEST_F(Level12, ThePapersTurnWithTheThirdDrawingAndTheIconShowsTheDrawingsOnceShut) {
  playUpTo(me, "openshape");
  me.inspect(Item::Papers);
  EXPECT_EQ(me.clip(papers).frame(), 2);
  EXPECT_TRUE(me.flag("ph11"));
  me.press("panel1_mc.papers.colors1");
  EXPECT_EQ(me.clip(papers).frame(), 3);
  me.closePanel();
  EXPECT_EQ(me.clip(papers).frame(), 2);
  for (const char* drawing : {"yellow1", "red1", "violet1"}) {
    EXPECT_EQ(me.clip(std::string("inventory.obj4.") + drawing).frame(), 9) << drawing;
  }
}

// ---- Items used up

TEST_F(Level12, ABulbSelectedWhileItsLockOpensIsDeselectedAndPutBackNowhere) {
  playUpTo(me, "openbulb");
  me.visit({"hit5", "hita2"});
  // Selected before the dials are set, so that the lock opens while the bulb is in hand.
  me.select(Item::RoundBulb);
  me.setDials("puzzlee3.z", {3, 2, 1});
  me.wait(300ms);
  EXPECT_TRUE(me.flag("openbulb"));
  EXPECT_EQ(me.level().selected(), std::nullopt);
  EXPECT_FALSE(me.holds(Item::RoundBulb));
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_FALSE(me.clip("inventory.pos" + std::to_string(slot)).glow());
  }

  me.visit({"hit4"});
  me.press("hitobj5");
  me.wait(700ms);
  EXPECT_EQ(me.clip("lampstand").frame(), 1);
  EXPECT_FALSE(me.sees("inventory.obj11"));
}

struct Opened {
  // Becomes the name of the test case, so it must be unique and made of letters, digits and
  // underscores.
  std::string what;
  const char* solved;
  Item clue;
  Route lock;
  std::string dials;
  std::vector<int> code;
};

class OpenedJustAfterItsLock : public Level12, public testing::WithParamInterface<Opened> {};

TEST_P(OpenedJustAfterItsLock, APanelStaysOpenAndItsCloserShowsNoIconOfAnItemUsedUp) {
  const Opened& lock = GetParam();
  playUpTo(me, lock.solved);
  me.visit(lock.lock);
  me.setDials(lock.dials, lock.code);
  // The clue is selected after the code is complete but before the 300 ms are over, so its panel
  // opens before the lock takes the item away. The panel then goes on naming an item that is no
  // longer held.
  me.select(lock.clue);
  me.wait(300ms);
  EXPECT_TRUE(me.flag(lock.solved));
  EXPECT_FALSE(me.holds(lock.clue));
  EXPECT_EQ(me.level().panels().inspected(), std::optional<levels::ItemId>{lock.clue});

  me.closePanel();
  me.wait(500ms);
  EXPECT_FALSE(me.sees("inventory.obj" + std::to_string(static_cast<int>(lock.clue))));
}

INSTANTIATE_TEST_SUITE_P(
    Level12, OpenedJustAfterItsLock,
    testing::Values(
        Opened{"papers", "openshape", Item::Papers, {"hit3", "hita1"}, "puzzlee2.z", {3, 1, 2}},
        Opened{"drawing_paper",
               "opencolors1",
               Item::DrawingPaper,
               {"hit7", "hita5"},
               "puzzlee5.z",
               {2, 1, 3, 4, 4, 3, 1, 2}},
        Opened{"diary", "opennumber", Item::Diary, {"hit8", "hita3"}, "puzzlee1.z", {7, 3, 6, 5}}),
    [](const testing::TestParamInfo<Opened>& lock) { return lock.param.what; });

TEST_F(Level12, LeavingALockJustAfterItsSolvingPressDropsTheStepAndKeepsTheClue) {
  playUpTo(me, "opennumber");
  me.visit({"hit8", "hita3"});
  me.setDials("puzzlee1.z", {7, 3, 6, 5});
  me.press("backbtn");
  // Half a second is longer than the 300 ms within which the same code sets the flag in the test
  // above, so a step still pending would have shown by now.
  me.wait(500ms);
  EXPECT_FALSE(me.flag("opennumber"));
  EXPECT_TRUE(me.holds(Item::Diary));
  me.visit({"hit8", "hita3"});
  EXPECT_EQ(me.clip("puzzlee1.z1").frame(), 1);
}

// ---- Scene clips

TEST_F(Level12, EachBulbPlaysItsShowAsOftenAsItIsUsedAndComesBack) {
  playUpTo(me, "use7");
  // Uses one bulb and samples the lamp at once, after 300 ms and after 600 ms, which gives for
  // instance 2, 3, 5 for the round one. A frame shown between two samples goes unseen.
  const auto frames = [&](Item bulb) {
    useAt({"hit4"}, bulb, "hitobj5")(me);
    std::vector<int> shown{me.clip("lampstand").frame()};
    for (int step = 0; step < 2; ++step) {
      me.wait(300ms);
      shown.push_back(me.clip("lampstand").frame());
    }
    return shown;
  };
  EXPECT_EQ(frames(Item::FlameBulb), (std::vector<int>{6, 7, 8}));
  EXPECT_TRUE(me.sees("inventory.obj12"));
  EXPECT_EQ(frames(Item::RoundBulb), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(frames(Item::RoundBulb), (std::vector<int>{2, 3, 5}));
  EXPECT_TRUE(me.sees("inventory.obj11"));
  EXPECT_EQ(frames(Item::TubeBulb), (std::vector<int>{9, 10, 12}));
  EXPECT_TRUE(me.flag("use7") && me.flag("use8") && me.flag("use9"));

  me.visit({});
  me.visit({"hit4"});
  EXPECT_EQ(me.clip("lampstand").frame(), 1);
}

TEST_F(Level12, OneOpenRowShowsItsColoursAndKeepsTheOtherLinkAndTheDrawingPaper) {
  // Playing halts before opencolors1, with the row behind hita4 solved and the one behind hita5
  // not. The drawing paper is still needed for the second, which uses it up in the lock cases
  // above.
  playUpTo(me, "opencolors1");
  me.visit({"hit7"});
  EXPECT_EQ(me.clip("puzz").frame(), 1);
  EXPECT_EQ(me.clip("puzz.frame1.s3").frame(), 4);
  EXPECT_EQ(me.clip("puzz.frame1.s9").frame(), 1);
  EXPECT_FALSE(me.sees("hita4"));
  EXPECT_TRUE(me.sees("hita5"));
  EXPECT_TRUE(me.holds(Item::DrawingPaper));
}

TEST_F(Level12, TheDrawingPaperTurnsBetweenItsRowsAndShutsOnBoth) {
  playUpTo(me, "opencolors");
  const std::string paper = "panel3_mc.drawpaper";
  me.inspect(Item::DrawingPaper);
  me.press(paper + ".drawpaper2");
  EXPECT_EQ(me.clip(paper).frame(), 3);
  me.press(paper + ".drawpaper3");
  EXPECT_EQ(me.clip(paper).frame(), 4);
  me.press(paper + ".drawpaper2");
  EXPECT_EQ(me.clip(paper).frame(), 3);
  me.closePanel();
  EXPECT_EQ(me.clip(paper).frame(), 2);
}

}  // namespace
}  // namespace vestry::tests
