/*
 * Plays a level by repeatedly performing the first step whose test fails, so no progress is stored
 * and a run can begin wherever the player stands. Entries fill a table from level number to the
 * function that makes its steps, and following a level reads that table. The act builders produce
 * the closures that steps carry. Failures travel as runtime errors, and those from performing a
 * step gain its name on the way.
 */
#include "walkthroughs/walkthrough.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace vestry::tests {
namespace {

/// Longer than any animation or delay of any level.
constexpr Duration settling = 6s;

// The table lives inside a function so that it exists as soon as the first entry registers,
// whatever order the files' static objects are constructed in.
std::map<int, Walkthrough (*)()>& entries() {
  static std::map<int, Walkthrough (*)()> byLevel;
  return byLevel;
}

bool isOver(Player& player) { return !player.inLevel() || player.level().escaping(); }

void perform(const Step& step, Player& player) {
  try {
    step.act(player);
    const auto isDone = [&] {
      // Part of the test, so an advert that opens during the wait is closed as well.
      player.closeAdvert();
      return isOver(player) || step.done(player);
    };
    if (!player.waitUntil(isDone, settling)) throw std::runtime_error("it had no effect");
  } catch (const std::runtime_error& error) {
    // An act can be cut short because the level ended under it; that counts as success.
    if (!isOver(player)) throw std::runtime_error("step '" + step.what + "': " + error.what());
  }
}

void follow(Player& player, std::string_view stopBefore) {
  // Whatever someone else has set going comes to rest first.
  player.loseBearings();
  if (player.gestures() > 0) player.wait(settling);
  if (isOver(player)) return;

  const Walkthrough steps = walkthroughOf(player.level().number());
  for (std::size_t taken = 0; !isOver(player); ++taken) {
    // Searching from the start each time repeats a step that has come undone.
    const auto next = std::find_if(steps.begin(), steps.end(),
                                   [&](const Step& step) { return !step.done(player); });
    if (next == steps.end()) throw std::runtime_error("every step is done, but not the level");
    // Leaves room for repeats but ends a cycle: with 5 steps, 11 may be performed before this
    // throws.
    if (taken > 2 * steps.size()) throw std::runtime_error("stuck at '" + next->what + "'");
    // A step tested by a function has an empty flag, which would match an empty `stopBefore`;
    // hence the first check.
    if (!stopBefore.empty() && next->done.flag() == stopBefore) return;
    perform(*next, player);
  }
}

}  // namespace

Done escaped() { return isOver; }

Act pressAt(Route route, std::vector<std::string> paths) {
  return [route = std::move(route), paths = std::move(paths)](Player& me) {
    me.visit(route);
    for (const std::string& path : paths) me.press(path);
  };
}

Act useAt(Route route, ItemId item, std::string target) {
  return [route = std::move(route), item, target = std::move(target)](Player& me) {
    me.visit(route);
    me.use(item, target);
  };
}

Act pressIn(ItemId panelOf, std::vector<std::string> paths) {
  return [panelOf, paths = std::move(paths)](Player& me) {
    me.inspect(panelOf);
    for (const std::string& path : paths) me.press(path);
  };
}

std::string numbered(const std::string& stem, int number) { return stem + std::to_string(number); }

std::vector<int> faceUp(Player& me, const std::string& stem, int count) {
  std::vector<int> up;
  for (int tile = 1; tile <= count; ++tile) {
    // Any frame but the first counts as showing the symbol.
    if (me.clip(numbered(stem, tile) + ".s").frame() != 1) up.push_back(tile);
  }
  return up;
}

std::vector<Point> Grid::through(Player& me, const std::vector<std::pair<char, int>>& cells) const {
  const auto toStage = me.clip(board).toStage();
  std::vector<Point> points;
  for (const auto& [column, row] : cells) {
    // With a side of 40, B3 lies 40 to the right of A1 and 80 below it, before the mapping to the
    // stage.
    points.push_back(toStage.map(firstCell + Point{side * (column - 'A'), side * (row - 1)}));
  }
  return points;
}

Act useIn(ItemId panelOf, ItemId item, std::string target) {
  return [panelOf, item, target = std::move(target)](Player& me) {
    me.inspect(panelOf);
    me.use(item, target);
  };
}

Entry::Entry(int level, Walkthrough (*make)()) { entries()[level] = make; }

Walkthrough walkthroughOf(int level) {
  const auto found = entries().find(level);
  if (found == entries().end()) {
    throw std::runtime_error("level " + std::to_string(level) + " has no walkthrough");
  }
  return found->second();
}

void playToTheEnd(Player& player) {
  follow(player, {});
  if (!player.waitUntil([&] { return !player.inLevel(); })) {
    throw std::runtime_error("the escape never reaches the completion page");
  }
  player.closeAdvert();
}

void playUpTo(Player& player, std::string_view flag) {
  follow(player, flag);
  // Stopping at the flag leaves the level unfinished, so a finished one means that the flag never
  // came up as the next step.
  if (isOver(player)) throw std::runtime_error("no step sets '" + std::string(flag) + "'");
}

}  // namespace vestry::tests
