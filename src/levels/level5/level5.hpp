#pragma once

#include <string>

#include "levels/common/level.hpp"
#include "levels/level5/progress.hpp"

namespace vestry::levels::level5 {

/// The rainy study. The cupboard's upper door keeps the door key behind three dials, whose code
/// only the city map shows once the brush has inked it three times; the brush itself is in the
/// casket on the side table.
class Level5 : public LevelWith<Progress> {
 public:
  explicit Level5(const Setting& setting);

 private:
  // level5.cpp
  void room();
  void door();
  /// Sets a frame of the clip at `path` inside an item's strip item.
  static Script setsIcon(Item item, const std::string& path, int frame, Condition condition = {});
  static Script setsIcon(Item item, int frame, Condition condition = {});

  // cabinet.cpp
  void cabinet();
  void numberBoard();
  void pencilTin();

  // cupboard.cpp
  void lowerHatch();
  void travelCase();
  void upperDoor();

  // fireplace.cpp
  void logBox();
  void fig();
  void shutter();
  /// The window as far as its shutter has been wound up, in the room and in its close-up.
  Script shutterAsWound();
  void clock();
  void fire();

  // casket.cpp
  void casket();

  // ink.cpp
  void dolls();
  void inkstand();
  void cityMap();
};

}  // namespace vestry::levels::level5
