// The wall cabinet's number board slides its pieces into order and frees the pencil tin, whose
// screwdriver undoes the cupboard's lower hatch.
#include "levels/level5/level5.hpp"
#include "levels/puzzles/group_move.hpp"

namespace vestry::levels::level5 {
namespace {

// The cabinet's frames.
constexpr int shut = 1;
constexpr int boardShown = 2;
constexpr int boardSolved = 3;

const std::vector<int> boardStart{3, 4, 2, 6, 5, 7, 8, 1, 9};

}  // namespace

void Level5::cabinet() {
  Timeline& t = timeline("cabinet").in("zoom4");
  t.frame(shut)
      .skipTo(boardShown, p.cabinetOpen)
      .onTap("zs1", then().sets(p.cabinetOpen).goesTo(boardShown));
  Script& board = t.frame(boardShown).skipTo(boardSolved, p.boardSolved).link("zss2", "zoom5");
  for (int place = 1; place <= static_cast<int>(boardStart.size()); ++place) {
    board.shows("puz.s" + std::to_string(place),
                boardStart.at(static_cast<std::size_t>(place - 1)));
  }
  t.frame(boardSolved).pickUp("thing13", Item::PencilTin);
}

/// Beside each place the board is engraved with its number; each piece shows pips. The buttons'
/// grooves run to the places that they turn round.
void Level5::numberBoard() {
  const puzzles::GroupMove board{
      .start = boardStart,
      .target = {1, 3, 2, 4, 5, 6, 7, 8, 9},
      .moves = {{"but1", {{1, 2}}},
                {"but2", {{3, 4, 5}}},
                {"but3", {{1, 3}, {6, 7, 8}}},
                {"but4", {{2, 6, 4}}},
                {"but5", {{5, 9, 7}}}},
      .reset = "reset1",
      .pressedLook = true,
      .success = {.delay = 300ms, .then = then().sets(p.boardSolved).opens("zoom4").advert()}};
  view("zoom5").from("zoom4").puzzle("puz", board);
}

void Level5::pencilTin() {
  panel(7, Item::PencilTin);
  Timeline& t = timeline("panel7.tin");
  t.frame(1).onTap("zs13", then().goesOn());
  t.frame(2).pickUp("thing6", Item::Screwdriver).also(setsIcon(Item::PencilTin, 2));
  finishedWith(Item::PencilTin, taken(Item::Screwdriver), p.tinGone);
}

}  // namespace vestry::levels::level5
