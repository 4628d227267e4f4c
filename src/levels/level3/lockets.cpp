// The three lockets, one each from the desk's box, the last tea caddy opened and the last
// snuffbox opened. Opened in their panel, they count the pearls of the cupboard's code.
#include "levels/level3/level3.hpp"
#include "levels/puzzles/group_reset.hpp"
#include "levels/puzzles/last_opened_containers.hpp"

namespace vestry::levels::level3 {

/// Four rails of five lamps on the box's lid: a rail must be lit whole before the next is begun.
void Level3::lampBoard() {
  constexpr int rails = 4;
  constexpr int lampsPerRail = 5;
  constexpr int lit = 2;
  puzzles::GroupReset lamps{
      .tiles = {"s"},
      .armingDelay = 100ms,
      .resetDelay = 100ms,
      .success = {.delay = 500ms, .then = then().sets(p.boxOpen).opens("zoom1").advert()}};
  lamps.groups.assign(rails, {.tiles = lampsPerRail, .target = lit});

  view("zoom1").link("zss1", "zoom2", p.boxOpen).shows("box", 2, p.boxOpen);
  view("zoom2").from("zoom1").puzzle("puz", lamps);
  locket(timeline("box").in("zoom1").frame(2), "thing1", 1);
  timeline("box").in("bg1").frame(2).hides("thing1", p.locketTaken[1]);
}

/// Whichever caddy is opened last holds the square locket, which goes straight to the strip.
void Level3::caddies() {
  for (int caddy = 1; caddy <= 3; ++caddy) {
    Flag& empty = p.caddyOpened[2 * caddy - 1];
    Flag& withLocket = p.caddyOpened[2 * caddy];
    const puzzles::LastOpenedContainer lid{.tap = "zs2" + std::to_string(caddy),
                                           .counter = &p.caddiesOpened,
                                           .threshold = 3,
                                           .plain = {{.frame = 2}},
                                           .prize = {{.frame = 3}}};

    Timeline& t = timeline("can" + std::to_string(caddy)).in("zoom3");
    t.frame(1).skipTo(3, withLocket).skipTo(2, empty).puzzle("", lid);
    t.frame(2).sets(empty);
    t.frame(3)
        .sets(withLocket)
        .when(notYet(p.locketTaken[2]), then()
                                            .sets(p.locketTaken[2])
                                            .adds(p.locketsHeld, 1)
                                            .gives(Item::Lockets)
                                            .also(locketsShown()))
        .hides("thing2");
    timeline("can" + std::to_string(caddy)).in("bg1").frame(3).hides("thing2");
  }
}

/// The tray's three snuffboxes: the heart locket is in the one opened last, shown a moment after
/// its lid is up.
void Level3::snuffboxes() {
  Panel& tray = panel(2, Item::Snuffboxes);
  tray.style.optionsFreeAfter = 150ms;
  finishedWith(Item::Snuffboxes, p.locketTaken[3], p.snuffboxesGone);

  for (int box = 1; box <= 3; ++box) {
    const std::string number = std::to_string(box);
    const puzzles::LastOpenedContainer lid{.tap = "zs1" + number,
                                           .counter = &p.snuffboxesOpened,
                                           .threshold = 3,
                                           .plain = {{.frame = 2}},
                                           .prize = {{.frame = 2, .after = 200ms}, {.frame = 3}}};
    Timeline& t = timeline("panel2.box" + number);
    t.frame(1).puzzle("", lid);
    locket(t.frame(3).onIcon(Item::Snuffboxes, then().shows("obj2.obj2" + number, 3)), "thing3", 3);
  }
}

/// Opened, the lockets show their pearls: round 7, square 2, heart 4.
void Level3::locketPanel() {
  Panel& lockets = panel(1, Item::Lockets);
  lockets.opensOnlyWhen = p.allLockets;
  lockets.consumesOnClosing = false;  // They go when the cupboard's dials open.
  lockets.style.optionsFreeAfter = 150ms;
  finishedWith(Item::Lockets, p.cupboardOpen, p.locketsGone);

  // Each locket's own piece of the icon, and the flag of the gate it opens.
  struct Clasp {
    int locket;
    Flag& opened;
  };
  for (const Clasp& clasp :
       {Clasp{1, p.locketOpened[3]}, Clasp{2, p.locketOpened[1]}, Clasp{3, p.locketOpened[2]}}) {
    const std::string number = std::to_string(clasp.locket);
    Timeline& t = timeline("panel1.locket" + number);
    t.frame(1).onTap("zs" + number,
                     then().onIcon(Item::Lockets, then().shows("obj1" + number, 2)).goesOn());
    t.frame(2).sets(clasp.opened);
  }
}

}  // namespace vestry::levels::level3
