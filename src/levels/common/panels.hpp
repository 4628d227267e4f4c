#pragma once

#include <deque>
#include <optional>

#include "levels/common/script.hpp"

namespace vestry::levels {

/// The close-up of an inspectable item. Its scripts' paths start at the panel.
struct Panel {
  int number = 0;
  ItemId item;
  PanelStyle style;  ///< The family's, for the odd panel to depart from.
  bool coversOptions = true;
  /// Whether its item's consumption rules are tested once it is shut, or only elsewhere.
  bool consumesOnClosing = true;
  Condition opensOnlyWhen{};
  Script opening{};
  Script closing{};  ///< At the close button.
  Script closed{};   ///< Once it counts as shut, before its item's consumption rules.
};

/// Opens and closes a level's panels, one at a time.
class Panels {
 public:
  explicit Panels(Level& level) : level_(level) {}

  Panel& add(int number, ItemId item);
  /// The item whose panel is open, from the start of its opening until it counts as shut.
  std::optional<ItemId> inspected() const;
  /// Whether that item's panel stands still and open.
  bool fullyOpen(ItemId item) const;
  /// Of the open panel, until it has been pressed.
  Clip* closeButton() const;

  /// Does nothing while a panel is open, or for an item that has none to open now.
  void open(ItemId item);
  /// Shuts the open panel at once, for content that leads away to a view.
  void dismiss();
  /// Hides the open panel where it stands, for content that leads to a view of its own. It still
  /// counts as open, so that no other opens, until `bringBack`; if `away` leaves the stage first,
  /// the panel is shut.
  void setAside(Clip& away);
  /// Shows the panel that was set aside again, fully open, at `at`. Does nothing if none was.
  void bringBack(Point at);
  /// Frees the options button if a panel set aside left it covered.
  void enteredMainView();

 private:
  Clip& clipOf(const Panel& panel) const;
  void close(const Panel& panel);
  void shut(const Panel& panel);
  void fadeShade(double alpha, Duration duration);

  Level& level_;
  std::deque<Panel> panels_;
  const Panel* open_ = nullptr;
  bool closing_ = false;
  bool aside_ = false;
  bool optionsHeld_ = false;
};

}  // namespace vestry::levels
