#pragma once

#include <string>

#include "levels/common/camera.hpp"
#include "levels/common/level.hpp"
#include "levels/level6/progress.hpp"

namespace vestry::levels::level6 {

/// The party parlour, dark but for the moon. The keypad behind the hatch opens the door; its code
/// is inside the hatch's lid, which wants the square key from the gift box, whose ribbon wants the
/// scissors from the sewing case, which is behind the pennant lock of the second cabinet. That
/// lock's word is on the garland, freed by seven gems on a dial; the last gem is behind the candle
/// lock, whose digits the candle stand's switches show once they are pressed in order; the stand
/// wants the eight lamps, half of them behind the balloon lock, which reads the shadow theatre.
class Level6 : public LevelWith<Progress> {
 public:
  explicit Level6(const Setting& setting);

 private:
  // level6.cpp
  void room();
  Script roomAsLit();
  void lightSwitch();
  /// Zooms out, with input blocked, and then lights the room or opens the door, as far as due.
  Script pullsBack();

  // shadow_theatre.cpp
  void cabinetDoor();
  void carton();
  void flowerPot();
  void shadowTheatre();
  void balloonLock();

  // candle_stand.cpp
  void wallBox();
  void screwPlate();
  /// The pick-up of one of the eight lamps, `thing18` to `thing25`.
  Script lamp(int piece);
  void candleStand();
  Script switchPuzzle();
  void candleLock();

  // garland.cpp
  void gemDial();
  void garland();
  void pennantLock();
  void sewingCase();
  void giftBox();

  // way_out.cpp
  void hatch();
  Script keypad();
  void door();
  static constexpr int doorOpening = 3;

  Camera camera_;
};

}  // namespace vestry::levels::level6
