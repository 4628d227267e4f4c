/*
 * Derives both covers afresh from the panel's state and the set of held animations after each
 * change.
 */
#include "levels/common/blockers.hpp"

namespace vestry::levels {

Blockers::Blockers(Clip& level, const Family& family)
    : panelBlocker_(level[family.panelBlocker]), animationBlocker_(level[family.animationBlocker]) {
  refresh();
}

void Blockers::setPanelOpen(bool open) {
  panelOpen_ = open;
  refresh();
}

void Blockers::hold(Clip& animation) {
  // Holding twice counts once, so a single release ends it.
  if (animation.removed() || !animations_.insert(&animation).second) return;
  animation.onRemoved([this, &animation] { release(animation); });
  refresh();
}

void Blockers::release(const Clip& animation) {
  // Does nothing if the animation was already released, as when it later leaves the stage.
  animations_.erase(&animation);
  refresh();
}

void Blockers::refresh() {
  // In this order, because some families have one cover for both.
  animationBlocker_.hide();
  panelBlocker_.setVisible(panelOpen_);
  if (!animations_.empty()) animationBlocker_.show();
}

}  // namespace vestry::levels
