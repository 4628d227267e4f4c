// The lighthouse's beam throws the locker's code on the wall; in the locker is a landing net for
// the clam, whose pearl is the knob of the drawer with the scissors.
#include "levels/level4/level4.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level4 {

void Level4::lighthouse() {
  use(Item::LightBulb).on("hitstobj2").once(p.bulbFitted).spends().shows("light", 2);

  Timeline& t = timeline("light").in("zoom8");
  t.frame(1).skipTo(7, p.bulbFitted).useTarget("hitstobj2");
  t.frame(2).blocks().step(300ms);
  t.frames(3, 6).step(300ms);
  t.frame(7).unblocks();
}

void Level4::locker() {
  const puzzles::DialLock dials{.solution = {3, 1, 2},
                                .gate = p.bulbFitted,
                                .armingDelay = 100ms,
                                .success = {.atOnce = then().advert(),
                                            .delay = 300ms,
                                            .then = then().sets(p.lockerOpen).opens("zoom9")}};
  view("zoom9").link("zss4", "zoom10", p.lockerOpen);
  view("zoom10").from("zoom9").puzzle("puz", dials);

  Timeline& t = timeline("cup2.cu3");
  t.frame(1).skipTo(2, p.lockerOpen);
  t.frame(2).pickUp("thing8", Item::LandingNet);
}

void Level4::fishTank() {
  use(Item::LandingNet).on("hitstobj3").once(p.clamNetted).spends().shows("fish", 2);

  Timeline& t = timeline("fish").in("zoom11");
  t.frame(1).skipTo(6, p.clamNetted).useTarget("hitstobj3");
  t.frame(2).blocks().step(300ms);
  t.frames(3, 5).step(300ms);
  t.frame(6).unblocks().pickUp("thing2", Item::Clam);

  Timeline& twin = timeline("fish").in("bg1");
  twin.frame(1).skipTo(6, p.clamNetted);
  twin.frame(6).pickUp("thing2", Item::Clam);
}

void Level4::clam() {
  panel(2, Item::Clam);

  Timeline& t = timeline("panel2.clam");
  t.frame(1).onTap("zs3", iconShows(Item::Clam, 2).goesOn());
  t.frame(2).pickUp("thing7", Item::PearlKnob);
  finishedWith(Item::Clam, taken(Item::PearlKnob), p.clamGone);
}

/// The pearl knob screws into the chest's top drawer, which then pulls open.
void Level4::drawer() {
  use(Item::PearlKnob).on("hitstobj1").once(p.knobFitted).spends().shows("cu1", 2);
  view("zoom1").link("zss2", "zoom14", p.knobFitted);
  view("zoom14").from("zoom1");

  Timeline& screwHole = timeline("cu1").in("zoom14");
  screwHole.frame(1).useTarget("hitstobj1");
  screwHole.frame(2).step(300ms);
  screwHole.frame(3).after(300ms, then().opens("zoom1"));

  // The same drawer in the room, on the chest and on the chest's top.
  for (const char* path : {"cup.cup1.cu1", "cup1.cu1"}) {
    Timeline& t = timeline(path);
    t.frame(1).skipTo(4, p.drawerOpen).skipTo(3, p.knobFitted);
    t.frame(3).onTap("zss31", then().sets(p.drawerOpen).goesOn());
    t.frame(4).pickUp("thing14", Item::Scissors);
  }
}

}  // namespace vestry::levels::level4
