// Both reels of thread stitch a code into the cloth; the code opens the right dresser door on a
// porcelain rosebud, with a locket inside and the shutter's key inside that.
#include <array>

#include "levels/level2/level2.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level2 {

/// Each press stitches one more flower, and the seventh completes the row.
void Level2::hoop() {
  constexpr int stitches = 7;
  Panel& hoop = panel(10, Item::Hoop);
  hoop.opening.shows("cloth", 9, p.stitched[stitches]);
  hoop.closed.showsIcon(Item::Hoop, 2, both(p.reelsOnHoop, notYet(p.stitched[1])));
  for (int done = 1; done <= stitches; ++done) {
    const Condition next = done < stitches ? notYet(p.stitched[done + 1]) : Condition{};
    hoop.closed.showsIcon(Item::Hoop, done + 2, both(p.stitched[done], next));
  }
  use(Item::Reels)
      .inPanelOf(Item::Hoop)
      .given(equals(p.reelsHeld, 2))
      .once(p.reelsOnHoop)
      .shows("panel10.cloth", 2)
      .consumesFinished();
  timeline("panel10").frame(1).useTarget("cloth_hit1", p.reelsOnHoop);

  Timeline& t = timeline("panel10.cloth");
  t.frames(2, stitches + 1).onTap("cloth_hit", then().goesOn());
  for (int done = 1; done <= stitches; ++done) t.frame(done + 2).sets(p.stitched[done]);
  t.frame(stitches + 2).onTap("cloth1_hit", then().goesOn());
}

void Level2::secondDoor() {
  view("z25").link("pz_hit1", "z26", p.secondDoorOpen).shows("classdorr_mc", 2, p.secondDoorOpen);
  timeline("classdorr_mc").in("z25").frame(2).pickUp("stobj11", Item::Rosebud);

  const std::string twin = "classdoor_mc.classdoor_mc2";
  mainView().shows(twin, 2, p.secondDoorOpen);
  timeline(twin).frame(2).hides("stobj11", taken(Item::Rosebud));

  const puzzles::DialLock lock{
      .dials = {"v"},
      .solution = {5, 2, 4},
      .gate = p.stitched[7],
      .armingDelay = 100ms,
      .success = {.atOnce = then().advert(),
                  .delay = 200ms,
                  .then = then().sets(p.secondDoorOpen).consumesFinished().opens("z25")}};
  view("z26").puzzle("puzzlea3", lock);
}

void Level2::rosebud() {
  panel(3, Item::Rosebud)
      .closed.showsIcon(Item::Rosebud, 2, both(p.rosebudOpened, notYet(taken(Item::Locket))));

  Timeline& t = timeline("panel3.obj11");
  t.frame(1).onTap("flower_hit", then().hides("flower_hit").goesTo(2));
  t.frame(2).sets(p.rosebudOpened).pickUp("stobj19", Item::Locket);
}

void Level2::locket() {
  panel(11, Item::Locket);
  timeline("panel11").frame(1).pickUp("stobj12", Item::Key);
}

/// The key goes in, then five turns; a player who walks away at once finds it in when he comes
/// back.
void Level2::shutterLock() {
  use(Item::Key).in("z30").once(p.keyIn).shows("key_mc", 2).consumesFinished();
  view("z30").useTarget("key_hit", p.keyIn);

  // The lock's frames 3 to 7, each with the flag that says it was reached.
  const auto reached = [this](int frame) -> Flag& {
    constexpr int firstTurn = 4;
    constexpr int open = 7;
    if (frame < firstTurn) return p.keyTurned;
    return frame == open ? p.shutterUnlocked : p.lockTurned[frame - firstTurn + 1];
  };
  const std::array turns{"key_hit1", "key1_hit1", "key2_hit1", "key3_hit1"};

  Timeline& t = timeline("key_mc").in("z30");
  t.frame(1).skipTo(3, p.keyTurned).skipTo(2, p.keyIn);
  t.frame(2).stepTo(3, 200ms);
  int frame = 3;
  for (const std::string turn : turns) {
    t.frame(frame)
        .sets(reached(frame))
        .skipTo(frame + 1, reached(frame + 1))
        .onTap(turn, then().hides(turn).goesOn());
    ++frame;
  }
  t.frame(frame).onTap(
      "key_hit2", then().sets(p.shutterUnlocked).hides("key_hit2").onLevel(then().opens("z29")));
}

/// Once unlocked, the shutter rolls up in three pushes, and there is no going back.
void Level2::shutter() {
  view("z29")
      .link("shutter_h", "z30", p.shutterUnlocked)
      .shows("shutter", 2, p.keyTurned)
      .shows("shutter", 3, p.shutterUnlocked);

  Timeline& t = timeline("shutter").in("z29");
  t.frame(3).hidesBack().onTap("shutter_hit", then().hides("shutter_hit").goesTo(4));
  t.frame(4).onTap("shutter_hit1", then().hides("shutter_hit1").goesTo(5));
  t.frame(5).hidesBack().link("s_hit", "z31");

  mainView().shows("shutter", 2, p.keyTurned).shows("shutter", 3, p.shutterUnlocked);

  view("z31")
      .withoutBack()
      .hides("inventory")
      .hides("prev_inv")
      .hides("next_inv")
      .hides("prev_hit")
      .hides("next_hit")
      .escapes();
}

}  // namespace vestry::levels::level2
