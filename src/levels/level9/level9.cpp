/*
 * Attaches the level to its clip and wires it in the constructor: the step methods register
 * scripts on views, panels and timelines, and what one step has done reaches the others through
 * the flags in `p`.
 */
#include "levels/level9/level9.hpp"

namespace vestry::levels::level9 {

Level& create(const Setting& setting) { return setting.clip.attach<Level9>(setting); }

Level9::Level9(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  firstCupboard();
  travellingCase();
  chest(1, Item::RoundChest, Item::Parchment, p.roundChestPried);
  chest(2, Item::FlatChest, Item::PictureFrame, p.flatChestPried);

  secondCupboard();
  creel();
  pouch();
  parchment();
  dialDrawer();

  pictureFrame();
  horses();

  gramophone();
  hollowBall();
  wallClock();
  tin();

  bottle();
  matchbox();
  hearth();
  deer();

  door();
}

void Level9::room() {
  hitAreas({"z1", "z2", "z3", "z9", "z10", "z12", "z14", "z15", "z16", "z18"});
  // The room repeats from the flags what the close views change, such as a solved dial.
  mainView()
      .also(drawerDialsShown())
      .shows("puzdraw1", 2, p.dialSolved)
      .shows("horse4", 2, p.horsePlaced)
      .shows("horse2", 2, p.horsesSolved)
      .shows("horse3", 2, p.horsesSolved)
      .hides("hit9", p.deerSwungAside);
}

void Level9::door() {
  use(Item::DoorKey).on("hhit11").once(p.doorUnlocked).shows("door", 2).consumesFinished().advert();
  finishedWith(Item::DoorKey, p.doorUnlocked, spent(Item::DoorKey));
  view("z18").useTarget("hhit11", p.doorUnlocked);

  // Frames 2 to 4 step on after 200 ms each, so the escape on frame 5 comes 600 ms after the key
  // turns.
  Timeline& t = timeline("door");
  t.frame(1).skipTo(5, p.doorUnlocked);
  t.frame(2).hidesBack().step(200ms);
  t.frames(3, 4).step(200ms);
  t.frame(5).blocks().escapes();
}

}  // namespace vestry::levels::level9
