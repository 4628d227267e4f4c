// The card case opens the small cupboard, whose cassette plays the blue cabinet's emblems on the
// television. Behind the emblems lies the hex key for the hatch by the door.
#include "levels/level13/level13.hpp"
#include "levels/puzzles/dial_lock.hpp"
#include "levels/puzzles/tile_swap_by_button.hpp"

namespace vestry::levels::level13 {

void Level13::cardCase() {
  Panel& cards = panel(13, Item::CardCase);
  cards.style.parkAt = {-1989.4, 393.9};

  Timeline& t = timeline("panel13.obj13");
  t.frame(1).onTap("pm", then().goesTo(2));
  t.frame(2).showsIcon(Item::CardCase, 2).sets(p.cardsSeen);
}

/// Four suits over four dials: the order of the cards in their case.
void Level13::cupboard() {
  const puzzles::DialLock suits{
      .solution = {2, 4, 1, 3},
      .gate = p.cardsSeen,
      .success = {.atOnce = then().advert().later(
                      100ms, then()
                                 .sets(p.cupboardOpen)
                                 .also(spendsOnce(p.cardCaseSpent, {Item::CardCase}))
                                 .opens("zoom19"))}};
  view("zoom21").from("zoom19").puzzle("loun4", suits);

  for (View* shown : {&mainView(), &view("zoom19"), &view("zoom25")}) {
    shown->shows("cupp", 2, p.cupboardOpen);
  }
  view("zoom19").link("pop", "zoom21", p.cupboardOpen);

  timeline("cupp")
      .in("zoom19")
      .frame(2)
      .pickUp("thing15", Item::Cassette)
      .piece("thingsa10", Item::Cogs, p.cupboardCog, p.cogsHeld, pieceTaken(cogs()));
  timeline("cupp")
      .in("bg1")
      .in("zoom25")
      .frame(2)
      .hides("thing15", taken(Item::Cassette))
      .hides("thingsa10", p.cupboardCog);
}

/// Once the cassette plays, there is no way back until its play button is pressed.
void Level13::television() {
  use(Item::Cassette).on("hitstobj6").once(p.cassetteIn).shows("tv", 2).spends();
  view("zoom22")
      .useTarget("hitstobj6", p.cassetteIn)
      .shows("tv", 2, p.cassetteIn)
      .shows("tv", 3, p.emblemsShown)
      .hides("thing12", taken(Item::Notebook))
      .hides("thingss5", p.speakerBattery);

  Timeline& t = timeline("tv").in("zoom22");
  t.frame(2).hidesBack().onTap("ret", then().sets(p.emblemsShown).goesTo(3));
  t.frame(3).showsBack();
}

void Level13::blueCabinet() {
  constexpr int emblemCount = 9;
  const Script emblemsAtRandom = puzzles::shuffles({"s"}, emblemCount);
  const Script offered =
      then()
          .pickUp("thing16", Item::HexKey)
          .piece("thingsa11", Item::Cogs, p.blueCabinetCog, p.cogsHeld, pieceTaken(cogs()));

  view("zoom23")
      .link("ffg", "zoom24", p.blueCabinetOpen)
      .shows("blue1", 2, p.plateOff)
      .shows("blue1", 3, p.blueCabinetOpen);
  Timeline& front = timeline("blue1").in("zoom23");
  front.frame(2).also(emblemsAtRandom);
  front.frame(3).also(offered);
  Timeline& twin = timeline("blue1").in("bg1");
  twin.frame(2).also(emblemsAtRandom);
  twin.frame(3).hides("thing16", taken(Item::HexKey)).hides("thingsa11", p.blueCabinetCog);

  use(Item::Screwdriver).on("hitstobj7").once(p.plateOff).shows("blue", 2).spends();
  view("zoom24").from("zoom23").useTarget("hitstobj7", p.plateOff).shows("blue", 2, p.plateOff);

  // A tap may find the emblems in order as well as a swap; either opens the cabinet once.
  const Script opened = then().later(300ms, then().sets(p.blueCabinetOpen).opens("zoom23"));
  const puzzles::TileSwapByButton emblems{.count = emblemCount,
                                          .gate = p.emblemsShown,
                                          .byTile = {.atOnce = then().advert().also(opened)},
                                          .byButton = {.atOnce = opened}};
  timeline("blue").in("zoom24").frame(2).puzzle("loun5", emblems);
  timeline("blue.loun5.r").frame(1);

  view("zoom25").shows("blue", 2, p.plateOff).shows("blue", 3, p.blueCabinetOpen);
  timeline("blue").in("zoom25").frame(3).also(offered);
}

}  // namespace vestry::levels::level13
