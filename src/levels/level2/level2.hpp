#pragma once

#include "levels/common/level.hpp"
#include "levels/level2/progress.hpp"

namespace vestry::levels::level2 {

/// The rose parlour. The key to the shutter is in a locket inside a porcelain rosebud, behind the
/// second dresser door, whose lock is stitched into a cloth.
class Level2 : public LevelWith<Progress> {
 public:
  explicit Level2(const Setting& setting);

 private:
  // level2.cpp
  void room();
  void usedUp();
  Script showReels();

  // first_reel.cpp
  void painting();
  void roses();
  void vase();

  // the_cat.cpp
  void consoleTable();
  void basket();
  void cat();
  void television();

  // tiled_box.cpp
  void dresser();
  void boxBoard();
  void tiledBox();
  void purse();
  void casket();

  // drawer.cpp
  void lamp();
  void drawer();

  // book_cabinet.cpp
  void parcel();
  void bookCabinet();
  Script showShelf();
  void blueBook();
  void fruitBowl();
  void bowls();

  // way_out.cpp
  void hoop();
  void secondDoor();
  void rosebud();
  void locket();
  void shutterLock();
  void shutter();
};

}  // namespace vestry::levels::level2
