#pragma once

#include "levels/common/level.hpp"
#include "levels/level11/progress.hpp"

namespace vestry::levels::level11 {

/// The garden room. The garden door's shutter opens to a brass key from the photo frame, whose
/// dials are printed on the back of a T-shirt that a travel iron smooths on the ironing table. The
/// iron is in a bag whose dials are on the water bottle's label, under a raffia sleeve that a knife
/// slits; the knife is tied up in its box with twine, which scissors from the CD player's tray cut.
/// The CD player wakes only to the remote control, which needs the alarm clock's two batteries;
/// the clock is in a carton in the drawer behind a maze, whose route is engraved on a glass.
class Level11 : public LevelWith<Progress> {
 public:
  explicit Level11(const Setting& setting);

 private:
  // level11.cpp
  void room();

  // glass.cpp
  void giftBox();
  void glass();
  void maze();
  void drawer();
  void carton();
  void alarmClock();

  // remote.cpp
  void remote();
  void cdPlayer();

  // knife_box.cpp
  void knifeBox();
  void sheath();
  void waterBottle();
  void bottleLock();
  void bag();

  // ironing_table.cpp
  void ironingTable();
  void tShirt();
  void frameLock();
  void photoFrame();

  // way_out.cpp
  void shutter();
  void tileBoard();
  void door();
};

}  // namespace vestry::levels::level11
