// Seven gems light the seven sockets of the first cabinet's dial, which opens on a folded garland.
// Unfolded, its pennants spell the word of the pennant lock, behind which is the sewing case; its
// scissors cut the gift box's ribbon, and the box holds the square key.
#include "levels/level6/level6.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level6 {
namespace {

constexpr int opened = 2;
constexpr Duration beforeOpening = 300ms;

std::string socket(int number) { return "di.c" + std::to_string(number); }

}  // namespace

/// The gems go in in any order; the seventh opens the dial.
void Level6::gemDial() {
  const std::string dial = "baseImage.cup.cu3";
  for (int number = 1; number <= gemCount; ++number) {
    use(gem(number))
        .on("hitstobj6")
        .once(p.gemIn[number])
        .spends()
        .setsAlpha(dial + "." + socket(number), 1)
        .when(p.gemIn, then().shows(dial, opened).advert());
  }
  mainView().at("baseImage", then().useTarget("hitstobj6", p.gemIn));

  Timeline& t = timeline(dial).in("bg1");
  Script& sockets = t.frame(1).skipTo(opened, p.gemIn);
  for (int number = 1; number <= gemCount; ++number) {
    sockets.setsAlpha(socket(number), 1, p.gemIn[number]);
  }
  t.frame(opened).pickUp("thing4", Item::Garland);
}

/// Unfolded, the garland is the lock's gate; it stays in the strip until the lock takes it.
void Level6::garland() {
  Panel& unfolding = panel(4, Item::Garland);
  unfolding.consumesOnClosing = false;
  finishedWith(Item::Garland, p.pennantDoorOpen, p.garlandGone);

  Timeline& t = timeline("panel4.garland");
  t.frame(1).onTap("zs1", then().goesTo(opened));
  t.frame(opened).onIcon(Item::Garland, then().shows("obj4", opened));
}

void Level6::pennantLock() {
  const puzzles::DialLock wheels{
      .solution = {16, 1, 18, 20, 25, 20, 9, 13, 5},
      .gate = iconShows(Item::Garland, "obj4", opened),
      .armingDelay = 100ms,
      .success = {
          .atOnce = then().advert(),
          .delay = beforeOpening,
          .then = then().sets(p.pennantDoorOpen).consumesFinished(Item::Garland).opens("bg1")}};
  view("zoom3").from("bg1").puzzle("solvp3", wheels);

  Timeline& t = timeline("baseImage.cup1.cu3").in("bg1");
  t.frame(1).skipTo(opened, p.pennantDoorOpen).link("zs1", "zoom3");
  t.frame(opened).pickUp("thing3", Item::SewingCase);
}

/// Unlatched, then opened on the scissors; it goes once they are out.
void Level6::sewingCase() {
  constexpr int open = 3;
  panel(3, Item::SewingCase);
  finishedWith(Item::SewingCase, taken(Item::Scissors), p.sewingCaseGone);

  Timeline& t = timeline("panel3.sewing_case");
  t.frame(1).onTap("zs1", then().goesOn());
  t.frame(2).onIcon(Item::SewingCase, then().shows("obj3", 2)).onTap("zs1", then().goesOn());
  t.frame(open)
      .onIcon(Item::SewingCase, then().shows("obj3", open))
      .pickUp("thing7", Item::Scissors);
}

/// The scissors cut the ribbon, the box opens on the square key, and it goes once the key is out.
void Level6::giftBox() {
  panel(2, Item::GiftBox).opening.useTarget("hitstobj1");
  finishedWith(Item::GiftBox, taken(Item::SquareKey), p.giftBoxGone);

  use(Item::Scissors)
      .inPanelOf(Item::GiftBox)
      .on("hitstobj1")
      .spends()
      .shows("panel2.objj", opened)
      .hides("panel2.hitstobj1");

  Timeline& t = timeline("panel2.objj");
  t.frame(opened)
      .onIcon(Item::GiftBox, then().shows("obj2", opened))
      .pickUp("thing6", Item::SquareKey);
}

}  // namespace vestry::levels::level6
