/*
 * Builds the level by declaring, once in the constructor, the rules for its views, panels and
 * timelines; the flags and counters in `p` then link one puzzle to the next. The helpers for
 * counted pieces serve batteries and cogs alike: `pieceTaken()` follows a find, and `sockets()`
 * puts the pieces in and runs a closing script when the row is full. For the cogs that script
 * opens `zoom25`, where `door()` ends the level.
 */
#include "levels/level13/level13.hpp"

namespace vestry::levels::level13 {

Level& create(const Setting& setting) { return setting.clip.attach<Level13>(setting); }

Level13::Level13(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  sofa();
  lowTable();
  drinksLock();
  leftCabinet();
  speaker();

  notebook();
  diary();
  marbleBoard();
  pinkBox();

  batteryLock();
  rightCabinet();
  jewelBox();
  records();

  cardCase();
  cupboard();
  television();
  blueCabinet();

  hatch();
  door();
}

void Level13::room() {
  // Only close-ups entered from the room are listed. Others, such as `zoom6`, `zoom7` and
  // `zoom27`, are reached through another view.
  hitAreas({"zoom22", "zoom9", "zoom19", "zoom5", "zoom23", "zoom3", "zoom2", "zoom12", "zoom10",
            "zoom26", "zoom14"});
  // The room's twins arm nothing: they only show how far the player has come.
  mainView()
      .shows("pillow", 2, p.cushionLifted)
      .shows("cup", 2, p.cupLifted)
      .hides("thingss5", p.speakerBattery)
      .hides("thing12", taken(Item::Notebook))
      .shows("pinky", 2, p.pinkBoxOpen)
      .shows("tv", 2, p.cassetteIn)
      .shows("tv", 3, p.emblemsShown)
      .shows("blue1", 2, p.plateOff)
      .shows("blue1", 3, p.blueCabinetOpen)
      .shows("hole", 2, p.hatchOpen);
}

// The result refers to the counter and flag in `p` instead of copying them, so scripts built from
// it work on the level's own state.
Level13::Counted Level13::batteries() {
  return {Item::Batteries, p.batteriesHeld, p.allBatteries, "battery_txt"};
}

Level13::Counted Level13::cogs() { return {Item::Cogs, p.cogsHeld, p.allCogs, "battery_txt1"}; }

// This does not count the piece; `piece()` is given the counter for that. The flag is set when the
// count is exactly 4, and nothing here clears it when the count falls again.
Script Level13::pieceTaken(const Counted& counted) {
  return then()
      .onIcon(counted.item, then().writes(counted.countText, counted.held))
      .when(equals(counted.held, piecesOfACountedItem), then().sets(counted.all));
}

// The flag is set in the same script that it guards, so a puzzle solved again spends nothing more.
Script Level13::spendsOnce(Flag& done, std::initializer_list<Item> items) {
  Script spending = then().sets(done);
  for (const Item item : items) spending.spends(item);
  return then().when(notYet(done), spending);
}

void Level13::sockets(const Counted& counted, FlagRow& filled, const std::string& holder,
                      int firstTarget, const Script& complete) {
  // With `hole` as holder the first picture is `hole.s1`; with an empty one it is just `s1`.
  const std::string in = holder.empty() ? "" : holder + ".";
  constexpr Numbered picture{"s"};
  constexpr Numbered useTarget{"hitstobj"};
  for (int socket = 1; socket <= filled.size(); ++socket) {
    // Targets may start at any number while pictures and flags start at 1: with `firstTarget` 9,
    // sockets 1 to 4 use `hitstobj9` to `hitstobj12`.
    const std::string target = useTarget(firstTarget + socket - 1);
    // Only the piece that completes the set moves on, even when the last two go in together.
    use(counted.item)
        .on(target)
        .given(counted.all)
        .once(filled[socket])
        .shows(in + picture(socket), 2)
        .hides(in + target)
        .adds(counted.held, -1)
        .onIcon(counted.item, then().writes(counted.countText, counted.held))
        .when(filled, then().later(300ms, complete));
  }
}

/// The round hatch by the door opens to the door's gear train: four bare spindles.
void Level13::hatch() {
  use(Item::HexKey).on("hitstobj8").once(p.hatchOpen).shows("hole", 2).spends();
  view("zoom26").useTarget("hitstobj8", p.hatchOpen).shows("hole", 2, p.hatchOpen);

  constexpr Numbered socket{"hitstobj"};
  constexpr Numbered picture{"s"};
  Script& open = timeline("hole").in("zoom26").frame(2);
  Script& twin = timeline("hole").in("bg1").frame(2);
  // The offset of 8 must match the first target, 9, given to `sockets()` below, or the targets
  // armed here would not be those that take the cogs.
  for (int spindle = 1; spindle <= p.cogsIn.size(); ++spindle) {
    open.useTarget(socket(8 + spindle), p.cogsIn[spindle])
        .shows(picture(spindle), 2, p.cogsIn[spindle]);
    twin.shows(picture(spindle), 2, p.cogsIn[spindle]);
  }
  sockets(cogs(), p.cogsIn, "hole", 9, then().opens("zoom25").spends().advert());
}

/// The last cog turns the whole train, and the sliding door opens.
void Level13::door() {
  view("zoom25").shows("door1", 2, p.cogsIn);
  timeline("door1").frame(2).escapes();
}

}  // namespace vestry::levels::level13
