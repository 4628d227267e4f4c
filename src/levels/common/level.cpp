/*
 * Runs a room from the rules that a level's constructor writes down. Entering a view sets up the
 * back button and runs the view's script; a press in the strip selects an item, may open its panel
 * and runs the item's script. Use rules then act on what the selected item is used on, and
 * consumption rules remove items whose job is done. Views and timelines sit in containers that
 * keep their addresses fixed, because handlers hold references to them.
 */
#include "levels/common/level.hpp"

namespace vestry::levels {

Level::Level(const Setting& setting, int itemCount)
    : setting_(setting),
      family_(familyOf(setting.number)),
      taken_(&flags_, family_.takenFlag, 1, itemCount),
      blockers_(setting.clip, family_),
      strip_(setting.clip, family_.strip, [this](ItemId item) { select(item); }) {
  mainView().withoutBack();
  open(family_.mainView);
  clip().onEnter([this](Clip&) { enterView(); });
  // Takes no presses until `start`, which waits for the family's delay.
  clip().setTouchable(false);
  clip().after(family_.startDelay, [this] { start(); });
}

void Level::start() {
  shell().coverOptions(false);
  shell().startClock();
  clip().setTouchable(true);
}

std::vector<int> Level::held() const {
  std::vector<int> numbers;
  for (const ItemId item : strip_.items()) numbers.push_back(item.number());
  return numbers;
}

std::optional<int> Level::selected() const {
  const auto item = strip_.selected();
  return item ? std::optional{item->number()} : std::nullopt;
}

// ---- Views

View& Level::view(const std::string& label) {
  // The first request creates the view, with the main view as its parent; later ones return the
  // same record.
  return views_.try_emplace(label, std::string(family_.mainView)).first->second;
}

void Level::hitAreas(std::initializer_list<std::string_view> views) {
  constexpr Numbered hitArea{"hit"};
  int number = 0;
  // An empty label still uses up a number: {"a", "", "b"} makes `hit1` open a and `hit3` open b,
  // while `hit2` gets an empty script.
  for (const std::string_view label : views) {
    const Script opening = label.empty() ? then() : then().opens(std::string(label));
    mainView().on(Gesture::Press, hitArea(++number), opening);
  }
}

void Level::enterView() {
  const View& entered = view(std::string(view()));
  if (view() == family_.mainView) panels_.enteredMainView();
  if (Clip* back = clip().find(family_.backButton)) {
    back->setVisible(!entered.parent().empty());
    back->onPress([this, &entered] {
      open(entered.parent());
      afterBack_.run({*this, clip()});
    });
  }
  entered.run({*this, clip()});
}

void Level::showBackButton(bool shown) {
  if (Clip* back = clip().find(family_.backButton)) {
    back->setVisible(shown && !view(std::string(view())).parent().empty());
  }
}

Timeline& Level::timeline(const std::string& path) {
  clip().whenMade(path, [this, path](Clip& made) {
    for (const Timeline& each : timelines_) {
      // The first timeline written for this path that applies in the current view wins, so their
      // order matters.
      if (each.path() != path || !each.appliesIn(view())) continue;
      made.onEnter([this, &each](Clip& entered) { each.enter(*this, entered); });
      return;
    }
  });
  return timelines_.emplace_back(path);
}

Condition Level::inView(std::string label) const {
  return [this, label = std::move(label)] { return view() == label; };
}

// ---- Items

Condition Level::iconShows(ItemId item, const std::string& path, int frame) const {
  return [this, item, path, frame] { return strip_.icon(item)[path].frame() == frame; };
}

void Level::pickUp(ItemId item) {
  if (taken(item)) return;
  taken(item).set();
  // Tested before the new item joins the strip but with its flag already set, so a rule can depend
  // on this pick-up.
  if (family_.consumesAtPickUp) consumeFinished();
  strip_.add(item);
}

void Level::select(ItemId item) {
  strip_.select(item);
  panels_.open(item);
  whenSelected(item).run({*this, clip(), item});
}

void Level::useSelectedOn(const Clip& target) {
  const std::optional<ItemId> item = strip_.selected();
  if (!item) return;
  for (const UseRule& rule : useRules_) {
    // Rules run as they match, so an earlier one's effects can decide whether a later one matches.
    // The item was read beforehand and stays the same throughout.
    if (rule.matches(*this, *item, target)) rule.run({*this, clip(), *item});
  }
  strip_.deselect();
}

void Level::finishedWith(ItemId item, Condition done, Flag& consumed) {
  consumptions_.push_back({item, std::move(done), &consumed});
}

void Level::consumeFinished(std::optional<ItemId> only) {
  for (const Consumption& rule : consumptions_) {
    if ((only && rule.item != only) || *rule.consumed || !rule.done.holds()) continue;
    rule.consumed->set();
    strip_.consume(rule.item);
  }
}

// ---- The end

void Level::escape() {
  if (std::exchange(escaping_, true)) return;
  clip().setTouchable(false);
  showBackButton(false);

  // With waits of 1s and 500ms, the score is recorded after 1s and the completion page shown at
  // 1.5s.
  const auto score = [this] {
    shell().recordEscape();
    clip().after(family_.escape.beforeCompletion, [this] { shell().showCompletion(); });
  };
  if (family_.escape.beforeScore == Duration::zero()) {
    score();
  } else {
    clip().after(family_.escape.beforeScore, score);
  }
}

}  // namespace vestry::levels
