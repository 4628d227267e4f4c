#include "levels/level11/level11.hpp"

namespace vestry::levels::level11 {

Level& create(const Setting& setting) { return setting.clip.attach<Level11>(setting); }

Level11::Level11(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  giftBox();
  glass();
  maze();
  drawer();
  carton();
  alarmClock();

  remote();
  cdPlayer();

  knifeBox();
  sheath();
  waterBottle();
  bottleLock();
  bag();

  ironingTable();
  tShirt();
  frameLock();
  photoFrame();

  shutter();
  tileBoard();
  door();
}

/// The room, left to right: the side table with the gift box, the wicker sideboard (drawers,
/// remote control, knife box, CD player), the photo frame, the ironing table, the chair with the
/// bag and the water bottle on its stool, and the garden door.
void Level11::room() {
  hitAreas({"s1", "s4", "s7", "s9", "s11", "s13", "s16", "s17", "s19", "s21"});
  view("s1").pickUp("object1", Item::GiftBox);
  view("s7").pickUp("object2", Item::EmptyRemote);
  view("s13").pickUp("object3", Item::WaterBottle);

  // Where they stand beside another close-up's object, they are only pictures.
  mainView()
      .hides("object1", taken(Item::GiftBox))
      .hides("object2", taken(Item::EmptyRemote))
      .hides("object3", taken(Item::WaterBottle));
  view("s4").hides("object2", taken(Item::EmptyRemote));
  view("s9").hides("object2", taken(Item::EmptyRemote));
  view("s16").hides("object3", taken(Item::WaterBottle));
}

}  // namespace vestry::levels::level11
