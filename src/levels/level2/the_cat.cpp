// Milk from the basket wakes the cat, who has been sleeping on the remote control and the cloth.
// The remote switches the television on, and the screen shows how to open the tiled box.
#include "levels/level2/level2.hpp"

namespace vestry::levels::level2 {

/// The matches lie under the parcel, out of reach until it is taken.
void Level2::consoleTable() {
  const Script matches = then().pickUp("stobj3", Item::Matches);
  view("z5")
      .pickUp("stobj2", Item::Basket)
      .pickUp("stobj8", Item::Parcel, matches)
      .when(taken(Item::Parcel), matches)
      .onlyWhile("bluebook", both(p.cabinetOpen, notYet(taken(Item::BlueBook))));

  mainView()
      .hides("stobj2", taken(Item::Basket))
      .hides("stobj3", taken(Item::Matches))
      .hides("stobj8", taken(Item::Parcel));
}

void Level2::basket() {
  panel(2, Item::Basket);
  timeline("panel2").frame(1).pickUp("stobj14", Item::Milk);
}

void Level2::cat() {
  use(Item::Milk).in("z6").once(p.milkPoured).shows("bowl_mc", 2).consumesFinished();
  view("z6").useTarget("cat_hit", p.milkPoured);

  // Poured but not drunk, when the player left at once: it is poured again.
  Timeline& bowl = timeline("bowl_mc").in("z6");
  bowl.frame(1).skipTo(5, p.catMoved).skipTo(2, p.milkPoured);
  bowl.frame(2).blocks().step(200ms);
  bowl.frames(3, 4).step(200ms);
  bowl.frame(5).unblocks().sets(p.catMoved).onLevel(then().shows("cat_mc", 2));

  Timeline& cat = timeline("cat_mc").in("z6");
  cat.frame(1).skipTo(2, p.catMoved);
  cat.frame(2).pickUp("stobj5", Item::Remote).pickUp("stobj18", Item::Hoop);

  mainView().shows("cat_mc", 2, p.catMoved).shows("bowl_mc", 5, p.catMoved);
  timeline("cat_mc")
      .in("bg1")
      .frame(2)
      .hides("stobj5", taken(Item::Remote))
      .hides("stobj18", taken(Item::Hoop));
}

void Level2::television() {
  use(Item::Remote).in("z7").once(p.remoteUsed).shows("tv_mc", 2).consumesFinished();
  view("z7").useTarget("tv_hit", p.remoteUsed);

  Timeline& t = timeline("tv_mc").in("z7");
  t.frame(1).skipTo(4, p.tvOn).skipTo(2, p.remoteUsed);
  t.frame(2).blocks().step(200ms);
  t.frame(3).step(200ms);
  t.frame(4).unblocks().sets(p.tvOn);

  mainView().shows("tv_mc", 4, p.tvOn);
}

}  // namespace vestry::levels::level2
