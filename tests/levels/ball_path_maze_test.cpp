#include "levels/puzzles/ball_path_maze.hpp"

#include <gmock/gmock.h>

#include "levels/bench.hpp"
#include "levels/common/level.hpp"
#include "stage/stage.hpp"

namespace vestry::tests {
namespace {

using namespace std::chrono_literals;
using levels::puzzles::BallPathMaze;
using stage::Point;

constexpr int roomLevel = 10;
constexpr Point mazeAt{300, 300};
constexpr Point home{30, 30};

/// The centre of a cell of the maze on the stage, numbered along its row from 1; row 2 is under it.
Point cell(int column, int row = 1) { return mazeAt + Point{60.0 * column - 30, 60.0 * row - 30}; }

/// A bare room of the family of levels 10 to 12 whose main view holds a maze of one row of three
/// 60 px cells, `r1` to `r3`, with the wall `b1` under the middle one and a ball on `r1`. As in the
/// candle vault, the ball is let go on a checkpoint that it passed earlier: `r2`, at count 5.
class BallPathMazeTest : public testing::Test {
 protected:
  struct Progress : levels::Flags {
    levels::Flag gate{this, "ph4"};
    levels::Flag solved{this, "openclue"};
  };

  class Room : public levels::LevelWith<Progress> {
   public:
    Room(const levels::Setting& setting, const BallPathMaze& maze) : LevelWith(setting, 1) {
      mainView().puzzle("maze", maze);
    }
    Progress& progress() { return p; }
  };

  void enter(bool gateOpen = true) {
    stage_.root().add(pack(), "level10", [&](stage::Clip& clip) {
      room_ = &clip.attach<Room>(levels::Setting{roomLevel, clip, shell_, random_}, rules());
    });
    p().gate.set(gateOpen);
    stage_.advance(0ms);
  }

  BallPathMaze rules() {
    return {.ball = "redball",
            .steps = {{"r1", 0, 3}, {"r2", 3, 4}, {"r3", 4, 5}},
            .wallCount = 1,
            .releaseAt = "r2",
            .releaseCount = 5,
            .lineWidth = 10,
            .home = home,
            .gate = levels::Condition([this] { return static_cast<bool>(p().gate); }),
            .success = {.atOnce = levels::then().advert(),
                        .delay = 300ms,
                        .then = levels::then().does([this] { p().solved.set(); })}};
  }

  Progress& p() { return room_->progress(); }
  stage::Clip& maze() { return room_->clip()["maze"]; }
  stage::Clip& ball() { return maze()["redball"]; }
  bool canGrab() { return stage_.pointOn(ball()).has_value(); }
  void leave() { room_->open("s1"); }

  /// Presses the ball, moves through the points, one pointer reading each, and lets go.
  void trace(const std::vector<Point>& through) {
    Point at = *stage_.pointOn(ball());
    stage_.pointer().down(at);
    for (const Point to : through) {
      stage_.advance(16ms);
      stage_.pointer().move(at = to);
    }
    stage_.pointer().up(at);
  }
  /// The same, in strides of a few units as a mouse would give.
  void traceSmoothly(const std::vector<Point>& through) {
    std::vector<Point> readings;
    Point at = ball().toStage().map(Point{});
    for (const Point to : through) {
      constexpr int strides = 12;
      for (int i = 1; i <= strides; ++i) readings.push_back(at + (to - at) * (1.0 * i / strides));
      at = to;
    }
    trace(readings);
  }

  bench::Shell shell_;

 private:
  static std::shared_ptr<const stage::Pack> pack() {
    using stage::Layer;
    using stage::Placement;
    const auto square = [](double side) {
      const double half = side / 2;
      return Layer{{}, stage::Area{{{-half, -half}, {half, -half}, {half, half}, {-half, half}}}};
    };
    enum Index : std::size_t {
      root,
      strip,
      control,
      cover,
      mazeSymbol,
      cellSymbol,
      ball,
      hit,
      pen
    };
    const auto placed = [](std::string name, std::size_t symbol, Point at = {},
                           bool hidden = false) {
      return Layer{{}, Placement{std::move(name), symbol, {.x = at.x, .y = at.y}, hidden}};
    };

    stage::Symbol level{.frameCount = 2, .labels = {{"bg1", 1}, {"s1", 2}}};
    Layer mazeLayer = placed("maze", mazeSymbol, mazeAt);
    mazeLayer.frames = {1};
    level.layers = bench::frameOf(roomLevel, {strip, control, cover});
    level.layers.insert(level.layers.begin(), mazeLayer);
    const stage::Symbol stripSymbol = bench::stripOf(roomLevel, control);

    stage::Symbol mazeLayout;
    mazeLayout.layers = {placed("mc", pen),
                         placed("r1", cellSymbol, cell(1) - mazeAt),
                         placed("r2", cellSymbol, cell(2) - mazeAt),
                         placed("r3", cellSymbol, cell(3) - mazeAt),
                         placed("b1", cellSymbol, cell(2, 2) - mazeAt),
                         placed("redball", ball, home)};

    const stage::Symbol controlSymbol{.layers = {square(60)}};
    const stage::Symbol coverSymbol{.layers = {square(60)}, .solid = true};
    const stage::Symbol cellLook{.layers = {square(60)}};
    const stage::Symbol ballLook{.layers = {square(50), placed("hit", hit)}};
    const stage::Symbol hitLook{.layers = {square(24)}};
    return std::make_shared<const stage::Pack>(
        stage::Pack{.symbols = {level, stripSymbol, controlSymbol, coverSymbol, mazeLayout,
                                cellLook, ballLook, hitLook, stage::Symbol{}}});
  }

