#pragma once

#include <optional>
#include <set>
#include <vector>

#include "levels/common/family.hpp"
#include "levels/common/item_id.hpp"

namespace vestry::levels {

/// The items that the player holds, in order, and the one that is selected. Icons, slots, glows
/// and the paging buttons all follow from that.
class Strip {
 public:
  static constexpr int slotsPerPage = 5;

  /// `pressed` hears of every press on an icon.
  Strip(Clip& level, const StripStyle& style, std::function<void(ItemId)> pressed);

  std::vector<ItemId> items() const;
  bool holds(ItemId item) const;
  int page() const { return page_; }
  Clip& icon(ItemId item) const;

  /// Does nothing for an item that is held already.
  void add(ItemId item);
  /// Does nothing for an item that is not held.
  void consume(ItemId item);
  /// While not pressable, the item's icon takes no press, also if it is taken only meanwhile.
  void setPressable(ItemId item, bool pressable);

  std::optional<ItemId> selected() const { return selected_; }
  void select(ItemId item);
  void deselect();
  /// The two halves of `deselect`, which the panels of some families use apart.
  void forgetSelection() { selected_.reset(); }
  void clearGlow();

  /// An item whose panel is open keeps its slot, without its icon.
  void setInspected(std::optional<ItemId> item);
  /// So does a tool while it works: until `takeBack`, or until `user` leaves the stage.
  void lend(ItemId item, Clip& user);
  void takeBack(const Clip& user);
  /// Leaves the icon wherever the caller moves it from now on.
  void letGo(ItemId item);

 private:
  struct Entry {
    ItemId item;
    const Clip* lentTo = nullptr;
    bool loose = false;
  };

  /// Which of the style's dimmings a page button takes while disabled.
  enum class Dimming { AtStart, Usual, OnFarPage };

  Entry* find(ItemId item);
  void arm(ItemId item);
  void turnPage(int by);
  void refresh();
  void enable(Clip& button, Clip& cover, bool enabled, Dimming& dimming) const;

  StripStyle style_;
  Clip& level_;
  Clip& clip_;
  std::function<void(ItemId)> pressed_;
  std::vector<Entry> entries_;
  int page_ = 0;
  Dimming nextDimming_ = Dimming::AtStart;
  Dimming previousDimming_ = Dimming::AtStart;
  std::optional<ItemId> selected_;
  std::optional<ItemId> glowing_;
  std::optional<ItemId> inspected_;
  std::set<ItemId> unpressable_;
};

}  // namespace vestry::levels
