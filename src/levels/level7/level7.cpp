#include "levels/level7/level7.hpp"

namespace vestry::levels::level7 {

Level& create(const Setting& setting) { return setting.clip.attach<Level7>(setting); }

Level7::Level7(const Setting& setting)
    : LevelWith(setting, itemCount),
      livingRoom_(*this,
                  {.factors = {3.5, 5, 5, 5}, .backButton = "back_btn", .roomButton = "next_btt"}),
      diningRoom_(*this, {.factors = {12, 7, 7, 9, 5, 9, 7, 9, 8},
                          .backButton = "pback_btn",
                          .roomButton = "prev_btt"}) {
  rooms();

  recordSleeve();
  radiogram();
  clue(5, Item::FoldedCard);
  leftDoor();

  sewingBox();
  television();
  leftDrawer();
  clue(7, Item::StreetMap);
  rightDoor();

  capsuleMachine();
  trunk();
  pocketRadio();
  parcel();
  clue(6, Item::AirmailEnvelope);
  rightDrawer();

  slideViewer();
  barBox();
  screwedCase();
  door();
}

/// Two rooms, each one picture that the camera moves over; a room is left only while zoomed out.
void Level7::rooms() {
  mainView()
      .does([this] { livingRoom_.enter(); })
      .on(Gesture::Press, "next_btt", then().opens("bg2"));
  view("bg2")
      .withoutBack()
      .does([this] { diningRoom_.enter(); })
      .on(Gesture::Press, "prev_btt", then().opens("bg1"))
      .pickUp("baseImage.thing17", Item::PaperKnife);
}

/// The crank winds the shutter up; the door key behind it lets the player out.
void Level7::door() {
  const std::string shutter = "baseImage.place1";
  const std::string target = "baseImage.hitstobj4";
  constexpr int wound = 30;
  constexpr int open = 47;

  // The key may come while the shutter still rises: then it rises on through its stop, to the open
  // door. From the key on, nothing else takes input, so the room cannot be left half way.
  use(Item::DoorKey)
      .on("hitstobj4")
      .given(p.shutterWound)
      .once(p.doorUnlocked)
      .spends()
      .hides(target)
      .blocks(shutter)
      .also(playsOnFrom(shutter, wound));
  use(Item::CrankHandle).on("hitstobj4").once(p.shutterWound).spends().plays(shutter, 2);

  mainView()
      .useTarget(target, p.doorUnlocked)
      .shows(shutter, wound, p.shutterWound)
      .shows(shutter, open, p.doorUnlocked);

  Timeline& t = timeline(shutter).in("bg1");
  t.frame(wound).playsOn(p.doorUnlocked);
  t.frame(open).escapes();
}

Script Level7::playsOnFrom(const std::string& path, int rest) {
  const Condition resting = [this, path, rest] { return clip()[path].frame() == rest; };
  return then().plays(path, rest + 1, resting);
}

Script Level7::setsIcon(Item item, int frame, Condition condition) {
  return then().onIcon(item, then().shows("obj" + std::to_string(static_cast<int>(item)), frame,
                                          std::move(condition)));
}

Condition Level7::iconOn(Item item, int frame) const {
  return iconShows(item, "obj" + std::to_string(static_cast<int>(item)), frame);
}

}  // namespace vestry::levels::level7
