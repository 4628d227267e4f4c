#pragma once

#include <compare>
#include <type_traits>

namespace vestry::levels {

/// An item's number, made from the `enum class Item` of whichever level is running.
class ItemId {
 public:
  ItemId() = default;
  template <class Item>
  requires std::is_enum_v<Item>
  constexpr ItemId(Item item) : number_(static_cast<int>(item)) {}

  constexpr int number() const { return number_; }
  friend auto operator<=>(ItemId, ItemId) = default;

 private:
  int number_ = 0;
};

}  // namespace vestry::levels
