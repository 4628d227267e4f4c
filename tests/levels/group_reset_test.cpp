// The group-reset board in its light-once form, which level 2's board does not use, on a bench of
// its own: a level with nothing but a strip and two groups of three tiles.
#include "levels/puzzles/group_reset.hpp"

#include <gmock/gmock.h>

#include "levels/bench.hpp"
#include "levels/common/level.hpp"
#include "stage/stage.hpp"

namespace vestry::tests {
namespace {

using namespace std::chrono_literals;
using levels::Level;
using stage::Area;
using stage::Placement;
using stage::Symbol;
using testing::ElementsAre;

constexpr int benchLevel = 3;
constexpr int tileCount = 6;
constexpr double tileSize = 60;
constexpr double tileGap = 100;

std::shared_ptr<const stage::Pack> benchPack() {
  // The enumerators index the pack's symbols, so their order must match the list in the return
  // statement: root 0, plainSymbol 1, slots 2, tileSymbol 3, tiles 4. A symbol put in between
  // shifts the placements after it.
  enum : std::size_t { level, plain, strip, tile, board };
  const Area square{{{0, 0}, {tileSize, 0}, {tileSize, tileSize}, {0, tileSize}}};

  Symbol root{.labels = {{"bg1", 1}}, .layers = bench::frameOf(benchLevel, {strip, plain, plain})};
  root.layers.push_back({{}, Placement{"board", board}});
  const Symbol slots = bench::stripOf(benchLevel, plain);
  Symbol tiles;
  // s1 to s6 stand at x = 100 to 600. Being 60 wide at a step of 100, they leave 40 between
  // neighbours, so a tap meets one tile only.
  for (int number = 1; number <= tileCount; ++number) {
    tiles.layers.push_back(
        {{}, Placement{"s" + std::to_string(number), tile, {.x = number * tileGap, .y = 100}}});
  }
  // Both marks lie at y = 300, below the tiles, which end at 100 + 60 = 160, so neither covers a
  // tile.
  for (int mark = 1; mark <= 2; ++mark) {
    tiles.layers.push_back({{}, Placement{"hit" + std::to_string(mark), plain, {.y = 300}}});
  }
  const Symbol plainSymbol{.layers = {{{}, square}}};
  const Symbol tileSymbol{.frameCount = 2, .layers = {{{}, square}}};
  return std::make_shared<const stage::Pack>(
      stage::Pack{.symbols = {root, plainSymbol, slots, tileSymbol, tiles}});
}

struct Bench : Level {
  explicit Bench(const levels::Setting& setting) : Level(setting, 1) {}
};

struct LightOnceBoard : testing::Test {
  stage::Stage stage;
  bench::Shell shell;
  nature::RandomNumber random{1};
  Level* bench = nullptr;
  bool solved = false;

  LightOnceBoard() {
    // The callback must have run by the time add returns, because the arming below dereferences
    // bench.
    stage.root().add(benchPack(), "level3", [this](stage::Clip& clip) {
      bench = &clip.attach<Bench>(levels::Setting{benchLevel, clip, shell, random});
    });
    const levels::puzzles::GroupReset rows{
        .tiles = {"s"},
        .groups = {{.tiles = 3, .target = 2}, {.tiles = 3, .target = 2}},
        .marks = {"hit"},
        .marksPerGroup = 1,
        .armingDelay = 100ms,
        .resetDelay = 100ms,
        .success = {.then = levels::then().does([this] { solved = true; })}};
    rows.arm({*bench, board()});
    // Lets the arming delay pass, so that a test's first tap finds the tiles listening.
    stage.advance(100ms);
  }

  stage::Clip& board() { return bench->clip()["board"]; }
  stage::Clip& cell(int number) { return board()["s" + std::to_string(number)]; }
  void tap(int number) {
    // value() throws when pointOn gives no point, so a tile that cannot be reached fails the test
    // instead of being skipped.
    const device::Point at = stage.pointOn(cell(number)).value();
    stage.pointer().down(at);
    stage.pointer().up(at);
  }
  std::vector<int> frames() {
    std::vector<int> shown;
    for (int number = 1; number <= tileCount; ++number) shown.push_back(cell(number).frame());
    return shown;
  }
};

TEST_F(LightOnceBoard, ACellLightsOnceAndARowIsThrownBackAfterItsDelay) {
  tap(1);
  tap(2);
  EXPECT_FALSE(cell(1).armed());
  // Tile 4 is in the second group, so touching it while the first has two of its three lit throws
  // the first back.
  tap(4);
  EXPECT_THAT(frames(), ElementsAre(2, 2, 1, 2, 1, 1));
  // Thrown back at once, though it shows so only later: a cell lit meanwhile counts, and stays lit.
  EXPECT_TRUE(cell(1).armed());
  tap(1);
  stage.advance(100ms);
  // The tap on 1 threw the second group back in turn, so 4 goes dark along with 2, while 1 keeps
  // the light it got during the delay.
  EXPECT_THAT(frames(), ElementsAre(2, 1, 1, 1, 1, 1));
  EXPECT_FALSE(cell(1).armed());
  for (const int number : {2, 3}) tap(number);
  EXPECT_TRUE(board()["hit1"].visible());
}

TEST_F(LightOnceBoard, FinishedRowsStayLitAndTheLastSolvesIt) {
  for (const int number : {1, 2, 3}) tap(number);
  EXPECT_TRUE(board()["hit1"].visible());
  EXPECT_FALSE(board()["hit2"].visible());
  // The first group is complete by now, so starting the second does not throw it back.
  for (const int number : {4, 5}) tap(number);
  EXPECT_THAT(frames(), ElementsAre(2, 2, 2, 2, 2, 1));
  EXPECT_FALSE(solved);
  tap(6);
  EXPECT_TRUE(solved);
  EXPECT_FALSE(cell(1).armed() || cell(6).armed());
}

}  // namespace
}  // namespace vestry::tests
