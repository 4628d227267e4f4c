// The crest medallion opens the walnut box. Under its inner lid lie eight gold inlays, and under
// them eight sockets of their shapes; set, they free the silver key of the blue enamel box.
#include <string>

#include "levels/level14/level14.hpp"

namespace vestry::levels::level14 {
namespace {

constexpr Numbered inlay{"thing"};
constexpr Numbered socket{"hitstobj"};
constexpr Numbered outline{"s"};

std::string inlayIn(int place) { return inlay(static_cast<int>(inlayOfSocket(place))); }
std::string socketIn(int place) { return socket(inlayCount + place); }

}  // namespace

void Level14::walnutBox() {
  use(Item::Medallion).on("hitstobj4").once(p.walnutBoxOpen).shows("bb1", 2).spends();
  view("zoom17").useTarget("hitstobj4", p.walnutBoxOpen);
  for (View* shown : {&mainView(), &view("zoom17")}) shown->shows("bb1", 2, p.walnutBoxOpen);
  // The hall's last look shows the whole box; in the room its lid and contents are `bb1`'s.
  view("zoom30").shows("brown", 2, p.walnutBoxOpen);
}

void Level14::inlays() {
  const Condition allTaken = [this] {
    for (int place = 1; place <= inlayCount; ++place) {
      if (!taken(inlayOfSocket(place))) return false;
    }
    return true;
  };
  const Condition allSet = p.inlaysSet;

  Timeline& box = timeline("bb1").in("zoom17");
  box.frame(2).skipTo(3, p.inlaysShown).onTap("mmm", then().sets(p.inlaysShown).goesTo(3));
  // The last inlay taken bares the sockets at once.
  const Script lastTaken = then().when(allTaken, then().sets(p.socketsShown).goesTo(4));
  Script& loose = box.frame(3).skipTo(4, p.socketsShown);
  Script& sockets = box.frame(4).skipTo(6, allSet);
  for (int place = 1; place <= inlayCount; ++place) {
    loose.pickUp(inlayIn(place), inlayOfSocket(place), lastTaken);
    sockets.useTarget(socketIn(place), p.inlaysSet[place])
        .shows(outline(place), 2, p.inlaysSet[place]);
  }
  box.frame(5).blocks().step(300ms);
  box.frame(6).unblocks().pickUp("thing7", Item::SilverKey);

  // On the box of whichever view is shown by then; the views restore it from the flags.
  const Script complete = then().showsIfThere("bb1", 5).advert();
  for (int place = 1; place <= inlayCount; ++place) {
    use(inlayOfSocket(place))
        .on(socketIn(place))
        .once(p.inlaysSet[place])
        .shows("bb1." + outline(place), 2)
        .hides("bb1." + socketIn(place))
        .spends()
        .when(allSet, then().later(300ms, complete));
  }

  // The room's box shows the same, and offers the key once it lies there.
  Timeline& twin = timeline("bb1").in("bg1");
  twin.frame(2).skipTo(3, p.inlaysShown);
  Script& shown = twin.frame(3).skipTo(4, p.socketsShown);
  Script& set = twin.frame(4).skipTo(5, allSet);
  for (int place = 1; place <= inlayCount; ++place) {
    shown.hides(inlayIn(place), taken(inlayOfSocket(place)));
    set.shows(outline(place), 2, p.inlaysSet[place]);
  }
  twin.frame(5).pickUp("thing7", Item::SilverKey);
}

void Level14::blueBox() {
  use(Item::SilverKey).on("hitstobj5").once(p.blueBoxOpen).shows("blue", 2).spends();
  view("zoom18").useTarget("hitstobj5", p.blueBoxOpen);
  for (View* shown : {&mainView(), &view("zoom18")}) shown->shows("blue", 3, p.blueBoxOpen);

  Timeline& box = timeline("blue").in("zoom18");
  box.frame(2).blocks().step(300ms);
  box.frame(3).unblocks().pickUp("thing8", Item::PocketWatch);
  timeline("blue").in("bg1").frame(3).hides("thing8", taken(Item::PocketWatch));
}

}  // namespace vestry::levels::level14
