// The needle lock on a clock face of its own, drawn in code.
#include "levels/puzzles/needle_lock.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "levels/bench.hpp"
#include "levels/common/level.hpp"
#include "stage/stage.hpp"

namespace vestry::levels {
namespace {

using namespace std::chrono_literals;
using stage::Area;
using stage::Pack;
using stage::Placement;
using stage::Symbol;

// Where the face stands on the stage. Both hands turn about this point, so the tests measure every
// angle from it.
constexpr Point origin{545, 340};

// Gives an offset from the centre, not a stage point, so callers on the stage add the origin.
// Since y grows downwards, -30 degrees at radius 170 is about (147, -85), up and to the right.
Point atAngle(double degrees, double radius) {
  const double radians = degrees * std::acos(-1.0) / 180;
  return {radius * std::cos(radians), radius * std::sin(radians)};
}

Area square(Point centre, double side) {
  const double half = side / 2;
  return {{centre + Point{-half, -half}, centre + Point{half, -half}, centre + Point{half, half},
           centre + Point{-half, half}}};
}

/// The level holds what every level must, and a face on its second frame: a long hand drawn
/// towards three o'clock with its mark at radius 170, a short one drawn towards twelve with its
/// mark at 110, a target for the long hand at two o'clock and one for the short at seven.
std::shared_ptr<const Pack> clockPack() {
  // These are positions in the list of symbols at the end of this function. The two orders must
  // match, or a placement would draw the wrong symbol.
  enum Index : std::size_t { room, plain, strip, face, longHand, shortHand, mark, wide, narrow };
  const auto placed = [](std::string name, std::size_t symbol, Point at = {}) {
    return stage::Layer{{}, Placement{std::move(name), symbol, {.x = at.x, .y = at.y}}};
  };
  Symbol level{.frameCount = 2, .labels = {{"bg1", 1}, {"z13", 2}}};
  for (const char* each : {"next_inv", "prev_inv", "next_hit", "prev_hit", "stop_panel"}) {
    level.layers.push_back(placed(each, plain, {0, 660}));
  }
  level.layers.push_back(placed("inventory", strip));
  // The face stands only on frame 2, labelled z13. Opening bg1 therefore takes it off the stage,
  // which the test that leaves the view relies on.
  level.layers.push_back({{2}, Placement{"clockpuzzle", face, {.x = origin.x, .y = origin.y}}});

  Symbol slots;
  for (int slot = 1; slot <= Strip::slotsPerPage; ++slot) {
    slots.layers.push_back(placed("pos" + std::to_string(slot), plain, {1145, 100.0 * slot}));
  }
  const Symbol longDrawn{.layers = {{{}, Area{{{0, -10}, {200, -10}, {200, 10}, {0, 10}}}},
                                    placed("hit", mark, {170, 0})}};
  const Symbol shortDrawn{.layers = {{{}, Area{{{-12, -130}, {12, -130}, {12, 0}, {-12, 0}}}},
                                     placed("hit1", mark, {0, -110})}};
  // Each target lies at the same radius as its hand's mark, so the two meet exactly at one angle.
  // The short hand is drawn towards -90, so it must turn by 210 degrees, which reads as -150, to
  // point at 120.
  const Symbol clock{.layers = {placed("bigneedle", longHand), placed("smallneedle", shortHand),
                                placed("hit1", wide, atAngle(-30, 170)),
                                placed("hit2", narrow, atAngle(120, 110))}};
  return std::make_shared<const Pack>(Pack{.symbols = {
                                               level,
                                               {.layers = {{{}, square({0, 0}, 40)}}},
                                               slots,
                                               clock,
                                               longDrawn,
                                               shortDrawn,
                                               {.layers = {{{}, square({}, 16)}}},
                                               {.layers = {{{}, square({}, 40)}}},
                                               {.layers = {{{}, square({}, 28)}}},
                                           }});
}

struct Progress : Flags {
  Flag ballOpened{this, "a5"};
  Flag handsSet{this, "a18"};
};

class Clockface : public LevelWith<Progress> {
 public:
  explicit Clockface(const Setting& setting) : LevelWith(setting, 1) {
    // A mark is looked up inside its hand and a target on the face, so the two clips named hit1
    // are different ones. The offset of 90 makes up for the short hand being drawn towards twelve
    // and not three o'clock.
    const puzzles::NeedleLock hands{
        .needles = {{.name = "bigneedle", .mark = "hit", .target = "hit1"},
                    {.name = "smallneedle", .mark = "hit1", .target = "hit2", .offset = 90}},
        .gate = p.ballOpened,
        .delay = 200ms,
        .success = then().sets(p.handsSet).opens("bg1").advert()};
    timeline("clockpuzzle").frame(1).puzzle("", hands);
  }

  Progress& progress() { return p; }
};

struct NeedleLock : testing::Test {
  stage::Stage stage;
  tests::bench::Shell shell;
  nature::RandomNumber random{1};
  Clockface* level = nullptr;

  NeedleLock() {
    stage.root().add(clockPack(), "level9", [this](Clip& clip) {
      level = &clip.attach<Clockface>(Setting{9, clip, shell, random});
    });
    stage.advance(0ms);
    // The level pointer is null until the callback above has run, so the view can be opened only
    // after that.
    level->open("z13");
  }

