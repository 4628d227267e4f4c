#pragma once

#include "levels/common/level.hpp"
#include "levels/level3/progress.hpp"

namespace vestry::levels::level3 {

/// The collector's evening study. The way out is a door with a glass case screwed over its lock:
/// the screws, the picture puzzle under the glass and the three porcelain cats stand between the
/// player and the iron key with the cat's-head bow.
class Level3 : public LevelWith<Progress> {
 public:
  explicit Level3(const Setting& setting);

 private:
  // level3.cpp
  void room();
  /// The strip's picture of the lockets, as far as they are held.
  Script locketsShown();
  /// Takes one of the lockets that is lying at `path`.
  Script& locket(Script& script, const std::string& path, int number);

  // lockets.cpp
  void lampBoard();
  void caddies();
  void snuffboxes();
  void locketPanel();

  // cabinet.cpp
  void globe();
  void snuffboxDrawer();
  void corkscrewDoor();
  void keyDrawer();

  // glass_case.cpp
  void drinksTable();
  void bottle();
  void screws();
  void glassCase();
  void portrait();
  void door();

  // cats.cpp
  void cats();
  Script catsShown();
  void heads();
  void bodies();
  void vases();

  // fireplace.cpp
  void sofa();
  void cushion();
  void sheet();
  void fire();
};

}  // namespace vestry::levels::level3
