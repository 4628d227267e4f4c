// The box of bulbs, from the left compartment, opens by its clasp and then its lid. Each bulb lit
// in the lampstand leaves a figure glowing on the shade inside its own outline, and comes back;
// the figures, under the bulbs' outlines of the lock, open the right compartment, with a crank.
#include "levels/level12/level12.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level12 {

void Level12::bulbBox() {
  panel(2, Item::BulbBox)
      .closed.showsIcon(Item::BulbBox, 2, p.boxClaspOpen)
      .showsIcon(Item::BulbBox, 3, p.boxLidOpen);
  finishedWith(Item::BulbBox,
               allOf(taken(Item::RoundBulb), taken(Item::FlameBulb), taken(Item::TubeBulb)),
               p.boxSpent);

  Timeline& t = timeline("panel2_mc.box");
  t.frame(1).onTap("box1", then().sets(p.boxClaspOpen).goesTo(2));
  t.frame(2).onTap("box2", then().sets(p.boxLidOpen).goesTo(3));
  t.frame(3)
      .pickUp("object11", Item::RoundBulb)
      .pickUp("object12", Item::FlameBulb)
      .pickUp("object13", Item::TubeBulb);
}

/// Its light shows are played afresh; nothing of them is kept but that each bulb was tried.
void Level12::lampstand() {
  view("s7").useTarget("hitobj5");
  Timeline& shows = timeline("lampstand").in("s7");
  bulb(shows, 1, Item::RoundBulb, 2, 5);
  bulb(shows, 2, Item::FlameBulb, 6, 8);
  bulb(shows, 3, Item::TubeBulb, 9, 12);
}

/// A bulb lights in two steps and is given back at the last frame of its show.
void Level12::bulb(Timeline& shows, int number, Item bulb, int firstFrame, int lastFrame) {
  constexpr Duration step = 300ms;
  use(bulb)
      .on("hitobj5")
      .sets(p.bulbTried[number])
      .lendsTo("lampstand")
      .shows("lampstand", firstFrame);

  shows.frame(firstFrame).blocks().step(step);
  shows.frame(firstFrame + 1).stepTo(lastFrame, step);
  shows.frame(lastFrame).unblocks().givesBack();
}

void Level12::bulbLock() {
  const Script bulbsSpent = then()
                                .sets(p.bulbsSpent)
                                .spends(Item::RoundBulb)
                                .spends(Item::FlameBulb)
                                .spends(Item::TubeBulb);
  view("s8").link("hita2", "s9", p.bulbLockOpen);
  view("s9").from("s8").puzzle(
      "puzzlee3",
      puzzles::DialLock{
          .dials = {"z"},
          .solution = {3, 2, 1},
          .gate = p.bulbTried,
          .armingDelay = 300ms,
          .success = {
              .atOnce = then().advert(),
              .delay = 300ms,
              .then =
                  then().sets(p.bulbLockOpen).when(notYet(p.bulbsSpent), bulbsSpent).opens("s8")}});
}

void Level12::rightCompartment() {
  const std::string compartment = "cupboard1.cupboardxx";
  for (View* shown : {&mainView(), &view("s6"), &view("s8")}) {
    shown->shows(compartment, 2, p.bulbLockOpen);
  }
  timeline(compartment).in("s8").frame(2).pickUp("object10", Item::Crank);
  timeline(compartment).in("bg1").in("s6").frame(2).hides("object10", taken(Item::Crank));
}

}  // namespace vestry::levels::level12
