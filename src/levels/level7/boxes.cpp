// The boxes of the dining room: the bar box behind its slide lock, the sewing box with its fish,
// the trunk and the capsule machine.
#include "levels/level7/level7.hpp"
#include "levels/puzzles/dial_lock.hpp"
#include "levels/puzzles/tile_swap.hpp"

namespace vestry::levels::level7 {
namespace {

constexpr Duration step = 300ms;

}  // namespace

/// Three dials framed like a slide: the lit slide shows what stands on the bar, left to right.
/// Open, the box has a napkin over the screwdriver.
void Level7::barBox() {
  const std::string box = "baseImage.cup1";
  constexpr int open = 2;
  constexpr int napkinOff = 3;
  const puzzles::DialLock dials{.solution = {1, 2, 3},
                                .gate = p.slideLit,
                                .armingDelay = 100ms,
                                .success = {.atOnce = then().advert(),
                                            .delay = step,
                                            .then = then()
                                                        .sets(p.barBoxOpen)
                                                        .consumesFinished(Item::SlideViewer)
                                                        .onLevel(then().shows(box, open))}};
  finishedWith(Item::SlideViewer, p.barBoxOpen, p.viewerGone);

  Timeline& t = timeline(box).in("bg2");
  t.frame(1).skipTo(open, p.barBoxOpen).puzzle("solp5", dials);
  t.frame(open)
      .skipTo(napkinOff, p.napkinLifted)
      .onTap("zs1", then().sets(p.napkinLifted).goesTo(napkinOff));
  t.frame(napkinOff).pickUp("thing13", Item::Screwdriver);
}

/// The brass key opens its lid on eight tiles of a fish; whole, the fish lets the knob out.
void Level7::sewingBox() {
  const std::string box = "baseImage.cup2";
  constexpr int tiles = 2;
  constexpr int emptied = 3;
  const puzzles::TileSwap fish{
      .tiles = {"s"},
      .count = 8,
      .success = {.atOnce = then().advert(),
                  .delay = step,
                  .then = then().sets(p.fishWhole).onLevel(then().shows(box, emptied))}};

  use(Item::BrassKey).on("hitstobj8").once(p.sewingBoxUnlocked).spends().shows(box, tiles);

  Timeline& t = timeline(box).in("bg2");
  t.frame(1).useTarget("hitstobj8").skipTo(emptied, p.fishWhole).skipTo(tiles, p.sewingBoxUnlocked);
  t.frame(tiles).puzzle("solp6", fish);
  t.frame(emptied).pickUp("thing9", Item::TelevisionKnob);
}

/// The steel key opens it on the parcel, the case and the pocket radio.
void Level7::trunk() {
  const std::string trunk = "baseImage.place9";
  constexpr int open = 4;

  use(Item::SteelKey).on("hitstobj9").once(p.trunkUnlocked).spends().shows(trunk, 2);

  Timeline& t = timeline(trunk).in("bg2");
  t.frame(1).useTarget("hitstobj9").skipTo(open, p.trunkUnlocked);
  t.frames(2, 3).step(step);
  t.frame(open)
      .pickUp("thing3", Item::ScrewedCase)
      .pickUp("thing4", Item::PocketRadio)
      .pickUp("thing2", Item::Parcel);
}

/// Under its cloth, a coin slot; with the coin in, its crank turns out a capsule with the steel
/// key.
void Level7::capsuleMachine() {
  const std::string machine = "baseImage.place10";
  constexpr int bare = 2;
  constexpr int paid = 3;
  constexpr int opened = 4;
  constexpr Duration crankTurning = 700ms;

  use(Item::Coin).on("hitstobj10").once(p.coinIn).spends().shows(machine, paid);

  Timeline& t = timeline(machine).in("bg2");
  t.frame(1).skipTo(bare, p.clothOff).onTap("zs1", then().sets(p.clothOff).goesTo(bare));
  t.frame(bare).useTarget("hitstobj10").skipTo(paid, p.coinIn);
  t.frame(paid)
      .skipTo(opened, p.crankTurned)
      .onTap("zs1", then()
                        .disarms("zs1")
                        .plays("st", 2)
                        .sets(p.crankTurned)
                        .after(crankTurning, then().goesTo(opened)));
  t.frame(opened).pickUp("thing12", Item::SteelKey);
}

}  // namespace vestry::levels::level7
