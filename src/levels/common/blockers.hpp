#pragma once

#include <set>

#include "levels/common/family.hpp"

namespace vestry::levels {

/// The covers that hold presses off. Each is up exactly while something needs it.
class Blockers {
 public:
  Blockers(Clip& level, const Family& family);

  void setPanelOpen(bool open);
  /// Blocks until `release`, or until `animation` leaves the stage.
  void hold(Clip& animation);
  void release(const Clip& animation);

 private:
  void refresh();

  Clip& panelBlocker_;
  Clip& animationBlocker_;
  bool panelOpen_ = false;
  std::set<const Clip*> animations_;
};

}  // namespace vestry::levels
