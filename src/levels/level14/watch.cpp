// The pocket watch from the blue box: under its lid, arrows from hour to hour give the last
// cabinet's code. The cabinet holds the music box.
#include "levels/level14/level14.hpp"

namespace vestry::levels::level14 {

void Level14::pocketWatch() {
  Panel& watch = panel(8, Item::PocketWatch);
  watch.style.parkAt = {-1989.4, 393.9};
  // Put away, the watch is shut again; it opens at a tap as before.
  watch.closed.shows("obj8", 1, p.watchFaceSeen);
  timeline("panel8.obj8").frame(1).onTap("cmm", then().sets(p.watchFaceSeen).goesTo(2));

  dialLock({.view = "zoom23",
            .holderView = "zoom22",
            .link = "err",
            .name = "pz4",
            .solution = {6, 9, 7, 4},
            .clueSeen = p.watchFaceSeen,
            .opened = p.lastCabinetOpen,
            .clue = Item::PocketWatch,
            .clueSpent = p.watchSpent});
}

void Level14::lastCabinet() {
  for (View* shown : {&mainView(), &view("zoom22"), &view("zoom30")}) {
    shown->shows("tab4", 2, p.lastCabinetOpen);
  }
  timeline("tab4").in("zoom22").frame(2).pickUp("thing9", Item::MusicBox);
  timeline("tab4").in("bg1").in("zoom30").frame(2).hides("thing9", taken(Item::MusicBox));
}

}  // namespace vestry::levels::level14
