// Behind the left dresser door stand a casket and a tiled box. The box opens to the pattern on
// the television, and holds a purse pinned shut around the brass book that the casket wants.
#include "levels/level2/level2.hpp"
#include "levels/puzzles/group_reset.hpp"

namespace vestry::levels::level2 {
namespace {

/// Where the box's panel comes back, open, once the board is solved.
constexpr Point boxReopensAt{526.8, 313.45};

}  // namespace

void Level2::dresser() {
  Timeline& t = timeline("classdoor_mc").in("z8");
  t.frame(1)
      .skipTo(4, p.boxLifted)
      .skipTo(3, p.casketLifted)
      .skipTo(2, p.dresserOpen)
      .onTap("class_door", then().hides("class_door").goesTo(2));
  t.frame(2)
      .sets(p.dresserOpen)
      .pickUp("stobj4", Item::Casket, then().sets(p.casketLifted).goesTo(3));
  t.frame(3)
      .hides("class_door1")
      .pickUp("stobj9", Item::TiledBox, then().sets(p.boxLifted).goesTo(4));

  const std::string twin = "classdoor_mc.classdoor_mc1";
  mainView()
      .shows(twin, 2, p.dresserOpen)
      .shows(twin, 3, p.casketLifted)
      .shows(twin, 4, p.boxLifted)
      .onlyWhile("hit12", allOf(p.casketLifted, notYet(p.boxOpened), notYet(p.boxLifted)));
  timeline(twin).frame(3).shows("stobj9", 2, p.boxOpened).hides("stobj9", taken(Item::TiledBox));
}

/// Each group of tiles is finished on its own shape; a tap in another group throws it back.
void Level2::boxBoard() {
  const puzzles::GroupReset board{
      .tiles = {"r"},
      .groups = {{.tiles = 5, .target = 2}, {.tiles = 9, .target = 3}, {.tiles = 5, .target = 4}},
      .wrapsTo = 2,
      .marks = {"hit"},
      .marksPerGroup = 2,
      .gate = p.tvOn,
      .success = {.delay = 100ms,
                  .then = then().onLevel(then()
                                             .bringsPanelBack(boxReopensAt)
                                             .shows("panel6.obj9", 2)
                                             .sets(p.boxOpened)
                                             .opens("bg1")
                                             .advert())}};
  view("z9").puzzle("puzzlea1", board);
}

void Level2::tiledBox() {
  Panel& box = panel(6, Item::TiledBox);
  box.opening.shows("obj9", 2, p.boxOpened);
  box.closed.showsIcon(Item::TiledBox, 3, both(p.boxOpened, notYet(taken(Item::Purse))));

  // The panel waits, hidden, while the player works on the box's lid, and still counts as open:
  // the options button stays covered until the player goes back to the room.
  Timeline& t = timeline("panel6.obj9");
  t.frame(1).onTap("box_hit", then().onLevel(then().opens("z9").setsPanelAside("puzzlea1")));
  t.frame(2).pickUp("stobj7", Item::Purse);
}

void Level2::purse() {
  panel(7, Item::Purse)
      .closed.showsIcon(Item::Purse, 2, both(p.pinPulled, notYet(taken(Item::BrassBook))));

  Timeline& t = timeline("panel7.obj7");
  t.frame(1).onTap("pin_hit", then().hides("pin_hit").goesTo(2));
  t.frame(2).sets(p.pinPulled).pickUp("stobj16", Item::BrassBook);
}

/// The brass book fits the casket's lid, and brings up a knob that unwinds in six turns.
void Level2::casket() {
  panel(8, Item::Casket)
      .closed.showsIcon(Item::Casket, 3, both(p.brassBookIn, notYet(p.knobUnwound)))
      .showsIcon(Item::Casket, 8, both(p.knobNearlyUnwound, notYet(p.knobUnwound)))
      .showsIcon(Item::Casket, 9, both(p.knobUnwound, notYet(taken(Item::Lamp))));
  use(Item::BrassBook)
      .inPanelOf(Item::Casket)
      .once(p.brassBookIn)
      .shows("panel8.obj4", 2)
      .consumesFinished();
  timeline("panel8").frame(1).useTarget("book_hit", p.brassBookIn);

  Timeline& t = timeline("panel8.obj4");
  t.frame(2).step(100ms);
  t.frames(3, 8).onTap("lock_hit", then().goesOn());
  t.frame(8).sets(p.knobNearlyUnwound);
  t.frame(9).sets(p.knobUnwound).pickUp("stobj15", Item::Lamp);
}

}  // namespace vestry::levels::level2
