// Round the fireplace: the log box's trowel digs the fig's pot for the shutter's crank; the
// shutter wound up shows the tower clock, whose time opens the study clock on the extinguisher;
// put out, the fire bares the crest and the grid of the iron fireback.
#include "levels/level5/level5.hpp"
#include "levels/puzzles/needle_lock.hpp"

namespace vestry::levels::level5 {
namespace {

constexpr int figDug = 5;
constexpr int crankIn = 2;
constexpr int fireOut = 9;

}  // namespace

void Level5::logBox() {
  Timeline& t = timeline("box").in("zoom16");
  t.frame(1).skipTo(2, p.logBoxOpen).onTap("zs4", then().sets(p.logBoxOpen).goesOn());
  t.frame(2).pickUp("thing5", Item::Trowel);

  // Seen again, below the fireback.
  view("zoom17")
      .from("zoom16")
      .shows("box", 2, p.logBoxOpen)
      .hides("box.thing5", taken(Item::Trowel));
}

void Level5::fig() {
  use(Item::Trowel).on("hitstobj3").once(p.figDug).spends().shows("plant", 2);
  view("zoom18").shows("plant", figDug, p.figDug);

  Timeline& t = timeline("plant").in("zoom18");
  t.frame(1).useTarget("hitstobj3");
  t.frame(2).blocks().step(300ms);
  t.frame(3).step(300ms);
  t.frame(4).unblocks().step(300ms);
  t.frame(figDug).pickUp("thing8", Item::ShutterCrank);
}

Script Level5::shutterAsWound() {
  Script wound = then().shows("win", crankIn, p.crankFitted);
  for (int quarter = 1; quarter <= p.shutterUp.size(); ++quarter) {
    wound.shows("win", crankIn + quarter, p.shutterUp[quarter]);
  }
  return wound;
}

/// Each turn of the crank winds the shutter up a quarter.
void Level5::shutter() {
  use(Item::ShutterCrank).on("hitstobj4").once(p.crankFitted).spends().shows("win", crankIn);
  view("zoom19").also(shutterAsWound());
  view("zoom20").from("zoom19");

  Timeline& t = timeline("win").in("zoom19");
  t.frame(1).useTarget("hitstobj4");
  for (int quarter = 1; quarter <= p.shutterUp.size(); ++quarter) {
    t.frame(crankIn + quarter - 1)
        .onTap("ft" + std::to_string(quarter), then().sets(p.shutterUp[quarter]).goesOn());
  }
  t.frame(crankIn + p.shutterUp.size()).link("zss7", "zoom20");
}

/// The tower clock across the street tells the time to set the hands to.
void Level5::clock() {
  const puzzles::NeedleLock hands{
      .needles = {{.name = "big", .mark = "hit", .target = "hit1", .offset = 90},
                  {.name = "small", .mark = "kit", .target = "hit1", .offset = 0}},
      .gate = p.shutterUp[p.shutterUp.size()],
      .delay = 200ms,
      .success = then().sets(p.clockOpen).opens("zoom23").advert()};
  view("zoom21").link("zss8", "zoom22", p.clockOpen);
  view("zoom22").from("zoom21").puzzle("soll2", hands);

  view("zoom23").shows("cl", 2, p.clockOpen);
  timeline("cl").in("zoom23").frame(2).pickUp("thing7", Item::Extinguisher);
}

/// Three bursts put the fire out; until the third has, the fireplace holds the player.
void Level5::fire() {
  use(Item::Extinguisher).on("hitstobj2").once(p.fireOut).spends().shows("fire", 2);
  view("zoom16").shows("fire", fireOut, p.fireOut);

  const Script burst = then().shows("tr", 2).at("tr", then().stepTo(1, 100ms)).goesOn();
  Timeline& t = timeline("fire").in("zoom16");
  t.frame(1).useTarget("hitstobj2");
  t.frame(2).hidesBack().onTap("zs91", burst);
  for (const int burning : {4, 6}) t.frame(burning).onTap("zs91", burst);
  for (const int bursting : {3, 5, 7}) t.frame(bursting).step(300ms);
  t.frame(8).showsBack().step(300ms);
  t.frame(fireOut).link("zss6", "zoom17");
}

}  // namespace vestry::levels::level5
