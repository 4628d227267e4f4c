// The scroll on the bench draws four candlesticks; counting their candles spells the word of the
// console table's drawer, which holds the picture box's knob.
#include "levels/level14/level14.hpp"

namespace vestry::levels::level14 {

void Level14::scroll() {
  view("zoom26").pickUp("thing11", Item::Scroll);
  for (View* shown : {&mainView(), &view("zoom30")}) {
    shown->hides("thing11", taken(Item::Scroll));
  }

  Panel& unrolled = panel(11, Item::Scroll);
  unrolled.style.parkAt = {-1989.4, 393.9};
  unrolled.closed.shows("obj11", 2, p.candlesSeen).showsIcon(Item::Scroll, 2, p.candlesSeen);
  Timeline& t = timeline("panel11.obj11");
  t.frame(1).onTap("pagg", then().goesTo(2));
  t.frame(2).showsIcon(Item::Scroll, 2).sets(p.candlesSeen);

  dialLock({.view = "zoom28",
            .holderView = "zoom2",
            .link = "ccc6",
            .name = "pz5",
            .solution = {1, 18, 15, 14},
            .clueSeen = p.candlesSeen,
            .opened = p.drawerOpen,
            .clue = Item::Scroll,
            .clueSpent = p.scrollSpent});
}

void Level14::drawer() {
  for (View* shown : {&mainView(), &view("zoom2")}) shown->shows("drawer", 2, p.drawerOpen);
  timeline("drawer").in("zoom2").frame(2).pickUp("thing12", Item::Knob);
  timeline("drawer").in("bg1").frame(2).hides("thing12", taken(Item::Knob));
}

}  // namespace vestry::levels::level14
