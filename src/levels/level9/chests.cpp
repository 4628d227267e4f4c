// The first cupboard holds a travelling case with two nailed chests in it, and the pry bar that
// opens them both: the parchment is in one, the folding picture frame in the other.
#include "levels/level9/level9.hpp"

namespace vestry::levels::level9 {

void Level9::firstCupboard() {
  Timeline& t = timeline("cdoor1").in("z1");
  t.frame(1).skipTo(2, p.firstCupboardOpen).onTap("dr_hit1", then().goesTo(2));
  t.frame(2)
      .sets(p.firstCupboardOpen)
      .pickUp("stobj1", Item::TravellingCase)
      .pickUp("stobj2", Item::PryBar);

  Timeline& twin = timeline("cdoor1").in("bg1");
  twin.frame(1).skipTo(2, p.firstCupboardOpen);
  twin.frame(2).hides("stobj1", taken(Item::TravellingCase)).hides("stobj2", taken(Item::PryBar));

  // The bar serves both chests, each of which borrows it while it opens.
  finishedWith(Item::PryBar, allOf(p.roundChestPried, p.flatChestPried), spent(Item::PryBar));
}

void Level9::travellingCase() {
  const Script chestsTakenFromIcon =
      then()
          .when(
              allOf(taken(Item::RoundChest), notYet(p.roundChestOutOfCase)),
              then().sets(p.roundChestOutOfCase).onIcon(Item::TravellingCase, then().hides("ob3")))
          .when(
              allOf(taken(Item::FlatChest), notYet(p.flatChestOutOfCase)),
              then().sets(p.flatChestOutOfCase).onIcon(Item::TravellingCase, then().hides("ob4")));
  panel(5, Item::TravellingCase)
      .closed.showsIcon(Item::TravellingCase, 2, p.caseOpened)
      .also(chestsTakenFromIcon);

  Timeline& t = timeline("panel5.case");
  t.frame(1).onTap("s_hit3", then().goesTo(2));
  t.frame(2)
      .sets(p.caseOpened)
      .pickUp("stobj3", Item::RoundChest)
      .pickUp("stobj4", Item::FlatChest);
  finishedWith(Item::TravellingCase, allOf(taken(Item::RoundChest), taken(Item::FlatChest)),
               spent(Item::TravellingCase));
}

/// Panel 1 holds the round-lidded chest, panel 2 the flat one. Each panel lasts the whole level, so
/// a chest that is being prised open goes on opening, and hands the bar back, behind a shut panel.
void Level9::chest(int panel, Item item, Item content, Flag& pried) {
  const std::string holder = "panel" + std::to_string(panel);
  const std::string nailed = "obj" + std::to_string(static_cast<int>(item));
  const std::string target = "hhit" + std::to_string(panel);

  use(Item::PryBar)
      .inPanelOf(item)
      .on(target)
      .once(pried)
      .lendsTo(holder + "." + nailed)
      .hides(holder + "." + target)
      .shows(holder + "." + nailed, 2)
      .consumesFinished();

  Panel& shown = this->panel(panel, item);
  shown.style.deselectsOnOpening = panel == 1;  // Only the first lets go of the item.
  shown.closed.showsIcon(item, 2, allOf(pried, notYet(taken(content))));
  finishedWith(item, taken(content), spent(item));

  timeline(holder).frame(1).useTarget(target, pried).shows(nailed, 5, pried);

  Timeline& t = timeline(holder + "." + nailed);
  t.frames(2, 3).step(200ms);
  t.frame(4).givesBack().step(200ms);
  t.frame(5).pickUp("stobj" + std::to_string(static_cast<int>(content)), content);
}

}  // namespace vestry::levels::level9
