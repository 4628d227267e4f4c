// Last-opened containers on a bench of their own: three look-alike containers of seven frames
// that share one counter, in the two forms the game has. Each opens with `zs1` on frame 1; the
// long form's plain opening goes on with `zs2` on frame 2 and `zs3` on frame 4, its prize opening
// with `zsp` on frame 3.
#include "levels/puzzles/last_opened_containers.hpp"

#include <gmock/gmock.h>

#include "levels/bench.hpp"
#include "levels/common/level.hpp"
#include "stage/stage.hpp"

namespace vestry::tests {
namespace {

using namespace std::chrono_literals;
using levels::puzzles::LastOpenedContainer;
using stage::Area;
using stage::Layer;
using stage::Placement;
using stage::Symbol;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int benchLevel = 3;
constexpr int containerCount = 3;

std::shared_ptr<const stage::Pack> benchPack() {
  enum : std::size_t { level, plain, strip, container };
  const Area square{{{0, 0}, {60, 0}, {60, 60}, {0, 60}}};

  Symbol root{.labels = {{"bg1", 1}}, .layers = bench::frameOf(benchLevel, {strip, plain, plain})};
  for (int number = 1; number <= containerCount; ++number) {
    root.layers.push_back(
        {{}, Placement{"c" + std::to_string(number), container, {.x = 200.0 * number}}});
  }

  const Symbol slots = bench::stripOf(benchLevel, plain);
  // The tap areas lie on one another, each on the frames it belongs to.
  Symbol box{.frameCount = 7};
  box.layers = {Layer{{1}, Placement{"zs1", plain}}, Layer{{2}, Placement{"zs2", plain}},
                Layer{{3}, Placement{"zsp", plain}}, Layer{{4}, Placement{"zs3", plain}}};
  const Symbol plainSymbol{.layers = {{{}, square}}};
  return std::make_shared<const stage::Pack>(
      stage::Pack{.symbols = {root, plainSymbol, slots, box}});
}

struct Progress : levels::Flags {
  levels::Counter opened{this, "kk1"};
};

struct Bench : levels::LevelWith<Progress> {
  explicit Bench(const levels::Setting& setting) : LevelWith(setting, 1) {}
  Progress& progress() { return p; }
};

/// The panel parts of the first form: one counted tap, and the prize shown a little later.
LastOpenedContainer oneTap(levels::Counter& counter) {
  return {.tap = "zs1",
          .counter = &counter,
          .threshold = 3,
          .plain = {{.frame = 2}},
          .prize = {{.frame = 2, .after = 200ms}, {.frame = 3}}};
}

/// The second form: a plain opening of three counted taps and a prize opening of two.
LastOpenedContainer threeTaps(levels::Counter& counter) {
  return {.tap = "zs1",
          .counter = &counter,
          .threshold = 7,
          .plain = {{.frame = 2, .tap = "zs2"},
                    {.frame = 4, .tap = "zs3"},
                    {.frame = 6, .after = 200ms},
                    {.frame = 7}},
          .prize = {{.frame = 3, .tap = "zsp", .counts = false}, {.frame = 5}}};
}

struct Containers : testing::Test {
  stage::Stage stage;
  bench::Shell shell;
  nature::RandomNumber random{1};
  Bench* bench = nullptr;

  Containers() {
    stage.root().add(benchPack(), "level3", [this](stage::Clip& clip) {
      bench = &clip.attach<Bench>(levels::Setting{benchLevel, clip, shell, random});
    });
  }

  void arm(LastOpenedContainer (*form)(levels::Counter&)) {
    for (int number = 1; number <= containerCount; ++number) {
      form(opened()).arm({*bench, container(number)});
    }
    stage.advance(0ms);  // The level's start.
  }
  levels::Counter& opened() { return bench->progress().opened; }
  stage::Clip& container(int number) { return bench->clip()["c" + std::to_string(number)]; }
  /// Nothing happens where no tap area of that name is shown and listening.
  void tap(int number, const std::string& area) {
    const stage::Clip* shown = container(number).find(area);
    const std::optional<device::Point> at = shown ? stage.pointOn(*shown) : std::nullopt;
    if (!at) return;
    stage.pointer().down(*at);
    stage.pointer().up(*at);
  }
  void open(int number) {
    for (const char* area : {"zs1", "zs2", "zs3", "zsp"}) tap(number, area);
  }
  std::vector<int> frames() {
    std::vector<int> shown;
    for (int number = 1; number <= containerCount; ++number) {
      shown.push_back(container(number).frame());
    }
    return shown;
  }
};

TEST_F(Containers, OnlyThePartWhoseOwnTapReachesTheThresholdShowsThePrize) {
  arm(oneTap);
  tap(2, "zs1");
  stage.advance(300ms);
  tap(3, "zs1");
  stage.advance(150ms);
  // Opened within the wait of the one before, which must not show the prize as well.
  tap(1, "zs1");
  EXPECT_THAT(frames(), ElementsAre(2, 2, 2));
  stage.advance(100ms);
  EXPECT_THAT(frames(), ElementsAre(2, 2, 2));
  stage.advance(100ms);
  EXPECT_THAT(frames(), ElementsAre(3, 2, 2));
  EXPECT_EQ(opened().value(), 3);

  // An opened container takes no more taps.
  tap(2, "zs1");
  tap(1, "zs1");
  EXPECT_EQ(opened().value(), 3);
}

TEST_F(Containers, ThePlainOpeningCountsEveryTapAndThePrizeComesFromTheLastOpened) {
  for (const std::vector<int>& order : {std::vector{1, 2, 3}, {3, 1, 2}, {2, 3, 1}}) {
    SCOPED_TRACE(testing::PrintToString(order));
    opened().set(0);
    for (int number = 1; number <= containerCount; ++number) container(number).goTo(1);
    arm(threeTaps);

    for (const int number : {order[0], order[1]}) {
      open(number);
      EXPECT_EQ(container(number).frame(), 6);
      stage.advance(200ms);
      EXPECT_EQ(container(number).frame(), 7);
    }
    EXPECT_EQ(opened().value(), 6);
    tap(order[2], "zs1");
    EXPECT_EQ(container(order[2]).frame(), 3);
    tap(order[2], "zsp");
    EXPECT_EQ(container(order[2]).frame(), 5);
    EXPECT_EQ(opened().value(), 7);

    std::vector<int> expected(containerCount, 7);
    expected[static_cast<std::size_t>(order[2] - 1)] = 5;
    EXPECT_THAT(frames(), ElementsAreArray(expected));
  }
}

TEST_F(Containers, APlainOpeningGoesOnOnlyByItsOwnTapAreas) {
  arm(threeTaps);
  tap(1, "zs1");
  tap(1, "zs1");
  EXPECT_EQ(container(1).frame(), 2);
  EXPECT_EQ(opened().value(), 1);
  tap(1, "zs2");
  tap(1, "zs2");
  EXPECT_EQ(container(1).frame(), 4);
  EXPECT_EQ(opened().value(), 2);
  tap(1, "zs3");
  stage.advance(199ms);
  EXPECT_EQ(container(1).frame(), 6);
  stage.advance(1ms);
  EXPECT_EQ(container(1).frame(), 7);
  EXPECT_EQ(opened().value(), 3);
}

}  // namespace
}  // namespace vestry::tests
