#include "levels/level12/level12.hpp"

namespace vestry::levels::level12 {

Level& create(const Setting& setting) { return setting.clip.attach<Level12>(setting); }

Level12::Level12(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  papers();
  shapeLock();
  leftCompartment();

  bulbBox();
  lampstand();
  bulbLock();
  rightCompartment();

  picture();
  drawingPaper();
  tileBoard();
  foldedPaper();

  diary();
  numberLock();
  bag();
  medicineTin();
  knifeRoll();

  door();
  wayOut();
}

/// The pens and the papers lie on the cupboard, the diary on the paint table, and the cupboard's
/// top shows in the room and in the close-ups of its lower part.
void Level12::room() {
  hitAreas({"s1", "s3", "s6", "s7", "s8", "s10", "s13", "s19", "s22"});
  view("s1")
      .pickUp("object1", Item::VioletPen)
      .pickUp("object2", Item::YellowPen)
      .pickUp("object3", Item::RedPen)
      .pickUp("object4", Item::Papers);
  view("s3").sets(p.paintTableSeen).pickUp("object5", Item::Diary);

  for (View* shown : {&mainView(), &view("s6"), &view("s7"), &view("s8")}) {
    shown->hides("object1", taken(Item::VioletPen))
        .hides("object2", taken(Item::YellowPen))
        .hides("object3", taken(Item::RedPen))
        .hides("object4", taken(Item::Papers));
  }
  mainView().hides("object5", taken(Item::Diary));
}

}  // namespace vestry::levels::level12
