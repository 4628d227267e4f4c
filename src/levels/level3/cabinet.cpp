// The cabinet's three compartments: the small brass key from the globe opens the first, on the
// snuffboxes; the lockets' pearls open the second, on a corkscrew; the scorched signs open the
// third, on the iron key.
#include "levels/level3/level3.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level3 {

void Level3::globe() { view("zoom4").pickUp("thing9", Item::BrassKey); }

void Level3::snuffboxDrawer() {
  constexpr int unlocked = 7;
  constexpr int open = 8;
  use(Item::BrassKey).on("hitstobj1").once(p.drawerUnlocked).spends().shows("cup.cu1", 2);

  view("zoom5").link("zss4", "zoom6", p.drawerUnlocked).shows("cup.cu1", open, p.drawerUnlocked);
  view("zoom6").from("zoom5");
  timeline("cup").in("zoom6").frame(1).useTarget("hitstobj1", p.drawerUnlocked);
  Timeline& closeUp = timeline("cup.cu1").in("zoom6");
  closeUp.frame(1).skipTo(open, p.drawerUnlocked);
  closeUp.frame(2).blocks().step(300ms);
  closeUp.frames(3, unlocked - 1).step(300ms);
  closeUp.frame(unlocked).unblocks().after(300ms, then().opens("zoom5"));

  timeline("cup.cu1").in("zoom5").frame(open).pickUp("thing2", Item::Snuffboxes);
  timeline("cup.cu1").in("bg1").frame(open).hides("thing2", taken(Item::Snuffboxes));
}

/// Its dials sit in a square, a heart and a round bezel, for the lockets' pearls.
void Level3::corkscrewDoor() {
  const puzzles::DialLock dials{
      .solution = {2, 4, 7},
      .gate = p.locketOpened,
      .armingDelay = 100ms,
      .success = {
          .delay = 300ms,
          .then =
              then().sets(p.cupboardOpen).consumesFinished(Item::Lockets).opens("zoom5").advert()}};
  view("zoom5").link("zss2", "zoom10", p.cupboardOpen).shows("cup.cu2", 2, p.cupboardOpen);
  view("zoom10").from("zoom5").puzzle("puz", dials);

  timeline("cup.cu2").in("zoom5").frame(2).pickUp("thing6", Item::Corkscrew);
  timeline("cup.cu2").in("bg1").frame(2).hides("thing6", taken(Item::Corkscrew));
}

/// The lock bears the flame emblem; its code is the path through the scorched signs.
void Level3::keyDrawer() {
  const puzzles::DialLock dials{
      .solution = {2, 4, 5},
      .gate = p.sheetBrowned,
      .armingDelay = 100ms,
      .success = {.delay = 300ms,
                  .then = then().sets(p.keyCompartmentOpen).opens("zoom5").advert()}};
  view("zoom5")
      .link("zss3", "zoom31", p.keyCompartmentOpen)
      .shows("cup.cu3", 2, p.keyCompartmentOpen);
  view("zoom31").from("zoom5").puzzle("puz", dials);

  timeline("cup.cu3").in("zoom5").frame(2).pickUp("thing11", Item::IronKey);
  timeline("cup.cu3").in("bg1").frame(2).hides("thing11", taken(Item::IronKey));
}

}  // namespace vestry::levels::level3
