// The crank winds the canvas up on its roller and lays bare a drawing paper, with the rows of the
// tile board on it: each half of it, folded over, shows its row mirrored. The two rows open the
// board, which holds a folded paper with a card inside.
#include "levels/level12/level12.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level12 {
namespace {

const std::vector<int> upperRow{1, 2, 4, 3, 3, 4, 2, 1};
const std::vector<int> lowerRow{2, 1, 3, 4, 4, 3, 1, 2};

/// The tiles of one row of the board, from `first`, showing the colours of its lock.
Script tiles(int first, const std::vector<int>& colours) {
  Script script;
  int tile = first;
  for (const int colour : colours) script.shows("puzz.frame1.s" + std::to_string(tile++), colour);
  return script;
}

}  // namespace

void Level12::picture() {
  constexpr int wound = 12;
  use(Item::Crank).on("hitobj3").once(p.pictureWound).shows("picture1", 2).spends();
  view("s10").useTarget("hitobj3", p.pictureWound).shows("picture1", wound, p.pictureWound);
  mainView().shows("picture1", wound, p.pictureWound);

  Timeline& t = timeline("picture1").in("s10");
  t.frame(2).blocks().step(300ms);
  t.frames(3, wound - 1).step(300ms);
  t.frame(wound).unblocks().pickUp("object7", Item::DrawingPaper);
  timeline("picture1").in("bg1").frame(wound).hides("object7", taken(Item::DrawingPaper));
}

void Level12::drawingPaper() {
  panel(3, Item::DrawingPaper)
      .closed.when(p.colourClueSeen, then().showsIcon(Item::DrawingPaper, 2).shows("drawpaper", 2));
  finishedWith(Item::DrawingPaper, allOf(p.upperRowOpen, p.lowerRowOpen), p.drawingPaperSpent);

  // Either row enlarged has the other's page corner turned up, to go across without closing.
  Timeline& t = timeline("panel3_mc.drawpaper");
  t.frame(1).onTap("drawpaper1", then().sets(p.colourClueSeen).goesTo(2));
  t.frame(2).onTap("drawpaper2", then().goesTo(3)).onTap("drawpaper3", then().goesTo(4));
  t.frame(3).onTap("drawpaper3", then().goesTo(4));
  t.frame(4).onTap("drawpaper2", then().goesTo(3));
}

Script Level12::boardShown() {
  return then()
      .shows("puzz", 1)
      .when(p.upperRowOpen, tiles(1, upperRow))
      .when(p.lowerRowOpen, tiles(static_cast<int>(upperRow.size()) + 1, lowerRow))
      .shows("puzz", 2, allOf(p.upperRowOpen, p.lowerRowOpen));
}

void Level12::tileBoard() {
  view("s13")
      .also(boardShown())
      .link("hita4", "s14", p.upperRowOpen)
      .link("hita5", "s15", p.lowerRowOpen);
  mainView().also(boardShown());
  colourLock("s14", "puzzlee4", upperRow, p.upperRowOpen);
  colourLock("s15", "puzzlee5", lowerRow, p.lowerRowOpen);

  timeline("puzz").in("s13").frame(2).pickUp("object8", Item::FoldedPaper);
  timeline("puzz").in("bg1").frame(2).hides("object8", taken(Item::FoldedPaper));
}

/// The drawing paper goes once both rows are open.
void Level12::colourLock(const std::string& label, const std::string& lock, std::vector<int> code,
                         Flag& solved) {
  view(label).from("s13").puzzle(
      lock,
      puzzles::DialLock{
          .dials = {"z"},
          .solution = std::move(code),
          .gate = p.colourClueSeen,
          .armingDelay = 300ms,
          .success = {
              .atOnce = then().advert(),
              .delay = 300ms,
              .then = then().sets(solved).consumesFinished(Item::DrawingPaper).opens("s13")}});
}

void Level12::foldedPaper() {
  panel(4, Item::FoldedPaper).closed.showsIcon(Item::FoldedPaper, 2, p.foldedPaperOpened);
  finishedWith(Item::FoldedPaper, taken(Item::Card), p.foldedPaperSpent);

  Timeline& t = timeline("panel4_mc.cluepaper");
  t.frame(1).onTap("cluepaper1", then().sets(p.foldedPaperOpened).goesTo(2));
  t.frame(2).pickUp("object16", Item::Card);
}

}  // namespace vestry::levels::level12
