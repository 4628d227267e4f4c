// The lamp, once lit, shows on its shade the plan of the ball board in the desk's drawer; the
// board gives the knife.
#include "levels/level2/colour_drop.hpp"
#include "levels/level2/level2.hpp"

namespace vestry::levels::level2 {

// Frame 1 leads straight to 3, where the wick is bare and takes the match. The match starts frames
// 4 to 7, four steps of 150 ms, so lampLit follows matchStruck by 600 ms. The icon goes by
// matchStruck, the ball board's gate by lampLit.
void Level2::lamp() {
  Panel& lamp = panel(5, Item::Lamp);
  lamp.opening.shows("obj15", 8, p.lampLit);
  lamp.closed.showsIcon(Item::Lamp, 3, both(p.wickBared, notYet(p.matchStruck)))
      .showsIcon(Item::Lamp, 8, p.matchStruck);
  use(Item::Matches)
      .inPanelOf(Item::Lamp)
      .once(p.matchStruck)
      .shows("panel5.obj15", 4)
      .consumesFinished();

  Timeline& t = timeline("panel5.obj15");
  t.frame(1).onTap("fire_hit", then().goesTo(3));
  t.frame(3).sets(p.wickBared).useTarget("fire_hit1", p.matchStruck);
  t.frames(4, 7).step(150ms);
  t.frame(8).sets(p.lampLit).onTap("fire_hit2", then().goesOn());
}

void Level2::drawer() {
  view("z13")
      .shows("draw1_mc", 2, p.drawerOpen)
      .when(p.drawerBoardSolved, then().consumesFinished().shows("draw1_mc", 3));

  Timeline& t = timeline("draw1_mc").in("z13");
  t.frame(1).onTap("draw_hit", then().hides("draw_hit").goesTo(2));
  // Covers a return after the board is solved: drawerOpen alone would leave the drawer on this
  // frame, without the knife.
  t.frame(2)
      .sets(p.drawerOpen)
      .link("round_hit", "z14", p.drawerBoardSolved)
      .skipTo(3, p.drawerBoardSolved);
  t.frame(3).pickUp("stobj6", Item::Knife);

  const std::string twin = "draw1_mc.draw1_mc1";
  mainView().shows(twin, 2, p.drawerOpen).shows(twin, 3, p.drawerBoardSolved);
  timeline(twin).frame(3).hides("stobj6", taken(Item::Knife));

  // Looks and cups are numbered apart: frame 4 belongs in cup 2, frame 2 in cup 4 behind the gate.
  // The solved flag is set before z13 opens, so that view already finds the knife's frame due.
  const ColourDrop board{
      .drops = {{.look = 1, .cup = 1, .done = p.sunInCup},
                {.look = 4, .cup = 2, .done = p.moonInCup},
                {.look = 3, .cup = 3, .done = p.dropInCup},
                {.look = 2, .cup = 4, .done = p.starInPocket, .throughThePocketGate = true}},
      .gate = p.lampLit,
      .success = {.delay = 50ms, .then = then().sets(p.drawerBoardSolved).opens("z13").advert()}};
  view("z14").puzzle("puzzlea4", board);
}

}  // namespace vestry::levels::level2
