// The travel bag's clasp takes the postcard's stamps in order; under five layers of clothes is the
// padlock's key, and behind the padlock the handwheel and the key with the anchor bow.
#include "levels/level4/level4.hpp"
#include "levels/puzzles/sequence_lock.hpp"

namespace vestry::levels::level4 {
namespace {

// The bag's frames.
constexpr int shut = 1;
constexpr int claspNear = 2;
constexpr int opened = 3;
constexpr int keyLeft = 8;

}  // namespace

void Level4::travelBag() {
  view("zoom20").pickUp("thing5", Item::TravelBag);

  const puzzles::SequenceLock clasp{
      .count = 4,
      .gate = p.postcardRead,
      .armingDelay = 100ms,
      .success = {
          .atOnce =
              then().sets(p.claspOpen).consumesFinished(Item::Postcard).goesTo(opened).advert()}};

  Timeline& t = timeline("panel5.bag");
  t.frame(shut).onTap("zs5", then().goesOn());
  t.frame(claspNear).puzzle("", clasp);
  for (int stage = opened; stage <= keyLeft; ++stage) {
    Script& shown = t.frame(stage)
                        .sets(p.bagStage[stage - opened + 1])
                        .also(iconShows(Item::TravelBag, stage - 1));
    if (stage < keyLeft) shown.onTap("zs6", then().goesOn());
  }
  t.frame(keyLeft).pickUp("thing9", Item::PadlockKey);

  // A clasp left unsolved shuts again; a bag opened shows the last thing taken out.
  Panel& bag = panel(5, Item::TravelBag);
  bag.closing.shows("bag", shut);
  for (int stage = opened; stage <= keyLeft; ++stage) {
    bag.closing.shows("bag", stage, p.bagStage[stage - opened + 1]);
  }
  finishedWith(Item::TravelBag, taken(Item::PadlockKey), p.bagGone);
}

void Level4::padlock() {
  use(Item::PadlockKey).on("hitstobj7").once(p.padlockOpened).spends().shows("lock", 2);
  view("zoom23").link("zss5", "zoom24", p.padlockOpened);
  view("zoom24").from("zoom23");

  Timeline& closeUp = timeline("lock").in("zoom24");
  closeUp.frame(1).useTarget("hitstobj7");
  closeUp.frame(2).blocks().step(300ms);
  closeUp.frames(3, 5).step(300ms);
  closeUp.frame(6).unblocks().after(300ms, then().opens("zoom23"));

  Timeline& door = timeline("lock").in("zoom23");
  door.frame(1).skipTo(7, p.padlockOpened);
  door.frame(7).pickUp("thing12", Item::Handwheel).pickUp("thing15", Item::AnchorKey);

  // The locker's door, as the room and the locker's own view show it.
  for (const char* label : {"bg1", "zoom9"}) {
    view(label)
        .shows("cup2.lock", 7, p.padlockOpened)
        .hides("cup2.lock.thing12", taken(Item::Handwheel))
        .hides("cup2.lock.thing15", taken(Item::AnchorKey));
  }
}

}  // namespace vestry::levels::level4
