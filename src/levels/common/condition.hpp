#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "levels/common/flags.hpp"

namespace vestry::levels {

/// A question about the level's progress, asked each time the rule that holds it runs. It cannot
/// be made from a `bool`, so `!flag`, which would be answered only once, does not compile: write
/// `notYet(flag)`.
class Condition {
 public:
  /// Always holds.
  Condition() = default;
  Condition(const Flag& flag) : test_([&flag] { return static_cast<bool>(flag); }) {}
  /// Holds when the whole row is set.
  Condition(const FlagRow& row) : test_([&row] { return row.count() == row.size(); }) {}
  template <std::predicate Test>
  requires(!std::same_as<Test, Condition>) Condition(Test test) : test_(std::move(test)) {}

  bool holds() const { return !test_ || test_(); }

 private:
  std::function<bool()> test_;
};

Condition never();
Condition notYet(Condition condition);
Condition equals(const Counter& counter, int value);
Condition both(Condition first, Condition second);
Condition either(Condition first, Condition second);

template <class... More>
Condition allOf(Condition first, const More&... more) {
  ((first = both(std::move(first), more)), ...);
  return first;
}

}  // namespace vestry::levels
