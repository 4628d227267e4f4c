#pragma once

#include "levels/common/level.hpp"
#include "levels/level9/progress.hpp"

namespace vestry::levels::level9 {

/// The country lodge. The door's key hangs in a niche behind the carved deer, whose rope only the
/// hook from the hearth can reach; the hearth needs a match from the stoneware bottle, the bottle
/// the corkscrew behind the clock's pendulum, and the clock the time shown in a ball from the
/// gramophone, which wants the crank that the carved horses guard.
class Level9 : public LevelWith<Progress> {
 public:
  explicit Level9(const Setting& setting);

 private:
  Flag& spent(Item item) { return p.spent[static_cast<int>(item)]; }

  // level9.cpp
  void room();
  void door();

  // chests.cpp
  void firstCupboard();
  void travellingCase();
  void chest(int panel, Item item, Item content, Flag& pried);

  // dial_drawer.cpp
  void secondCupboard();
  void creel();
  void pouch();
  void parchment();
  void dialDrawer();
  void drawerDial(int number);
  Script drawerDialsShown();

  // horses.cpp
  void pictureFrame();
  void horses();

  // clock.cpp
  void gramophone();
  void hollowBall();
  void wallClock();
  void tin();

  // deer.cpp
  void bottle();
  void matchbox();
  void hearth();
  void deer();
};

}  // namespace vestry::levels::level9
