#pragma once

#include "levels/common/level.hpp"
#include "levels/level1/progress.hpp"

namespace vestry::levels::level1 {

/// The sitting room. Three keys open the drawer with the door's key: one from the fire, one from
/// the fish tank, one from inside the sofa.
class Level1 : public LevelWith<Progress> {
 public:
  explicit Level1(const Setting& setting);

 private:
  // level1.cpp
  void room();
  void exitDrawer();
  void countTooltip(Item item, const Counter& count, const std::string& noun);

  // round_key.cpp
  void candles();
  void pottedTree();
  void tissues();
  void fireplace();
  Script spendTissue();

  // pocket_knife.cpp
  void ashtray();
  void casket();
  void pocketKnife();

  // square_key.cpp
  void radio();
  void photo();
  void speaker();
  void fishTank();

  // triangle_key.cpp
  void sofa();
  void puzzleBox();
};

}  // namespace vestry::levels::level1
