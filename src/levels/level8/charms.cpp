// The pry bar opens the nailed crate on a leather bag whose clasp has three shaped recesses. The
// star charm lies in the book, the heart far under the sofa, for the cane to rake out, and the
// shell in the clay pig, for the mallet; with all three in, the bag opens on a corkscrew.
#include "levels/level8/level8.hpp"

namespace vestry::levels::level8 {

constexpr Duration step = 300ms;

Script& Level8::opensInTwoSteps(const std::string& clip, const std::string& view,
                                const std::string& target, Flag& used, const std::string& pickUp,
                                Item content) {
  constexpr int opened = 4;
  Timeline& t = timeline(clip).in(view);
  t.frame(1).skipTo(opened, used).useTarget(target);
  t.frame(2).blocks().step(step);
  t.frame(3).step(step);
  return t.frame(opened).unblocks().pickUp(pickUp, content);
}

/// The pry bar lies in the log basket.
void Level8::crate() {
  view("zoom7").pickUp("thing5", Item::PryBar);
  use(Item::PryBar).on("hitstobj1").once(p.crateForced).spends().shows("bagbo_mc", 2);
  opensInTwoSteps("bagbo_mc", "zoom8", "hitstobj1", p.crateForced, "thing6", Item::LeatherBag)
      .sets(p.crateOpen);
  timeline("bagbo_mc").in("bg1").frame(4).hides("thing6", taken(Item::LeatherBag));
}

void Level8::moneyPig() {
  use(Item::Mallet).on("hitstobj2").once(p.pigBroken).spends().shows("show_mc", 2);
  opensInTwoSteps("show_mc", "zoom9", "hitstobj2", p.pigBroken, "thing11", Item::ShellCharm);
}

void Level8::sofa() {
  use(Item::WalkingCane).on("hitstobj3").once(p.caneRaked).spends().shows("shoba_mc", 2);
  opensInTwoSteps("shoba_mc", "zoom11", "hitstobj3", p.caneRaked, "thing8", Item::HeartCharm);
}

void Level8::book() {
  Timeline& t = timeline("book_mc").in("zoom6");
  t.frame(1).skipTo(2, p.bookTapped).onTap("book", then().sets(p.bookTapped).goesTo(2));
  t.frame(2).sets(p.bookOpen).pickUp("thing10", Item::StarCharm);
  timeline("bo_mc").in("bg1").frame(2).hides("thing10", taken(Item::StarCharm));
}

/// The bag is panel content, made once with the level, so it keeps its charms and runs on while
/// its panel is folded away.
void Level8::leatherBag() {
  panel(1, Item::LeatherBag);
  finishedWith(Item::LeatherBag, taken(Item::Corkscrew), p.bagGone);

  charm(1, Item::StarCharm, p.starIn, "piece2_mc");
  charm(2, Item::HeartCharm, p.heartIn, "piece1_mc");
  charm(3, Item::ShellCharm, p.shellIn, "piece3_mc");

  Timeline& t = timeline("panel1.bag_mc");
  t.frame(1).useTarget("hitstobj4").useTarget("hitstobj5").useTarget("hitstobj6");
  t.frame(2).step(step);
  t.frame(3).showsIcon(Item::LeatherBag, 3).pickUp("thing12", Item::Corkscrew);
}

/// Recess `recess` of the bag's clasp; its icon shows it as `d1`, `d2` or `d3`.
void Level8::charm(int recess, Item item, Flag& placed, const std::string& place) {
  // Entering its frame 2 makes the icon's recesses anew, so it shows all that are filled.
  Script iconRecesses = then().goesTo(2);
  for (int each = 1; each <= p.charmIn.size(); ++each) {
    iconRecesses.shows("d" + std::to_string(each), 2, p.charmIn[each]);
  }
  use(item)
      .inPanelOf(Item::LeatherBag)
      .on("hitstobj" + std::to_string(recess + 3))
      .once(placed)
      .spends()
      .sets(p.charmIn[recess])
      .onIcon(Item::LeatherBag, iconRecesses)
      .shows("panel1.bag_mc." + place, 2)
      .when(p.charmIn, then().shows("panel1.bag_mc", 2).advert());
}

}  // namespace vestry::levels::level8