  stage::Stage stage_;
  nature::RandomNumber random_{7};
  Room* room_ = nullptr;

 protected:
  stage::Stage& stage() { return stage_; }
};

struct Trace {
  std::string what;
  std::vector<Point> through;
  bool gateOpen;
  bool solves;
};

class Traces : public BallPathMazeTest, public testing::WithParamInterface<Trace> {};

TEST_P(Traces, SolveOnlyOverTheReleaseCheckpointWithTheWholeCountAndTheGate) {
  enter(GetParam().gateOpen);
  traceSmoothly(GetParam().through);
  EXPECT_EQ(shell_.adverts, GetParam().solves ? 1 : 0);
  stage().advance(300ms);
  EXPECT_EQ(p().solved, GetParam().solves);
  stage().advance(2s);
  EXPECT_EQ(ball().position() == home, !GetParam().solves);
}

// The cells are numbered 1 to 3 along the row; (2, 2) is the wall under the middle one.
INSTANTIATE_TEST_SUITE_P(
    OneRow, Traces,
    testing::Values(
        Trace{"all the way and back", {cell(3), cell(2)}, true, true},
        Trace{"let go on the last checkpoint", {cell(3)}, true, false},
        Trace{"let go short of the last", {cell(2)}, true, false},
        Trace{"without the gate", {cell(3), cell(2)}, false, false},
        Trace{"into the wall on the way",
              {cell(2), cell(2, 2), cell(2), cell(3), cell(2)},
              true,
              false},
        // A wall wipes the count, but the ball stays in hand and can start again from the first.
        Trace{"into the wall and from the start again",
              {cell(2), cell(2, 2), cell(2), cell(1), cell(3), cell(2)},
              true,
              true}),
    [](const testing::TestParamInfo<Trace>& trace) {
      std::string name = trace.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(BallPathMazeTest, AFingerThatJumpsSkipsNoCheckpoint) {
  enter();
  // One reading at the far end and one back: the way between them passes the middle cell.
  trace({cell(3), cell(2)});
  EXPECT_EQ(shell_.adverts, 1);
}

TEST_F(BallPathMazeTest, AFingerThatJumpsPassesThroughNoWall) {
  enter();
  // Under the row, from below the first cell to below the last in one reading, through the wall.
  trace({cell(2), cell(1), cell(1, 2), cell(3, 2), cell(3), cell(2)});
  EXPECT_EQ(shell_.adverts, 0);
}

TEST_F(BallPathMazeTest, TheBallKeepsItsDistanceFromWhereItWasPressedAndDrawsALineWhileHeld) {
  enter();
  const Point pressed = *stage().pointOn(ball()) + Point{8, 0};
  stage().pointer().down(pressed);
  // A finger's first reading may come from well away, and the ball does not fall behind it.
  stage().pointer().move(pressed + Point{45, 0});
  EXPECT_EQ(ball().position(), (home + Point{45, 0}));
  stage().pointer().move(pressed + Point{60, 0});
  EXPECT_EQ(maze()["mc"].lines().size(), 2U);
  EXPECT_EQ(maze()["mc"].lines().back().width, 10);
  stage().pointer().up(pressed + Point{60, 0});
  EXPECT_TRUE(maze()["mc"].lines().empty());
}

TEST_F(BallPathMazeTest, AFailedReleaseTakesTheBallHomeAndOutOfReachForTwoSeconds) {
  enter();
  const Point pressed = *stage().pointOn(ball());
  stage().pointer().down(pressed);
  stage().pointer().up(pressed);
  EXPECT_FALSE(canGrab());
  stage().advance(1990ms);
  EXPECT_FALSE(canGrab());
  stage().advance(20ms);
  EXPECT_TRUE(canGrab());

  // The count went with the failed release: the trace must start again.
  traceSmoothly({cell(3)});
  stage().advance(2s);
  traceSmoothly({cell(2)});
  EXPECT_EQ(shell_.adverts, 0);
}

TEST_F(BallPathMazeTest, ASolvedMazeTakesNoMorePressAndDropsItsStepIfItsViewIsLeft) {
  enter();
  traceSmoothly({cell(3), cell(2)});
  EXPECT_FALSE(canGrab());
  leave();
  stage().advance(300ms);
  EXPECT_FALSE(p().solved);
}

TEST(BallPathMazeSteps, InOrderCountsOneForEachCheckpoint) {
  const auto steps = BallPathMaze::inOrder(levels::Numbered{"r"}, 3);
  ASSERT_EQ(steps.size(), 3U);
  EXPECT_EQ(steps[2].checkpoint, "r3");
  EXPECT_EQ(steps[2].needs, 2);
  EXPECT_EQ(steps[2].sets, 3);
}

}  // namespace
}  // namespace vestry::tests
