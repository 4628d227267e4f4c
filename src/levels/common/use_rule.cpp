/*
 * Narrows where and when using an item counts; `matches` demands every part that was set, and an
 * unset part accepts anything.
 */
#include "levels/common/use_rule.hpp"

#include "levels/common/level.hpp"

namespace vestry::levels {

UseRule& UseRule::on(std::string target) {
  target_ = std::move(target);
  return *this;
}

UseRule& UseRule::in(std::string view) {
  view_ = std::move(view);
  return *this;
}

UseRule& UseRule::inPanelOf(ItemId item) {
  panel_ = item;
  return *this;
}

UseRule& UseRule::given(Condition condition) {
  condition_ = both(std::move(condition_), std::move(condition));
  return *this;
}

UseRule& UseRule::once(Flag& done) {
  // Appended at once, so `once` must come before other steps for the flag to be set first.
  sets(done);
  return given(notYet(done));
}

bool UseRule::matches(const Level& level, ItemId item, const Clip& target) const {
  // An open panel rules out `view_`, even if the view behind it has that name.
  const std::optional<ItemId> inspected = level.panels().inspected();
  return item == item_ && (target_.empty() || target.name() == target_) &&
         (view_.empty() || (level.view() == view_ && !inspected)) &&
         (!panel_ || inspected == panel_) && condition_.holds();
}

}  // namespace vestry::levels
