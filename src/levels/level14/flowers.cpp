// The flower pot on the console table hides a card of pressed flowers. Their petals, counted,
// open the first cabinet, which holds one of the orb's gems.
#include "levels/level14/level14.hpp"

namespace vestry::levels::level14 {

void Level14::flowerPot() {
  for (View* shown : {&mainView(), &view("zoom2")}) shown->shows("flower", 3, p.potLifted);

  Timeline& pot = timeline("flower").in("zoom2");
  pot.frame(1).onTap("flr", then().sets(p.potLifted).goesTo(2));
  pot.frame(2).blocks().step(300ms);
  pot.frame(3).unblocks().pickUp("thing1", Item::FlowerCard);

  timeline("flower").in("bg1").frame(3).hides("thing1", taken(Item::FlowerCard));
}

/// Four flowers, their petals unfolded from the card, over four stems above the dials.
void Level14::flowerCard() {
  panel(1, Item::FlowerCard);
  Timeline& card = timeline("panel1.obj1");
  card.frame(1).onTap("jj", then().goesTo(2));
  card.frame(2).showsIcon(Item::FlowerCard, 2).sets(p.flowersSeen);

  dialLock({.view = "zoom5",
            .holderView = "zoom3",
            .link = "ccc1",
            .name = "pz1",
            .solution = {9, 6, 4, 7},
            .clueSeen = p.flowersSeen,
            .opened = p.firstCabinetOpen,
            .clue = Item::FlowerCard,
            .clueSpent = p.flowerCardSpent});
}

void Level14::firstCabinet() {
  for (View* shown : {&mainView(), &view("zoom3"), &view("zoom30")}) {
    shown->shows("tab2", 2, p.firstCabinetOpen);
  }
  timeline("tab2").in("zoom3").frame(2).pickUp("thing2", Item::Gem);
  timeline("tab2").in("bg1").in("zoom30").frame(2).hides("thing2", taken(Item::Gem));
}

}  // namespace vestry::levels::level14
