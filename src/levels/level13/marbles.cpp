// The marble board under the cup: the notebook says which ball goes to which pocket, the diary how
// many. Solved, it opens the pink box, and both clues are done with.
#include "levels/level13/level13.hpp"
#include "levels/level13/marble_board.hpp"

namespace vestry::levels::level13 {

void Level13::notebook() {
  view("zoom9").pickUp("thing12", Item::Notebook);

  panel(12, Item::Notebook)
      .closed.shows("obj12", 2, p.notebookOpened)
      .showsIcon(Item::Notebook, 2, p.notebookOpened);
  Timeline& t = timeline("panel12.obj12");
  t.frame(1).onTap("buk11", then().goesTo(2));
  t.frame(2).showsIcon(Item::Notebook, 2).sets(p.notebookOpened).onTap("lpl", then().goesTo(3));
}

void Level13::diary() {
  constexpr Duration page = 300ms;

  Panel& pages = panel(2, Item::Diary);
  pages.opening.useTarget("hitstobj5", p.diaryUnlocked);
  pages.closed.shows("obj2", 5, p.diaryUnlocked).showsIcon(Item::Diary, 5, p.diaryUnlocked);
  use(Item::TinyKey)
      .on("hitstobj5")
      .inPanelOf(Item::Diary)
      .once(p.diaryUnlocked)
      .shows("panel2.obj2", 2)
      .spends();

  Timeline& t = timeline("panel2.obj2");
  t.frame(2).blocks().step(page);
  t.frames(3, 4).step(page);
  t.frame(5).unblocks().sets(p.diaryRead).onTap("buk", then().goesTo(6));
}

void Level13::marbleBoard() {
  puzzles::BallRouting board = marbleBoardLayout();
  board.gate = both(p.notebookOpened, p.diaryRead);
  board.success.atOnce = then().advert().later(
      300ms, then()
                 .sets(p.pinkBoxOpen)
                 .also(spendsOnce(p.cluesSpent, {Item::Diary, Item::Notebook}))
                 // The pink box opens in whichever view shows it by then.
                 .showsIfThere("pinky", 2));
  view("zoom27").from("zoom3").puzzle("puzz", board);
}

void Level13::pinkBox() {
  view("zoom10").shows("pinky", 2, p.pinkBoxOpen);
  timeline("pinky").in("zoom10").frame(2).piece("thingss3", Item::Batteries, p.pinkBoxBattery,
                                                p.batteriesHeld, pieceTaken(batteries()));
  timeline("pinky").in("bg1").frame(2).hides("thingss3", p.pinkBoxBattery);
}

}  // namespace vestry::levels::level13
