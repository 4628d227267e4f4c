#pragma once

#include <string>

#include "levels/common/camera.hpp"
#include "levels/common/level.hpp"
#include "levels/level7/progress.hpp"

namespace vestry::levels::level7 {

/// The teak flat. The way out is behind a roller shutter, whose crank and door key are screwed
/// into a case; the screwdriver lies in the bar box, and every lock on the way to it opens on a
/// clue that some other thing in the two rooms carries.
class Level7 : public LevelWith<Progress> {
 public:
  explicit Level7(const Setting& setting);

 private:
  // level7.cpp
  void rooms();
  void door();
  /// Plays the clip at `path` on from the frame after the one it rests on.
  Script playsOnFrom(const std::string& path, int rest);
  /// Sets the frame of an item's icon `objN`.
  static Script setsIcon(Item item, int frame, Condition condition = {});
  Condition iconOn(Item item, int frame) const;

  // living_room.cpp
  void recordSleeve();
  void radiogram();
  void television();

  // wall_unit.cpp
  void leftDoor();
  void leftDrawer();
  void rightDoor();
  void rightDrawer();

  // boxes.cpp
  void barBox();
  void sewingBox();
  void trunk();
  void capsuleMachine();

  // things.cpp
  void slideViewer();
  void parcel();
  void screwedCase();
  void pocketRadio();
  void clue(int panel, Item item);

  Camera livingRoom_;
  Camera diningRoom_;
};

}  // namespace vestry::levels::level7
