/*
 * Keeps the held items in `entries_` and derives the picture of the strip from them. Changes to
 * items, glow, loans or page update the fields and then call `refresh`, which places icons, sets
 * glows and updates the page buttons. A press on an icon goes to `pressed_`, and selecting the
 * item is left to whoever calls `select`.
 */
#include "levels/common/strip.hpp"

#include <algorithm>

namespace vestry::levels {
namespace {

constexpr std::string_view nextButton = "next_inv";
constexpr std::string_view previousButton = "prev_inv";
constexpr std::string_view slotStem = "pos";
// Counted from 0: the third and the fourth page.
constexpr int firstFarPage = 2;
constexpr int lastFarPage = 3;

}  // namespace

Strip::Strip(Clip& level, const StripStyle& style, std::function<void(ItemId)> pressed)
    : style_(style), level_(level), clip_(level[style.name]), pressed_(std::move(pressed)) {
  level[nextButton].onPress([this] { turnPage(+1); });
  level[previousButton].onPress([this] { turnPage(-1); });
  refresh();
}

std::vector<ItemId> Strip::items() const {
  std::vector<ItemId> items;
  items.reserve(entries_.size());
  for (const Entry& entry : entries_) items.push_back(entry.item);
  return items;
}

bool Strip::holds(ItemId item) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [item](const Entry& entry) { return entry.item == item; });
}

Strip::Entry* Strip::find(ItemId item) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [item](const Entry& entry) { return entry.item == item; });
  // Points into the vector, so it is good only until an entry is added or erased.
  return found != entries_.end() ? &*found : nullptr;
}

Clip& Strip::icon(ItemId item) const { return clip_[style_.icon(item.number())]; }

void Strip::add(ItemId item) {
  if (holds(item)) return;
  entries_.push_back({item});
  // The starting look ends with the first change to the items, even if the button stays disabled.
  if (nextDimming_ == Dimming::AtStart) nextDimming_ = Dimming::Usual;
  // However slim the thing is, its whole slot takes the press.
  icon(item).setArea(clip_.numbered(slotStem, 1).localBounds());
  // An item barred before it was taken gets no handler here; `setPressable` arms it later.
  if (!unpressable_.contains(item)) arm(item);
  refresh();
}

void Strip::arm(ItemId item) {
  icon(item).onPress([this, item] { pressed_(item); });
}

void Strip::setPressable(ItemId item, bool pressable) {
  if (!pressable) {
    unpressable_.insert(item);
    icon(item).disarm();
  } else if (unpressable_.erase(item) > 0 && holds(item)) {
    // Reached only if the item was barred until now, so repeated calls add no second handler; an
    // item not held is left for `add` to arm.
    arm(item);
  }
}

void Strip::consume(ItemId item) {
  if (std::erase_if(entries_, [item](const Entry& entry) { return entry.item == item; }) == 0) {
    return;
  }
  if (nextDimming_ == Dimming::AtStart) nextDimming_ = Dimming::Usual;
  if (selected_ == item) selected_.reset();
  if (glowing_ == item) glowing_.reset();
  // `refresh` visits only held items, so it would leave this icon on screen.
  icon(item).hide();
  refresh();
}

void Strip::select(ItemId item) {
  selected_ = glowing_ = item;
  refresh();
}

void Strip::deselect() {
  forgetSelection();
  clearGlow();
}

void Strip::clearGlow() {
  glowing_.reset();
  refresh();
}

void Strip::setInspected(std::optional<ItemId> item) {
  inspected_ = item;
  refresh();
}

void Strip::lend(ItemId item, Clip& user) {
  Entry* entry = find(item);
  if (entry == nullptr || user.removed()) return;
  entry->lentTo = &user;
  user.onRemoved([this, &user] { takeBack(user); });
  refresh();
}

void Strip::takeBack(const Clip& user) {
  for (Entry& entry : entries_) {
    if (entry.lentTo == &user) entry.lentTo = nullptr;
  }
  refresh();
}

void Strip::letGo(ItemId item) {
  if (Entry* entry = find(item)) entry->loose = true;
}

void Strip::turnPage(int by) {
  page_ += by;
  // Only paging forward counts: from page 1 to 2 is far, but back from 3 to 2 is not.
  const bool far = by > 0 && page_ >= firstFarPage && page_ <= lastFarPage;
  nextDimming_ = far ? Dimming::OnFarPage : Dimming::Usual;
  previousDimming_ = Dimming::Usual;
  refresh();
}

void Strip::refresh() {
  // Clears all slots first, since the glowing item may have left its slot.
  for (int slot = 1; slot <= slotsPerPage; ++slot) clip_.numbered(slotStem, slot).setGlow({});

  // Counts items relative to this page. On page 1 it starts at -5, so the sixth item gets place 1
  // and the first gets -4, off the page.
  int place = -page_ * slotsPerPage;
  for (const Entry& entry : entries_) {
    const bool onPage = ++place >= 1 && place <= slotsPerPage;
    const bool glows = entry.item == glowing_;
    Clip& shown = icon(entry.item);
    shown.setGlow(glows ? std::optional{style_.itemGlow} : std::nullopt);
    // Already counted above, so a loose item still takes up a place, and those after it do not
    // move up.
    if (entry.loose) continue;

    shown.setVisible(onPage && entry.item != inspected_ && entry.lentTo == nullptr);
    if (!onPage) continue;
    Clip& slot = clip_.numbered(slotStem, place);
    shown.moveTo(slot.position());
    if (glows) slot.setGlow(style_.slotGlow);
  }

  // `place` is now the number of items from this page on: with 7 items it is 7 on page 0, so there
  // is a next page, and 2 on page 1.
  enable(level_[nextButton], level_[style_.nextCover], place > slotsPerPage, nextDimming_);
  enable(level_[previousButton], level_[style_.previousCover], page_ > 0, previousDimming_);
}

void Strip::enable(Clip& button, Clip& cover, bool enabled, Dimming& dimming) const {
  cover.setVisible(!enabled);
  if (enabled) {
    // Once usable, the button dims as usual when it next goes out of use.
    dimming = Dimming::Usual;
    button.setAlpha(1);
    return;
  }
  const PageButtonDimming& alphas = style_.dimming;
  switch (dimming) {
    case Dimming::AtStart:
      button.setAlpha(alphas.atStart);
      break;
    case Dimming::Usual:
      button.setAlpha(alphas.usual);
      break;
    case Dimming::OnFarPage:
      button.setAlpha(alphas.onFarPage);
      break;
  }
}

}  // namespace vestry::levels
