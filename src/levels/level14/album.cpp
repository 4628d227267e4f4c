// The album on the armchair spells its word a page at a time; the word opens the green casket,
// which holds the orb's other gem.
#include "levels/level14/level14.hpp"

namespace vestry::levels::level14 {

void Level14::album() {
  view("zoom6").pickUp("thing3", Item::Album);
  mainView().hides("thing3", taken(Item::Album));

  // A reopened album shows the furthest page read, and so does its icon.
  Panel& pages = panel(3, Item::Album);
  for (int page = 1; page <= p.albumPageTurned.size(); ++page) {
    pages.closed.shows("obj3", page + 1, p.albumPageTurned[page])
        .showsIcon(Item::Album, page + 1, p.albumPageTurned[page]);
  }

  constexpr Numbered corner{"kk"};
  constexpr int lastPage = 6;
  Timeline& t = timeline("panel3.obj3");
  t.frame(1).onTap("kk", then().sets(p.albumPageTurned[1]).goesTo(2));
  for (int page = 2; page < lastPage; ++page) {
    t.frame(page).onTap(corner(page + 1), then().sets(p.albumPageTurned[page]).goesOn());
  }
  // The last page tells nothing new: whoever has seen it has read the whole word.
  t.frame(lastPage).sets(p.albumRead).onTap(corner(lastPage + 1), then().goesTo(2));

  dialLock({.view = "zoom9",
            .holderView = "zoom8",
            .link = "bx",
            .name = "pz2",
            .solution = {18, 5, 19, 5, 20},
            .clueSeen = p.albumRead,
            .opened = p.casketOpen,
            .clue = Item::Album,
            .clueSpent = p.albumSpent});
}

void Level14::casket() {
  for (View* shown : {&mainView(), &view("zoom8")}) shown->shows("green", 2, p.casketOpen);
  timeline("green").in("zoom8").frame(2).pickUp("thing4", Item::OtherGem);
  timeline("green").in("bg1").frame(2).hides("thing4", taken(Item::OtherGem));
}

}  // namespace vestry::levels::level14
