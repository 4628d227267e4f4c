#include "levels/level14/level14.hpp"

#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level14 {

Level& create(const Setting& setting) { return setting.clip.attach<Level14>(setting); }

Level14::Level14(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  flowerPot();
  flowerCard();
  firstCabinet();

  album();
  casket();

  scroll();
  drawer();

  orb();
  padlock();
  padlockedCabinet();

  walnutBox();
  inlays();
  blueBox();

  pocketWatch();
  lastCabinet();

  pictureBox();
  musicBox();

  greatDoor();
}

void Level14::room() {
  hitAreas({"zoom2", "zoom3", "zoom22", "zoom6", "zoom26", "zoom8", "zoom18", "zoom11", "zoom24",
            "zoom17", "zoom31"});
}

void Level14::dialLock(const DialLockPlace& place) {
  finishedWith(place.clue, place.opened, place.clueSpent);
  const puzzles::DialLock lock{
      .solution = place.solution,
      .gate = place.clueSeen,
      .success = {
          .atOnce = then().advert().later(
              100ms,
              then().sets(place.opened).consumesFinished(place.clue).opens(place.holderView))}};
  view(place.view).from(place.holderView).puzzle(place.name, lock);
  view(place.holderView).link(place.link, place.view, place.opened);
}

/// The sun key turns the door's lock plate; the doors swing open on the garden, and the game ends.
void Level14::greatDoor() {
  constexpr Duration turn = 300ms;
  constexpr int turned = 4;  // The plate's last frame: a turn each from frame 2, and one to rest.
  // The way out opens from the level, not from the lock plate, so that nothing can cut it short.
  use(Item::SunKey)
      .on("hitstobj8")
      .once(p.doorUnlocked)
      .shows("door1", 2)
      .spends()
      .advert()
      .later((turned - 1) * turn, then().opens("zoom30"));
  view("zoom31").useTarget("hitstobj8", p.doorUnlocked).shows("door1", turned, p.doorUnlocked);

  Timeline& plate = timeline("door1").in("zoom31");
  plate.frame(2).blocks().step(turn);
  plate.frame(3).step(turn);

  view("zoom30").shows("door", 5, p.doorUnlocked);
  timeline("door").in("zoom30").frame(5).escapes();
}

}  // namespace vestry::levels::level14
