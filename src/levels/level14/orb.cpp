// The gold orb takes the two gems and opens on the padlock's key; the padlock frees the middle
// cabinet, where the crest medallion lies.
#include "levels/level14/level14.hpp"

namespace vestry::levels::level14 {

void Level14::orb() {
  constexpr Numbered setting{"hitstobj"};
  constexpr Numbered socket{"ball.s"};
  // On the orb of whichever view is shown by then; the views restore it from the flags.
  const Script opens = then().showsIfThere("ball", 3).advert();

  View& stand = view("zoom11");
  for (int place = 1; place <= p.gemsSet.size(); ++place) {
    for (const Item gem : {Item::Gem, Item::OtherGem}) {
      // Only the gem that completes the pair opens the orb, however soon after the first.
      use(gem)
          .on(setting(place))
          .once(p.gemsSet[place])
          .shows(socket(place), 2)
          .hides(setting(place))
          .spends()
          .when(p.gemsSet, then().later(300ms, opens));
    }
    stand.useTarget(setting(place), p.gemsSet[place]);
    for (View* shown : {&mainView(), &stand}) shown->shows(socket(place), 2, p.gemsSet[place]);
  }
  for (View* shown : {&mainView(), &stand}) shown->shows("ball", 3, p.gemsSet);

  timeline("ball").in("zoom11").frame(3).pickUp("thing5", Item::PadlockKey);
  timeline("ball").in("bg1").frame(3).hides("thing5", taken(Item::PadlockKey));
}

/// The padlock turns, springs and drops; then the player is shown the cabinet it kept shut.
void Level14::padlock() {
  constexpr Duration turn = 300ms;
  use(Item::PadlockKey).on("hitstobj3").once(p.padlockOpen).shows("locks", 2).spends();
  view("zoom12")
      .from("zoom3")
      .useTarget("hitstobj3", p.padlockOpen)
      .shows("locks", 7, p.padlockOpen);
  view("zoom3").link("ccc2", "zoom12", p.padlockOpen);

  Timeline& t = timeline("locks");
  t.frame(2).blocks().step(turn);
  t.frames(3, 4).step(turn);
  t.frame(5).after(turn, then().opens("zoom3"));
}

void Level14::padlockedCabinet() {
  for (View* shown : {&mainView(), &view("zoom3"), &view("zoom22"), &view("zoom30")}) {
    shown->shows("tab3", 6, p.padlockOpen);
  }
  timeline("tab3").in("zoom3").frame(6).pickUp("thing6", Item::Medallion);
  timeline("tab3").in("bg1").in("zoom22").in("zoom30").frame(6).hides("thing6",
                                                                      taken(Item::Medallion));
}

}  // namespace vestry::levels::level14
