// The first cabinet's plain door holds the carton with a bulb pictured on it and the brass key;
// the flower pot tips aside on the winding key. Wound up, the shadow theatre bares an empty socket,
// and the bulb lights its screen on four bunches of balloons: the code of the balloon lock.
#include "levels/level6/level6.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level6 {
namespace {

constexpr int opened = 2;

}  // namespace

void Level6::cabinetDoor() {
  Timeline& t = timeline("baseImage.cup.cu1").in("bg1");
  t.frame(1)
      .skipTo(opened, p.cabinetDoorOpen)
      .onTap("zs1", then().sets(p.cabinetDoorOpen).goesTo(opened));
  t.frame(opened).pickUp("thing1", Item::Carton).pickUp("thing10", Item::BrassKey);
}

/// The carton opens on the bulb, and goes once the bulb is out.
void Level6::carton() {
  panel(1, Item::Carton);
  finishedWith(Item::Carton, taken(Item::LightBulb), p.cartonGone);

  Timeline& t = timeline("panel1.carton");
  t.frame(1).onTap("zs1", then().goesTo(opened));
  t.frame(opened)
      .onIcon(Item::Carton, then().shows("obj1", opened))
      .pickUp("thing5", Item::LightBulb);
}

void Level6::flowerPot() {
  Timeline& t = timeline("baseImage.flo").in("bg1");
  t.frame(1).skipTo(opened, p.potTipped).onTap("zs1", then().sets(p.potTipped).goesTo(opened));
  t.frame(opened).pickUp("thing8", Item::WindingKey);
}

/// The winding key draws the curtain up on an empty socket, with input blocked; the bulb then
/// lights the screen.
void Level6::shadowTheatre() {
  constexpr int winding = 2;
  constexpr int wound = 42;
  constexpr int lighting = wound + 1;
  constexpr int shining = 54;
  constexpr int curtainUp = 41;
  const std::string theatre = "baseImage.place2";

  use(Item::LightBulb)
      .on("hitstobj2")
      .given(p.curtainWound)
      .once(p.screenLit)
      .spends()
      .plays(theatre, lighting);
  use(Item::WindingKey).on("hitstobj2").once(p.curtainWound).spends().plays(theatre, winding);
  mainView().at("baseImage", then().useTarget("hitstobj2", p.screenLit));

  Timeline& t = timeline(theatre).in("bg1");
  t.frame(1).skipTo(shining, p.screenLit).skipTo(wound, p.curtainWound);
  t.frame(winding).blocks().playsOn();
  t.frame(curtainUp).unblocks().playsOn();
  t.frame(wound);
  t.frame(shining);
}

void Level6::balloonLock() {
  constexpr Duration beforeOpening = 300ms;
  const puzzles::DialLock dials{.solution = {4, 8, 6, 2},
                                .gate = p.screenLit,
                                .armingDelay = 100ms,
                                .success = {.atOnce = then().advert(),
                                            .delay = beforeOpening,
                                            .then = then().sets(p.balloonDoorOpen).opens("bg1")}};
  view("zoom1").from("bg1").puzzle("solvp1", dials);

  Timeline& t = timeline("baseImage.cup1.cu1").in("bg1");
  t.frame(1).skipTo(opened, p.balloonDoorOpen).link("zs1", "zoom1");
  Script& lamps = t.frame(opened);
  for (int piece = p.lampTaken.size() / 2 + 1; piece <= p.lampTaken.size(); ++piece) {
    lamps.also(lamp(piece));
  }
}

}  // namespace vestry::levels::level6
