// The triangular key is in a puzzle box, sewn into the sofa.
#include "levels/level1/level1.hpp"
#include "levels/puzzles/tile_swap.hpp"

namespace vestry::levels::level1 {

void Level1::sofa() {
  use(Item::Blade).in("zoom10").once(p.sofaCut).spends().plays("showba", 2);

  Timeline& t = timeline("showba");
  // Frames 2 to 6 get no steps here: the cut is started with plays(), and a return after it goes
  // straight to 7.
  t.frame(1).useTarget("sho").skipTo(7, p.sofaCut);
  t.frame(7).pickUp("object17", Item::PuzzleBox);
}

void Level1::puzzleBox() {
  // The start holds each number from 1 to 9 once, to match the count. Half a second after success,
  // the flag is set for the closed icon and frame 3 offers the key.
  const puzzles::TileSwap snowman{
      .count = 9,
      .start = {2, 5, 4, 3, 6, 8, 9, 1, 7},
      .success = {.delay = 500ms, .then = then().sets(p.puzzleSolved).goesOn()}};

  panel(7, Item::PuzzleBox).closed.showsIcon(Item::PuzzleBox, 2, p.puzzleSolved);

  Timeline& t = timeline("panel7.puzzle");
  t.frame(1).onTap("puz", then().goesOn());
  t.frame(2).puzzle("", snowman);
  t.frame(3).pickUp("object15", Item::TriangleKey);
  finishedWith(Item::PuzzleBox, taken(Item::TriangleKey), p.puzzleBoxGone);
}

}  // namespace vestry::levels::level1
