// The wall unit in the dining room: two doors over two drawers, each with its lock on its front
// and its clue elsewhere. Once open, each offers the next thing.
#include "levels/level7/bead_track.hpp"
#include "levels/level7/level7.hpp"
#include "levels/puzzles/dial_lock.hpp"
#include "levels/puzzles/sequence_lock.hpp"

namespace vestry::levels::level7 {
namespace {

constexpr Duration armingDelay = 100ms;
constexpr Duration step = 300ms;
constexpr int opened = 2;

}  // namespace

/// Eight beads on a square track, to be moved round to where the folded card shows them.
void Level7::leftDoor() {
  const std::string door = "baseImage.cup.cu1";
  const BeadTrack beads{.accepted = {{1, 5, 11},
                                     {3, 9, 15},
                                     {1, 7, 13},
                                     {3, 9, 15},
                                     {6, 12, 16},
                                     {4, 10, 14},
                                     {2, 10},
                                     {7, 14}},
                        .gate = iconOn(Item::FoldedCard, 2),
                        .armingDelay = armingDelay,
                        .success = {.atOnce = then().advert(),
                                    .delay = step,
                                    .then = then()
                                                .sets(p.leftDoorOpen)
                                                .consumesFinished(Item::FoldedCard)
                                                .onLevel(then().shows(door, opened))}};
  finishedWith(Item::FoldedCard, p.leftDoorOpen, p.cardGone);

  Timeline& t = timeline(door).in("bg2");
  t.frame(1).skipTo(opened, p.leftDoorOpen).puzzle("solp1", beads);
  t.frame(opened).pickUp("thing8", Item::BrassKey);
}

/// Four dials under a small television: how many of each shape the test card shows.
void Level7::leftDrawer() {
  const std::string drawer = "baseImage.cup.cu2";
  const puzzles::DialLock dials{
      .solution = {4, 8, 3, 5},
      .gate = p.shapesSorted,
      .armingDelay = armingDelay,
      .success = {.atOnce = then().advert(),
                  .delay = step,
                  .then = then().sets(p.leftDrawerOpen).onLevel(then().shows(drawer, opened))}};

  Timeline& t = timeline(drawer).in("bg2");
  t.frame(1).skipTo(opened, p.leftDrawerOpen).puzzle("solp2", dials);
  t.frame(opened).pickUp("thing7", Item::StreetMap);
}

/// A grid of like cells, to be pressed along the street map's route.
void Level7::rightDoor() {
  const std::string door = "baseImage.cup.cu3";
  constexpr int cells = 36;
  constexpr int route = 13;
  const puzzles::SequenceLock grid{.count = cells,
                                   .order = route,
                                   .look = puzzles::SequenceLock::Look::GlowCounted,
                                   .gate = iconOn(Item::StreetMap, 2),
                                   .gateTest = puzzles::SequenceLock::GateTest::AtEveryPress,
                                   .armingDelay = armingDelay,
                                   .staysArmed = true,
                                   .success = {.atOnce = then()
                                                             .advert()
                                                             .sets(p.rightDoorOpen)
                                                             .consumesFinished(Item::StreetMap)
                                                             .onLevel(then().shows(door, opened))}};
  finishedWith(Item::StreetMap, p.rightDoorOpen, p.mapGone);

  Timeline& t = timeline(door).in("bg2");
  t.frame(1).skipTo(opened, p.rightDoorOpen).puzzle("solp3", grid);
  t.frame(opened).pickUp("thing10", Item::Coin);
}

/// Four dials of paper planes, each turned the way the envelope's plane of as many dots flies.
void Level7::rightDrawer() {
  const std::string drawer = "baseImage.cup.cu4";
  const puzzles::DialLock dials{.solution = {4, 3, 2, 1},
                                .gate = iconOn(Item::AirmailEnvelope, 2),
                                .armingDelay = armingDelay,
                                .success = {.atOnce = then().advert(),
                                            .delay = step,
                                            .then = then()
                                                        .sets(p.rightDrawerOpen)
                                                        .consumesFinished(Item::AirmailEnvelope)
                                                        .onLevel(then().shows(drawer, opened))}};
  finishedWith(Item::AirmailEnvelope, p.rightDrawerOpen, p.envelopeGone);

  Timeline& t = timeline(drawer).in("bg2");
  t.frame(1).skipTo(opened, p.rightDrawerOpen).puzzle("solp4", dials);
  t.frame(opened).pickUp("thing1", Item::SlideViewer);
}

}  // namespace vestry::levels::level7
