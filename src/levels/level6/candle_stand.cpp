// The brass key opens the wall box on a screwdriver, which takes the three screws out of the first
// cabinet's plate on four candle lamps; four more are behind the balloon lock. The eight stand in
// the candle stand, whose switches, pressed from the shortest candle to the tallest, light the
// digits of the candle lock under them.
#include "levels/level6/level6.hpp"
#include "levels/puzzles/dial_lock.hpp"
#include "levels/puzzles/sequence_lock.hpp"

namespace vestry::levels::level6 {
namespace {

constexpr int opened = 2;
constexpr Duration step = 300ms;

}  // namespace

void Level6::wallBox() {
  use(Item::BrassKey)
      .on("hitstobj4")
      .once(p.wallBoxOpen)
      .spends()
      .shows("baseImage.place4", opened);
  mainView().at("baseImage", then().useTarget("hitstobj4", p.wallBoxOpen));

  Timeline& t = timeline("baseImage.place4").in("bg1");
  t.frame(1).skipTo(opened, p.wallBoxOpen);
  t.frame(opened).pickUp("thing9", Item::Screwdriver);
}

/// One screw comes out each step, and the plate comes off.
void Level6::screwPlate() {
  constexpr int firstScrewOut = 2;
  constexpr int off = 5;
  use(Item::Screwdriver)
      .on("hitstobj5")
      .once(p.plateUnscrewed)
      .spends()
      .shows("baseImage.cup.cu2", firstScrewOut);
  mainView().at("baseImage", then().useTarget("hitstobj5", p.plateUnscrewed));

  Timeline& t = timeline("baseImage.cup.cu2").in("bg1");
  t.frame(1).skipTo(off, p.plateUnscrewed);
  t.frames(firstScrewOut, off - 1).step(step);
  Script& lamps = t.frame(off);
  for (int piece = 1; piece <= p.lampTaken.size() / 2; ++piece) lamps.also(lamp(piece));
}

Script Level6::lamp(int piece) {
  constexpr int firstThing = 17;
  const Script counted = then()
                             .onIcon(Item::CandleLamps, then().writes("txt1", p.lampsHeld))
                             .when(p.lampTaken, then().sets(p.allLampsTaken));
  return then().piece("thing" + std::to_string(firstThing + piece), Item::CandleLamps,
                      p.lampTaken[piece], p.lampsHeld, counted);
}

/// Each lamp takes the stand one frame on; the eighth shows the switches.
void Level6::candleStand() {
  constexpr int full = 9;
  constexpr int switches = 10;
  const std::string stand = "baseImage.place14";
  use(Item::CandleLamps)
      .on("hitstobj14")
      .given(p.allLampsTaken)
      .adds(p.lampsHeld, -1)
      .onIcon(Item::CandleLamps, then().writes("txt1", p.lampsHeld))
      .at(stand, then().goesOn())
      .sets(p.lampsStanding[1])
      .when(equals(p.lampsHeld, 0), then().spends());
  mainView().at("baseImage", then().useTarget("hitstobj14", p.standFull));

  Timeline& t = timeline(stand).in("bg1");
  Script& restored = t.frame(1).skipTo(switches, p.standFull);
  for (int lamps = p.lampsStanding.size(); lamps >= 1; --lamps) {
    restored.skipTo(lamps + 1, p.lampsStanding[lamps]);
  }
  for (int lamps = 1; lamps <= p.lampsStanding.size(); ++lamps) {
    t.frame(lamps + 1).sets(p.lampsStanding[lamps]);
  }
  t.frame(full).goesTo(switches);
  t.frame(switches).sets(p.standFull).also(switchPuzzle());
}

/// Each switch lights its candle and the digit on its marker; one out of turn puts all out.
Script Level6::switchPuzzle() {
  constexpr int count = 8;
  const puzzles::SequenceLock lock{.count = count,
                                   .look = puzzles::SequenceLock::Look::AllAtRest,
                                   .companions = {{.name = {"li"}, .frame = 0}, {.name = {"n"}}},
                                   .success = {.atOnce = then().sets(p.switchesSolved)}};
  Script solvedLook;
  for (int part = 1; part <= count; ++part) {
    const std::string number = std::to_string(part);
    solvedLook.shows("s" + number, opened).shows("li" + number, opened).shows("n" + number, opened);
  }
  return then().when(p.switchesSolved, solvedLook, then().puzzle("", lock));
}

void Level6::candleLock() {
  const puzzles::DialLock dials{.solution = {4, 8, 6, 10, 5, 7, 9, 3},
                                .gate = p.switchesSolved,
                                .armingDelay = 100ms,
                                .success = {.atOnce = then().advert(),
                                            .delay = step,
                                            .then = then().sets(p.candleDoorOpen).opens("bg1")}};
  view("zoom2").from("bg1").puzzle("solvp2", dials);

  Timeline& t = timeline("baseImage.cup1.cu2").in("bg1");
  t.frame(1).skipTo(opened, p.candleDoorOpen).link("zs1", "zoom2");
  t.frame(opened).pickUp("thing17", Item::LastGem);
}

}  // namespace vestry::levels::level6
