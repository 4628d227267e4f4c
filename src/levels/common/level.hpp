#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/common/blockers.hpp"
#include "levels/common/panels.hpp"
#include "levels/common/shell.hpp"
#include "levels/common/strip.hpp"
#include "levels/common/timeline.hpp"
#include "levels/common/use_rule.hpp"
#include "levels/common/view.hpp"
#include "nature/random_number.hpp"

namespace vestry::levels {

/// What a level is started with.
struct Setting {
  int number;
  Clip& clip;
  Shell& shell;
  nature::RandomNumber& random;
};

/// The mechanics of a room escape. A level derives from `LevelWith`, and its constructor describes
/// the room with the protected members; it has no other work to do.
class Level {
 public:
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  // ---- State

  int number() const { return setting_.number; }
  Clip& clip() const { return setting_.clip; }
  std::string_view view() const { return clip().label(); }
  const Flags& flags() const { return flags_; }
  std::vector<int> held() const;
  int page() const { return strip_.page(); }
  std::optional<int> selected() const;
  bool escaping() const { return escaping_; }

  // ---- For scripts and puzzles

  const Family& family() const { return family_; }
  Shell& shell() const { return setting_.shell; }
  nature::RandomNumber& random() const { return setting_.random; }
  Strip& strip() { return strip_; }
  const Strip& strip() const { return strip_; }
  Panels& panels() { return panels_; }
  const Panels& panels() const { return panels_; }
  Blockers& blockers() { return blockers_; }
  /// Whether that item has been picked up; it stays set when the item is gone.
  Flag& taken(ItemId item) { return taken_[item.number()]; }

  void open(std::string_view view) { clip().goTo(view); }
  void showBackButton(bool shown);
  void pickUp(ItemId item);
  void useSelectedOn(const Clip& target);
  void consumeFinished(std::optional<ItemId> only = {});
  void escape();

 protected:
  Level(const Setting& setting, int itemCount);
  ~Level() = default;

  // ---- Describing the room

  View& mainView() { return view(std::string(family_.mainView)); }
  View& view(const std::string& label);
  /// The views that `hit1`, `hit2`, ... of the main view open. "" leads nowhere.
  void hitAreas(std::initializer_list<std::string_view> views);
  /// The scene clip at that path from the level.
  Timeline& timeline(const std::string& path);
  Panel& panel(int number, ItemId item) { return panels_.add(number, item); }
  /// Every rule is tested at every use, in the order they were written.
  UseRule& use(ItemId item) { return useRules_.emplace_back(item); }
  /// A consumption rule: the item goes, once, when the rule is tested and its job is `done`. The
  /// item's own panel tests it on closing, and so does a script's `consumesFinished`.
  void finishedWith(ItemId item, Condition done, Flag& consumed);
  Script& whenSelected(ItemId item) { return selectionScripts_[item]; }
  Script& afterBack() { return afterBack_; }
  Condition inView(std::string label) const;
  Condition iconShows(ItemId item, const std::string& path, int frame) const;

  void listFlags(const Flags& progress) { flags_.include(progress); }

 private:
  struct Consumption {
    ItemId item;
    Condition done;
    Flag* consumed;
  };

  void start();
  void enterView();
  void select(ItemId item);

  Setting setting_;
  Family family_;
  Flags flags_;
  FlagRow taken_;
  Blockers blockers_;
  Strip strip_;
  Panels panels_{*this};
  std::map<std::string, View, std::less<>> views_;
  std::deque<Timeline> timelines_;
  std::deque<UseRule> useRules_;
  std::vector<Consumption> consumptions_;
  std::map<ItemId, Script> selectionScripts_;
  Script afterBack_;
  bool escaping_ = false;
};

template <class Progress>
class LevelWith : public Level {
 protected:
  LevelWith(const Setting& setting, int itemCount) : Level(setting, itemCount) { listFlags(p); }

  Progress p;  // Short, because nearly every line of a level names it.
};

}  // namespace vestry::levels
