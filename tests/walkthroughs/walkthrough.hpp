#pragma once

#include <functional>
#include <string>
#include <vector>

#include "walkthroughs/player.hpp"

namespace vestry::tests {

/// How to tell that a step is done: the id of a flag, or any test of what the player can see.
class Done {
 public:
  Done(const char* flag) : flag_(flag), test_([flag](Player& me) { return me.flag(flag); }) {}
  template <std::predicate<Player&> Test>
  Done(Test test) : test_(std::move(test)) {}

  bool operator()(Player& player) const { return test_(player); }
  const std::string& flag() const { return flag_; }

 private:
  std::string flag_;
  std::function<bool(Player&)> test_;
};

/// For the last step.
Done escaped();

using Act = std::function<void(Player&)>;

struct Step {
  std::string what;
  Done done;
  Act act;  ///< Must work from wherever the player is, once the earlier steps are done.
};

/// The way through a level. The first step that is not done is always the next, so it can take
/// over from any player.
using Walkthrough = std::vector<Step>;

// ---- The usual steps

/// Goes there and presses each of `paths`.
Act pressAt(Route route, std::vector<std::string> paths);
Act useAt(Route route, ItemId item, std::string target);
Act pressIn(ItemId panelOf, std::vector<std::string> paths);
Act useIn(ItemId panelOf, ItemId item, std::string target);

// ---- Reading the board

/// `stem` followed by the number: "puz.s3".
std::string numbered(const std::string& stem, int number);

/// Which of the tiles `stem`1 to `stem``count` of a pair memory show their symbol.
std::vector<int> faceUp(Player& me, const std::string& stem, int count);

/// A board of square cells, columns from 'A' and rows from 1 at the top.
struct Grid {
  std::string board;
  Point firstCell;  ///< The middle of A1, in the board's own units.
  double side;

  /// The middles of those cells on the stage, in order.
  std::vector<Point> through(Player& me, const std::vector<std::pair<char, int>>& cells) const;
};

// ---- Following one

/// Makes a walkthrough known: `const Entry entry{1, walkthrough};` at the end of its file.
struct Entry {
  Entry(int level, Walkthrough (*make)());
};

Walkthrough walkthroughOf(int level);

/// Plays the level that is on the stage to its completion page.
void playToTheEnd(Player& player);
/// Plays it until the step with that flag is the next one.
void playUpTo(Player& player, std::string_view flag);

}  // namespace vestry::tests
