#pragma once

#include <optional>
#include <string>

#include "levels/common/script.hpp"

namespace vestry::levels {

/// What happens when an item is used in the right place. First say where and when, then what; the
/// script's paths start at the level.
class UseRule : public Script {
 public:
  explicit UseRule(ItemId item) : item_(item) {}

  /// On the use target with that instance name.
  UseRule& on(std::string target);
  /// On any use target of that view.
  UseRule& in(std::string view);
  /// On any use target in the panel of that item.
  UseRule& inPanelOf(ItemId item);
  UseRule& given(Condition condition);
  /// Only while `done` is clear; it is then set before anything else.
  UseRule& once(Flag& done);

  bool matches(const Level& level, ItemId item, const Clip& target) const;

 private:
  ItemId item_;
  std::string target_;
  std::string view_;
  std::optional<ItemId> panel_;
  Condition condition_;
};

}  // namespace vestry::levels
