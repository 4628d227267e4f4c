/*
 * Sets up the whole seaside room in the constructor; the scripts registered there run later, as
 * the player acts. Progress flags link the views: a script in one close-up sets a flag, and the
 * other views choose their frames from it when shown. The ship's door works this way, its bar and
 * its key each handled in a close-up that returns to zoom25.
 */
#include "levels/level4/level4.hpp"

namespace vestry::levels::level4 {

Level& create(const Setting& setting) { return setting.clip.attach<Level4>(setting); }

// code_ is drawn before the body runs because chartBox() reads it twice, for the closed box's
// symbols and for the puzzle's starting tiles, which must match.
Level4::Level4(const Setting& setting)
    : LevelWith(setting, itemCount), code_(random().generateRandom(1, 4)) {
  room();

  memoryTiles();
  gull();
  seaChart();
  chartBox();

  lighthouse();
  locker();
  fishTank();
  clam();
  drawer();

  twine();
  vase();
  sofa();
  postcard();

  travelBag();
  padlock();
  door();
}

/// The main view shows every thing as far as it has come; only its holders offer anything.
void Level4::room() {
  hitAreas({"zoom1", "zoom4", "zoom6", "zoom8", "zoom9", "zoom11", "zoom23", "zoom17", "zoom18",
            "zoom25", "zoom20"});
  // Once the door is unlocked both fdoor conditions hold, so frame 6 has to come after frame 5.
  mainView()
      .shows("basket", 3, p.gullFed)
      .hides("basket.thing1", taken(Item::SeaChart))
      .hides("thing3", taken(Item::Twine))
      .shows("light", 7, p.bulbFitted)
      .shows("fdoor", 5, p.barDrawn)
      .shows("fdoor", 6, p.doorUnlocked)
      .shows("box", 2, p.chartBoxOpen)
      .hides("box.thing13", taken(Item::LightBulb))
      .hides("thing5", taken(Item::TravelBag));
}

// The clip's name comes from the item's number: Clam is 2, giving "obj2". Renumbering the enum
// would point these scripts at other clips.
Script Level4::iconShows(Item item, int frame, Condition condition) {
  const std::string inner = "obj" + std::to_string(static_cast<int>(item));
  return then().onIcon(item, then().shows(inner, frame, std::move(condition)));
}

/// The handwheel draws the bar off the keyhole; then the anchor key opens the door.
void Level4::door() {
  view("zoom25")
      .link("zss6", "zoom26", p.barDrawn)
      .shows("fdoor", 5, p.barDrawn)
      .when(p.doorUnlocked, then().hidesBack().shows("fdoor", 6));
  Timeline& door = timeline("fdoor").in("zoom25");
  door.frame(5).link("zss61", "zoom28");
  door.frame(6).escapes();

  use(Item::Handwheel).on("hitstobj8").once(p.barDrawn).spends().shows("fdoor", 2);
  view("zoom26").from("zoom25");
  Timeline& spindle = timeline("fdoor").in("zoom26");
  spindle.frame(1).useTarget("hitstobj8");
  // Input blocked here is given back on frame 4; three waits of 300ms, 900ms in all, pass before
  // zoom25 opens.
  spindle.frame(2).blocks().step(300ms);
  spindle.frame(3).step(300ms);
  spindle.frame(4).unblocks().after(300ms, then().opens("zoom25"));

  use(Item::AnchorKey).on("hitstobj9").once(p.doorUnlocked).hidesBack().spends().shows("fdoor", 6);
  view("zoom28").from("zoom25").shows("fdoor", 5, p.barDrawn);
  Timeline& keyhole = timeline("fdoor").in("zoom28");
  keyhole.frame(5).useTarget("hitstobj9");
  keyhole.frame(6).after(300ms, then().opens("zoom25"));
}

}  // namespace vestry::levels::level4
