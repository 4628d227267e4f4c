// The inlaid casket on the side table: a memory of six pairs, then the fireback's grid of nine
// pictures to put in order. Inside is the brush.
#include "levels/common/level.hpp"
#include "levels/level5/level5.hpp"
#include "levels/puzzles/pair_flash_memory.hpp"
#include "levels/puzzles/tile_swap.hpp"

namespace vestry::levels::level5 {
namespace {

using puzzles::Parts;
using puzzles::TileSwap;

constexpr int pictures = 9;
constexpr Duration eachFade = 500ms;
constexpr Duration lastFade = 200ms;

/// The pictures come up one after the other in a new order; the last is still coming when they
/// start to take taps.
void fadeIn(const Cue& cue, const TileSwap& swap, int tile) {
  Clip& shown = cue.clip[swap.tiles(tile)];
  if (tile == swap.count) {
    shown.tween({.duration = lastFade, .alpha = 1});
    cue.level.blockers().release(cue.clip);
    swap.arm(cue);
    return;
  }
  shown.tween({.duration = eachFade, .alpha = 1, .then = [cue, swap, tile] {
                 fadeIn(cue, swap, tile + 1);
               }});
}

Script picturesFadeIn(TileSwap swap) {
  return then().does([swap](const Cue& cue) mutable {
    swap.start = cue.level.random().generateRandom(1, swap.count);
    Parts{cue.clip, swap.tiles, swap.count}.show(swap.start);
    fadeIn(cue, swap, 1);
  });
}

}  // namespace

void Level5::casket() {
  // The fireback's grid, row by row: raindrop, raindrop, moon / cat, chimney, owl / umbrella, boot,
  // bicycle. The two raindrops are alike, so either may come first.
  const TileSwap grid{.tiles = {"ss"},
                      .count = pictures,
                      .target = {0, 0, 7, 2, 5, 8, 3, 6, 9},
                      .success = {.atOnce = then().advert(),
                                  .delay = 300ms,
                                  .then = then().sets(p.casketOpen).opens("zoom1")}};
  const puzzles::PairFlashMemory memory{
      .count = 12,
      .symbols = 6,
      .pairs = 6,
      .armingDelay = 100ms,
      .success = {.atOnce = then().blocks(), .delay = 300ms, .then = picturesFadeIn(grid)}};

  view("zoom1").link("zss1", "zoom3", p.casketOpen).shows("box1", 2, p.casketOpen);
  Script& lid = view("zoom3").from("zoom1");
  for (int tile = 1; tile <= pictures; ++tile)
    lid.setsAlpha("puz" + std::string(".") + grid.tiles(tile), 0);
  lid.puzzle("puz", memory);

  timeline("box1").in("zoom1").frame(2).pickUp("thing9", Item::Brush);
}

}  // namespace vestry::levels::level5
