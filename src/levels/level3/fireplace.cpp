// The cushion's coarse seam hides a blank sheet; lemon juice writes on it what the fire brings
// out, the way through the scorched signs to the key compartment's code.
#include "levels/level3/level3.hpp"

namespace vestry::levels::level3 {

void Level3::sofa() {
  view("zoom26")
      .pickUp("thing5", Item::Cushion, then().sets(p.sofaChanged).shows("soba", 2))
      .shows("soba", 2, taken(Item::Cushion));
}

void Level3::cushion() {
  Panel& shown = panel(5, Item::Cushion);
  shown.closing.onIcon(Item::Cushion, then().shows("obj5", 6, p.seamCut));
  finishedWith(Item::Cushion, taken(Item::Sheet), p.cushionGone);

  use(Item::Scissors)
      .on("hitstobj10")
      .inPanelOf(Item::Cushion)
      .once(p.seamCut)
      .spends()
      .shows("panel5.pillow", 2);
  timeline("panel5").frame(1).useTarget("hitstobj10", p.seamCut);
  Timeline& pillow = timeline("panel5.pillow");
  pillow.frames(2, 4).step(300ms);
  pillow.frame(5).step(100ms);
  pillow.frame(6).pickUp("thing4", Item::Sheet);
}

void Level3::sheet() {
  Panel& shown = panel(4, Item::Sheet);
  shown.style.optionsFreeAfter = 150ms;
  shown.closing.onIcon(Item::Sheet, then().shows("obj4", 4, p.sheetWetted));
  finishedWith(Item::Sheet, taken(Item::WetSheet), p.sheetGone);

  use(Item::Lemon)
      .on("hitstobj9")
      .inPanelOf(Item::Sheet)
      .once(p.sheetWetted)
      .spends()
      .shows("panel4.paper", 2);
  timeline("panel4").frame(1).useTarget("hitstobj9", p.sheetWetted);
  Timeline& paper = timeline("panel4.paper");
  paper.frames(2, 3).step(300ms);
  paper.frame(4).pickUp("thing12", Item::WetSheet);
}

/// Stood on the fender, the wet sheet browns; then it can be looked at close up.
void Level3::fire() {
  constexpr int browned = 5;
  use(Item::WetSheet).on("hitstobj6").once(p.sheetBrowned).spends().shows("fire", 2);

  Timeline& t = timeline("fire").in("zoom29");
  t.frame(1).skipTo(browned, p.sheetBrowned).useTarget("hitstobj6");
  t.frame(2).blocks().step(300ms);
  t.frames(3, browned - 1).step(300ms);
  t.frame(browned).unblocks().link("zsk", "zoom32");
  view("zoom32").from("zoom29");
}

}  // namespace vestry::levels::level3
