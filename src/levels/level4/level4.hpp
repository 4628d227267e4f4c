#pragma once

#include <vector>

#include "levels/common/level.hpp"
#include "levels/level4/progress.hpp"

namespace vestry::levels::level4 {

/// The traveller's seaside room. The ship's door takes a handwheel, to draw its bar, and a key
/// with an anchor bow, both locked in the tall locker; the padlock's key is in the travel bag.
class Level4 : public LevelWith<Progress> {
 public:
  explicit Level4(const Setting& setting);

 private:
  // level4.cpp
  void room();
  void door();
  /// Items 1 to 5 show their state on the clip inside their strip item.
  static Script iconShows(Item item, int frame, Condition condition = {});

  // sea_chart.cpp
  void memoryTiles();
  void gull();
  void seaChart();
  void chartBox();

  // lighthouse.cpp
  void lighthouse();
  void locker();
  void fishTank();
  void clam();
  void drawer();

  // twine.cpp
  void twine();
  void vase();
  void sofa();
  void postcard();

  // travel_bag.cpp
  void travelBag();
  void padlock();

  /// The order of the chart box's four symbols, drawn anew for each attempt.
  std::vector<int> code_;
};

}  // namespace vestry::levels::level4
