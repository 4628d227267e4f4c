// Charcoal rubbed over the dented paper brings out the goblets, crown and bells that set the dial
// lock of the cabinet's right door. Behind it stands a sealed bottle; put down on the pedestal, it
// topples and breaks, and the key from its shards unlocks the chest's second drawer, which holds
// the screwdriver.
#include "levels/common/drag_out.hpp"
#include "levels/level10/level10.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level10 {

void Level10::paper() {
  use(Item::Charcoal).on("hitobj2").once(p.paperRubbed).shows("panel7_mc.paper", 4).spends();
  panel(7, Item::FoldedPaper)
      .closed.showsIcon(Item::FoldedPaper, 2, p.paperUnfolded)
      .showsIcon(Item::FoldedPaper, 3, p.paperOpenedFlat)
      .when(p.paperRubbed, then().showsIcon(Item::FoldedPaper, 8).shows("paper", 8));
  finishedWith(Item::FoldedPaper, p.bottleCupboardOpen, p.paperSpent);

  Timeline& t = timeline("panel7_mc.paper");
  t.frame(1).onTap("clickpaper", then().sets(p.paperUnfolded).goesTo(2));
  t.frame(2).onTap("clickpaper1", then().sets(p.paperOpenedFlat).goesTo(3));
  t.frame(3).useTarget("hitobj2", p.paperRubbed);
  t.frame(4).blocks().step(300ms);
  t.frames(5, 7).step(300ms);
  t.frame(8).unblocks().onTap("clues", then().goesTo(9));
}

void Level10::numberLock() {
  view("s16").link("hita3", "s17", p.bottleCupboardOpen);
  view("s17").from("s16").puzzle(
      "puzzlec1", puzzles::DialLock{.dials = {"z"},
                                    .solution = {6, 2, 3},
                                    .gate = p.paperRubbed,
                                    .armingDelay = 300ms,
                                    .success = {.atOnce = then().advert(),
                                                .delay = 300ms,
                                                .then = then()
                                                            .sets(p.bottleCupboardOpen)
                                                            .consumesFinished(Item::FoldedPaper)
                                                            .opens("s16")}});
}

void Level10::bottleCupboard() {
  const std::string cupboard = "cupboard2.bottcup";
  view("s16").shows(cupboard, 2, p.bottleCupboardOpen);
  mainView().shows(cupboard, 2, p.bottleCupboardOpen);
  timeline(cupboard).in("s16").frame(2).pickUp("object13", Item::Bottle);
  timeline(cupboard).in("bg1").frame(2).hides("object13", taken(Item::Bottle));
}

/// Dragged from the strip and let go anywhere in the room, the bottle flies onto the pedestal.
void Level10::bottle() {
  constexpr Point onThePedestal{-416.3, 47.3};
  constexpr Duration flight = 1s;
  const Script putDown =
      then()
          .sets(p.bottleDown)
          .when(inView("bg1"), then().reveals("hit10").reveals("bott").shows("bott", 2))
          .consumesFinished(Item::Bottle);
  whenSelected(Item::Bottle).when(inView("bg1"), dragsOut(onThePedestal, flight, putDown));
  finishedWith(Item::Bottle, p.bottleDown, p.bottleSpent);

  mainView()
      .onlyWhile("hit10", p.bottleDown)
      .onlyWhile("bott", p.bottleDown)
      .shows("bott", 3, p.bottleDown);
  Timeline& t = timeline("bott").in("bg1");
  t.frame(2).step(300ms);
  t.frame(3).hides("object14", taken(Item::DrawerKey));

  view("s23").shows("bott", 3, p.bottleDown);
  timeline("bott").in("s23").frame(3).pickUp("object14", Item::DrawerKey);
}

void Level10::secondDrawer() {
  use(Item::DrawerKey).on("hitobj4").once(p.drawerUnlocked).shows("cupboard1.draw2", 2).spends();
  view("s19").link("hita1", "s20", p.drawerUnlocked);
  view("s20").from("s19").useTarget("hitobj4", p.drawerUnlocked);

  // The key turns, and the view draws back to show the drawer whole. Gone back meanwhile, the
  // player is there already.
  Timeline& locked = timeline("cupboard1.draw2").in("s20");
  locked.frame(2).blocks().step(300ms);
  locked.frame(3).step(300ms);
  locked.frame(4).unblocks().after(300ms, then().opens("s19"));

  Timeline& t = timeline("cupboard1.draw2").in("s19");
  t.frame(1).skipTo(5, p.secondDrawerOpen).skipTo(4, p.drawerUnlocked);
  t.frame(4).onTap("keyclick", then().sets(p.secondDrawerOpen).goesTo(5));
  t.frame(5).pickUp("object15", Item::Screwdriver);

  Timeline& twin = timeline("cupboard1.draw2").in("bg1").in("s5").in("s43");
  twin.frame(1).skipTo(5, p.secondDrawerOpen).skipTo(4, p.drawerUnlocked);
  twin.frame(5).hides("object15", taken(Item::Screwdriver));
}

}  // namespace vestry::levels::level10
