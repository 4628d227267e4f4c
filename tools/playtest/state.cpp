/*
 * Takes a snapshot of the running game as ordered JSON. `stateOf` first lays down the full set of
 * top-level keys with null or empty values, then `addLevel` overwrites the level's share if there
 * is a level, and `listShown` walks the clip tree from the root. Since ordered JSON keeps a key
 * where it was first inserted, the order stays the same with or without a level.
 */
#include "playtest/state.hpp"

#include <cmath>

#include "levels/common/level.hpp"

namespace vestry::playtest {
namespace {

Json labelOrNull(std::string_view label) { return label.empty() ? Json() : Json(label); }

/// To a hundredth of a unit, and whole numbers without a fraction.
Json coordinate(double value) {
  constexpr double steps = 100;
  const double rounded = std::round(value * steps) / steps;
  // 3.14159 becomes 3.14, while 7.001 rounds to 7 and is written as an integer. That path also
  // turns a negative zero into a plain 0.
  return rounded == std::round(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

Json describe(const stage::Clip& clip) {
  const stage::Rect box = clip.bounds();
  Json entry{
      {"path", clip.path()},
      {"frame", clip.frame()},
      {"box",
       {coordinate(box.x), coordinate(box.y), coordinate(box.width), coordinate(box.height)}},
      {"point", nullptr}};
  // The point stays null when the stage finds none for the clip.
  if (const auto point = clip.stage().pointOn(clip)) {
    entry["point"] = {coordinate(point->x), coordinate(point->y)};
  }
  if (clip.field()) entry["text"] = clip.field()->text;
  return entry;
}

void listShown(const stage::Clip& clip, Json& list) {
  // Hiding a clip hides its whole subtree. A visible clip without a name is left out, but its
  // children are still listed, each parent before its children.
  if (!clip.visible()) return;
  if (!clip.name().empty()) list.push_back(describe(clip));
  for (const auto& child : clip.children()) listShown(*child, list);
}

void addLevel(const levels::Level& level, Json& state) {
  state["level"] = level.number();
  state["view"] = labelOrNull(level.view());
  for (const levels::FlagState& flag : level.flags().all()) {
    // The visit gives each flag the JSON type of the alternative it holds.
    state["flags"][flag.id] = std::visit([](auto value) { return Json(value); }, flag.value);
  }
  state["held"] = level.held();
  state["page"] = level.page();
  if (const auto selected = level.selected()) state["selected"] = *selected;
}

}  // namespace

Json stateOf(const hosts::headless::Run& run) {
  const shell::Game& game = run.game();
  Json state{{"screen", labelOrNull(game.screen())},
             {"level", nullptr},
             {"view", nullptr},
             {"flags", Json::object()},
             {"held", Json::array()},
             {"page", nullptr},
             {"selected", nullptr},
             {"advert", game.advertShowing()},
             {"music", run.musicPlaying()},
             {"opened", run.opened()},
             {"exited", run.exited()},
             {"clips", Json::array()}};
  if (const levels::Level* level = game.level()) addLevel(*level, state);
  listShown(game.stage().root(), state["clips"]);
  return state;
}

}  // namespace vestry::playtest
