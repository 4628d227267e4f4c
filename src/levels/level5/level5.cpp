/*
 * Builds the whole level in one pass: the constructor calls each setup method, which registers its
 * views, timelines and item uses. Progress flags in `p` tie these together: a close-up sets a
 * flag, and the room picture reads the same flag to show the matching frame. Frame numbers in the
 * room therefore have to agree with those in the close-ups.
 */
#include "levels/level5/level5.hpp"

namespace vestry::levels::level5 {

Level& create(const Setting& setting) { return setting.clip.attach<Level5>(setting); }

Level5::Level5(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  cabinet();
  numberBoard();
  pencilTin();

  lowerHatch();
  travelCase();
  dolls();

  logBox();
  fig();
  shutter();
  clock();
  fire();

  casket();
  inkstand();
  cityMap();

  upperDoor();
  door();
}

/// Everything in the room is a picture of its close-up; only the hit areas and the door act.
void Level5::room() {
  hitAreas({"zoom1", "zoom4", "zoom6", "zoom10", "zoom12", "zoom14", "zoom16", "zoom18", "zoom19",
            "zoom21", "zoom23", "zoom24"});
  // Once the board is solved both cabinet flags hold, so frame 3 is asked for after frame 2.
  mainView()
      .hides("thing2", taken(Item::Inkstand))
      .hides("thing3", taken(Item::CityMap))
      .shows("cup.cu1", 2, p.upperDoorOpen)
      .hides("cup.cu1.thing10", taken(Item::DoorKey))
      .shows("cup.cu2", 6, p.hatchUnscrewed)
      .hides("cup.cu2.thing1", taken(Item::TravelCase))
      .shows("cl", 2, p.clockOpen)
      .hides("cl.thing7", taken(Item::Extinguisher))
      .hides("hit10", p.clockOpen)
      .shows("fire", 9, p.fireOut)
      .shows("box", 2, p.logBoxOpen)
      .hides("box.thing5", taken(Item::Trowel))
      .shows("plant", 5, p.figDug)
      .hides("plant.thing8", taken(Item::ShutterCrank))
      .also(shutterAsWound())
      .shows("box1", 2, p.casketOpen)
      .hides("box1.thing9", taken(Item::Brush))
      .shows("cabinet", 2, p.cabinetOpen)
      .shows("cabinet", 3, p.boardSolved)
      .hides("cabinet.thing13", taken(Item::PencilTin));
}

Script Level5::setsIcon(Item item, const std::string& path, int frame, Condition condition) {
  return then().onIcon(item, then().shows(path, frame, std::move(condition)));
}

// The path comes from the item's enum value, so PencilTin, 13, gives "obj13"; reordering the enum
// would point icons at other clips.
Script Level5::setsIcon(Item item, int frame, Condition condition) {
  return setsIcon(item, "obj" + std::to_string(static_cast<int>(item)), frame,
                  std::move(condition));
}

/// The key turns, the door swings open, and the room is left.
void Level5::door() {
  use(Item::DoorKey).on("hitstobj5").once(p.doorUnlocked).spends().shows("fdoor", 2);

  Timeline& t = timeline("fdoor").in("zoom24");
  t.frame(1).useTarget("hitstobj5");
  t.frame(2).blocks().step(300ms);
  t.frame(3).step(300ms);
  // By now `doorUnlocked` is set, so the main view shows the door at frame 5, where the escape is
  // triggered.
  t.frame(4).after(300ms, then().opens("bg1"));

  // With the door unlocked no hit area stays up, which leaves only the way out.
  for (int hit = 1; hit <= 12; ++hit) mainView().hides("hit" + std::to_string(hit), p.doorUnlocked);
  mainView().shows("fdoor", 5, p.doorUnlocked);
  timeline("fdoor").in("bg1").frame(5).escapes();
}

}  // namespace vestry::levels::level5
