/*
 * Builds the level in its constructor, which runs the set-up methods grouped by source file; the
 * scripts they register run later, as the player acts.
 */
#include "levels/level10/level10.hpp"

namespace vestry::levels::level10 {

Level& create(const Setting& setting) { return setting.clip.attach<Level10>(setting); }

Level10::Level10(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  penCase();
  shoeBox();
  shoes();
  tilt();
  glassBall();

  firstDrawer();
  book();
  maze();
  mazeDrawer();
  photoFrame();
  pipe();

  candles();
  colourLock();
  ballCupboard();
  artistsTin();

  paper();
  numberLock();
  bottleCupboard();
  bottle();
  secondDrawer();

  exitPlate();
  door();
}

void Level10::room() {
  hitAreas({"s1", "s3", "s5", "s43", "s10", "s11", "s16", "s19", "s21", "s23"});
  view("s1")
      .pickUp("object1", Item::PenCase)
      .pickUp("object2", Item::CopperPipe)
      .pickUp("object3", Item::FoldedPaper);
  // The objects are picked up in "s1" alone; the main view shows them too, so it has to hide each
  // one that is taken.
  mainView()
      .hides("object1", taken(Item::PenCase))
      .hides("object2", taken(Item::CopperPipe))
      .hides("object3", taken(Item::FoldedPaper));
}

}  // namespace vestry::levels::level10