  // Looked up by name on each call and never kept, so it also finds the hand after the view has
  // been left and opened again.
  Clip& hand(const std::string& name) { return level->clip()["clockpuzzle"][name]; }
  Progress& p() { return level->progress(); }
  /// A point on the hand, halfway along it.
  Point grip(const std::string& name) {
    // Given in the hand's own coordinates and then mapped, so the point still lies on the hand
    // after it has turned.
    return hand(name).toStage().map(name == "bigneedle" ? Point{100, 0} : Point{0, -60});
  }

  /// From a point on the hand round to the angle, in a few strides, and let go there.
  void drag(const std::string& name, double toDegrees) {
    const Point from = grip(name);
    stage.pointer().down(from);
    const double start = stage::angleOf(from - origin);
    constexpr int strides = 6;
    // Six strides of 20 ms make a drag last 120 ms, less than the lock's delay of 200 ms. From 0
    // to -30 degrees each stride turns the hand by 5. Angles are stepped straight from start to
    // end, with no short cut across the half turn.
    for (int stride = 1; stride <= strides; ++stride) {
      stage.advance(20ms);
      const double angle = start + (toDegrees - start) * stride / strides;
      stage.pointer().move(origin + atAngle(angle, 80));
    }
    stage.pointer().up(origin + atAngle(toDegrees, 80));
  }
  // Letting go without moving makes the lock test the hand again and leaves its rotation alone.
  void pressInPlace(const std::string& name) {
    const Point on = *stage.pointOn(hand(name));
    stage.pointer().down(on);
    stage.pointer().up(on);
  }
};

TEST_F(NeedleLock, AHandFollowsTheFingerWhereverItGoesUntilItIsLifted) {
  stage.pointer().down(grip("bigneedle"));
  stage.pointer().move(origin + Point{-100, 1});  // 179.4 degrees
  EXPECT_EQ(hand("bigneedle").pose().rotation, 179);
  stage.pointer().move(origin + Point{-100, -1});
  EXPECT_EQ(hand("bigneedle").pose().rotation, -179);
  // This is well beyond the hand's length of 200: once gripped, the hand follows the direction of
  // the finger, however far away it is.
  stage.pointer().move(origin + Point{0, -300});
  EXPECT_EQ(hand("bigneedle").pose().rotation, -90);
  EXPECT_EQ(hand("smallneedle").pose().rotation, 0);

  stage.pointer().up(origin + Point{0, -300});
  stage.pointer().move(origin + Point{300, 0});
  EXPECT_EQ(hand("bigneedle").pose().rotation, -90);
}

TEST_F(NeedleLock, TheOffsetTurnsAHandToPointAtTheFinger) {
  stage.pointer().down(grip("smallneedle"));
  stage.pointer().move(origin + atAngle(120, 80));
  EXPECT_EQ(hand("smallneedle").pose().rotation, -150);  // 120 + 90, as a half turn either way
}

TEST_F(NeedleLock, TheLastHandOnItsMarkOpensItAfterTheDelay) {
  p().ballOpened.set();
  drag("smallneedle", 120);
  stage.advance(1s);
  EXPECT_FALSE(p().handsSet);
  drag("bigneedle", -30);
  // The delay runs from the moment the last hand is let go: at 190 ms the lock is still shut, at
  // 210 ms it is open.
  stage.advance(190ms);
  EXPECT_FALSE(p().handsSet);
  stage.advance(20ms);
  EXPECT_TRUE(p().handsSet);
  EXPECT_EQ(level->view(), "bg1");
  EXPECT_EQ(shell.adverts, 1);
}

TEST_F(NeedleLock, WithoutItsGateItNeverOpensAndThenAPressInPlaceTestsAgain) {
  drag("bigneedle", -30);
  drag("smallneedle", 120);
  stage.advance(1s);
  EXPECT_FALSE(p().handsSet);

  p().ballOpened.set();
  pressInPlace("bigneedle");
  pressInPlace("smallneedle");
  stage.advance(200ms);
  EXPECT_TRUE(p().handsSet);
}

TEST_F(NeedleLock, AHandLetGoOffItsMarkIsNoLongerSet) {
  p().ballOpened.set();
  drag("bigneedle", -30);
  // Twenty degrees short leaves the mark some 38 units from the centre of its target, which
  // reaches only 14 to each side.
  drag("smallneedle", 100);
  stage.advance(1s);
  EXPECT_FALSE(p().handsSet);

  // Set, and then turned away before the test: the test reads it as it is then.
  drag("smallneedle", 120);
  // This drag takes 120 ms, so the long hand is off its mark before the 200 ms started by the
  // short one are over.
  drag("bigneedle", -60);
  stage.advance(1s);
  EXPECT_FALSE(p().handsSet);
  EXPECT_EQ(level->view(), "z13");
}

TEST_F(NeedleLock, LeavingTheViewEndsTheDragAndAFreshLockWaitsOnReturn) {
  p().ballOpened.set();
  drag("bigneedle", -30);
  stage.pointer().down(grip("smallneedle"));
  level->open("bg1");
  // The finger is still down from the old view. Its move and its release must neither turn a hand
  // nor count as setting one.
  stage.pointer().move(origin + atAngle(120, 80));
  stage.pointer().up(origin + atAngle(120, 80));
  stage.advance(1s);
  EXPECT_FALSE(p().handsSet);

  level->open("z13");
  EXPECT_EQ(hand("bigneedle").pose().rotation, 0);
  // Only the short hand is set on the fresh face. If the lock remembered the long hand from
  // before, this would open it.
  drag("smallneedle", 120);
  stage.advance(1s);
  EXPECT_FALSE(p().handsSet);
}

}  // namespace
}  // namespace vestry::levels
