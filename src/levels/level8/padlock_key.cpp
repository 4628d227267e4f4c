// The drawer's lining shows the fruit box's code; the geranium hides the box, the box a corked
// bottle, the bag's corkscrew draws the cork, and the key inside opens the padlock on the niche's
// lattice, behind which stands a candle.
#include "levels/level8/level8.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level8 {

/// The drawer holds the fruit box's clue, and the telephone's receiver the strongbox's.
void Level8::desk() {
  Timeline& drawer = timeline("drawer_mc").in("zoom4");
  drawer.frame(1).skipTo(2, p.drawerTapped).onTap("drag", then().sets(p.drawerTapped).goesTo(2));
  drawer.frame(2).sets(p.drawerOpen);

  Timeline& phone = timeline("phone_mc").in("zoom4");
  phone.frame(1)
      .skipTo(2, p.receiverLifted)
      .onTap("phone", then().sets(p.receiverLifted).goesTo(2));
}

void Level8::geranium() {
  Timeline& t = timeline("flower_mc").in("zoom10");
  t.frame(1).skipTo(2, p.flowerTapped).onTap("flower", then().sets(p.flowerTapped).goesTo(2));
  t.frame(2).sets(p.flowerOpen).pickUp("thing2", Item::FruitBox);
}

/// The box is panel content and keeps its dials; it opens whenever they are right after a turn and
/// the drawer has been opened.
void Level8::fruitBox() {
  panel(2, Item::FruitBox);
  finishedWith(Item::FruitBox, taken(Item::CorkedBottle), p.fruitBoxGone);

  const puzzles::DialLock dials{
      .dials = {"g"},
      .solution = {1, 3, 2},
      .gate = p.drawerOpen,
      .armingDelay = 100ms,
      .success = {.atOnce = then().advert(), .delay = 300ms, .then = then().goesTo(2)}};
  Timeline& t = timeline("panel2.box_mc");
  t.frame(1).puzzle("", dials);
  t.frame(2).step(300ms);
  t.frame(3).showsIcon(Item::FruitBox, 2).pickUp("thing3", Item::CorkedBottle);
}

void Level8::bottle() {
  panel(3, Item::CorkedBottle);
  finishedWith(Item::CorkedBottle, taken(Item::PadlockKey), p.bottleGone);

  use(Item::Corkscrew)
      .inPanelOf(Item::CorkedBottle)
      .on("hitstobj8")
      .once(p.corkDrawn)
      .spends()
      .shows("panel3", 2);
  Timeline& t = timeline("panel3");
  t.frame(1).useTarget("hitstobj8");
  t.frame(2).showsIcon(Item::CorkedBottle, 2).pickUp("thing13", Item::PadlockKey);
}

void Level8::niche() {
  use(Item::PadlockKey).on("hitstobj9").once(p.padlockOpened).spends().shows("lock_mc.loc_mc", 2);

  constexpr int opened = 5;
  constexpr int emptied = 6;
  Timeline& t = timeline("lock_mc.loc_mc");
  t.frame(1).skipTo(opened, p.padlockOpened).useTarget("hitstobj9");
  t.frame(2).blocks().step(300ms);
  t.frames(3, 4).step(300ms);
  t.frame(opened).unblocks().skipTo(emptied, taken(Item::Candle)).pickUp("thing14", Item::Candle);

  timeline("loc_mc").in("bg1").frame(opened).skipTo(emptied, taken(Item::Candle));
}

}  // namespace vestry::levels::level8
