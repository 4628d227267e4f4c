// The sea chart: the memory tiles open the chest's door on a biscuit, the biscuit sends the gull
// off the chart, and the chart's course and compasses open the chart box, with a light bulb in it.
#include "levels/level4/compass_tiles.hpp"
#include "levels/level4/level4.hpp"
#include "levels/puzzles/pair_flash_memory.hpp"
#include "levels/puzzles/tile_swap.hpp"

namespace vestry::levels::level4 {

void Level4::memoryTiles() {
  const puzzles::PairFlashMemory tiles{
      .count = 10,
      .symbols = 10,
      .pairs = 5,
      .startButton = "but",
      .armingDelay = 100ms,
      .success = {.delay = 300ms, .then = then().sets(p.chestDoorOpen).opens("zoom1").advert()}};
  view("zoom1").link("zss1", "zoom2", p.chestDoorOpen);
  view("zoom2").from("zoom1").puzzle("puz", tiles);

  Timeline& t = timeline("cup.cup1.cu2");
  t.frame(1).skipTo(2, p.chestDoorOpen);
  t.frame(2).pickUp("thing6", Item::Biscuit);
}

/// The gull eats the biscuit, and is gone by the next look.
void Level4::gull() {
  use(Item::Biscuit).on("hitstobj5").once(p.gullFed).spends().shows("basket", 2);

  Timeline& t = timeline("basket").in("zoom4");
  t.frame(1).skipTo(3, p.gullFed).useTarget("hitstobj5");
  t.frame(3).pickUp("thing1", Item::SeaChart);
}

void Level4::seaChart() {
  panel(1, Item::SeaChart);

  Timeline& t = timeline("panel1.chart");
  t.frame(1).onTap("zs1", iconShows(Item::SeaChart, 3).goesOn());
  t.frame(2).step(200ms);
  t.frame(3).sets(p.chartRead).onTap("zs2", then().goesOn());
  finishedWith(Item::SeaChart, p.chartBoxOpen, p.chartGone);
}

void Level4::chartBox() {
  Timeline& box = timeline("box").in("zoom6");
  Script& closed = box.frame(1).skipTo(2, p.chartBoxOpen);
  int place = 0;
  for (const int symbol : code_) closed.shows("ss" + std::to_string(++place), symbol);
  box.frame(2).pickUp("thing13", Item::LightBulb);

  // The symbols are swapped into the chart's order; then the tiles show compasses to turn.
  const CompassTiles compasses{
      .turns = {1, 4, 2, 3},
      .code = {5, 7, 2, 2},
      .rest = {6, 8, 3, 3},
      .reveal = {600ms, 1200ms, 1800ms, 2500ms},
      .marks = &p.tileMarked,
      .success = {
          .atOnce = then().advert(),
          .delay = 300ms,
          .then = then().sets(p.chartBoxOpen).consumesFinished(Item::SeaChart).opens("zoom6")}};
  const puzzles::TileSwap symbols{.tiles = {"s", ".s"},
                                  .count = 4,
                                  .start = code_,
                                  .gate = p.chartRead,
                                  .success = {.atOnce = then().puzzle("", compasses)}};
  view("zoom6").link("zss3", "zoom7", p.chartBoxOpen);
  view("zoom7").from("zoom6").puzzle("puz1", symbols);
}

}  // namespace vestry::levels::level4
