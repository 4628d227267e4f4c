// The pocket knife lies in the casket, whose code is under the ash. It is a screwdriver first and
// a blade afterwards.
#include "levels/level1/level1.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level1 {

void Level1::ashtray() {
  view("zoom6").pickUp("object6", Item::Ashtray);

  // Icon frames 3, 4 and 6 are the ones where the ashtray's own timeline rests after each stage; 2
  // and 5 only lead on to the next.
  panel(2, Item::Ashtray)
      .closed.showsIcon(Item::Ashtray, 3, p.stubsTipped)
      .showsIcon(Item::Ashtray, 4, p.ashTipped)
      .showsIcon(Item::Ashtray, 6, p.ashtrayWiped);
  use(Item::Tissues)
      .inPanelOf(Item::Ashtray)
      .once(p.ashtrayWiped)
      .shows("panel2.ashtray", 5)
      .also(spendTissue());

  Timeline& t = timeline("panel2.ashtray");
  t.frame(1).onTap("a1", then().sets(p.stubsTipped).goesOn());
  t.frame(2).step(200ms);
  t.frame(3).onTap("a2", then().sets(p.ashTipped).goesOn());
  t.frame(4).useTarget("a3");
  t.frame(5).step(200ms);
  // Taking the knife ends the ashtray, not wiping it, so the code can still be read while the
  // casket is shut.
  finishedWith(Item::Ashtray, taken(Item::PocketKnife), p.ashtrayGone);
}

void Level1::casket() {
  const puzzles::DialLock lock{
      .solution = {10, 1, 6, 9},
      .turnsOnlyWhen = p.ashtrayWiped,
      .success = {.delay = 500ms, .then = then().sets(p.casketOpen).goesOn()}};

  Timeline& t = timeline("casket");
  t.frame(1).skipTo(2, p.casketOpen).puzzle("", lock);
  // A player who returns to the open casket skips the puzzle, so the dials have to be set to 10,
  // 1, 6, 9 here.
  t.frame(2).also(lock.showSolution()).pickUp("object7", Item::PocketKnife);
}

void Level1::pocketKnife() {
  panel(3, Item::PocketKnife).opening.shows("nif", 1);

  const Script strapped = then().hides("object12").onTap("knif3", then().goesOn());
  const Script bladeFree = then().hides("knif3").pickUp("object12", Item::Blade);
  Timeline& t = timeline("panel3.nif");
  t.frame(1).shows("strap", 2, taken(Item::Screwdriver)).onTap("knif1", then().goesOn());
  t.frame(2).step(200ms);
  // First time through, the screwdriver is not yet taken, so knif3 leads on through frames 4 and 5
  // to object13 on 6. Once radio() has spent the screwdriver and given the knife back, the same
  // frame offers the blade instead.
  t.frame(3).when(taken(Item::Screwdriver), bladeFree, strapped);
  t.frame(4).onTap("knif2", then().goesOn());
  t.frame(5).step(200ms);
  t.frame(6).pickUp("object13", Item::Screwdriver);

  finishedWith(Item::PocketKnife, taken(Item::Screwdriver), p.knifeBecameScrewdriver);
  finishedWith(Item::PocketKnife, taken(Item::Blade), p.knifeBecameBlade);
}

}  // namespace vestry::levels::level1
