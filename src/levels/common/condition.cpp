/*
 * Combines conditions into closures that ask their parts again at each test, so an answer follows
 * the level's progress.
 */
#include "levels/common/condition.hpp"

namespace vestry::levels {

Condition never() {
  return [] { return false; };
}

Condition notYet(Condition condition) {
  return [condition = std::move(condition)] { return !condition.holds(); };
}

// Keeps a reference to the counter, which must outlive the condition.
Condition equals(const Counter& counter, int value) {
  return [&counter, value] { return counter.value() == value; };
}

Condition both(Condition first, Condition second) {
  return [a = std::move(first), b = std::move(second)] { return a.holds() && b.holds(); };
}

Condition either(Condition first, Condition second) {
  return [a = std::move(first), b = std::move(second)] { return a.holds() || b.holds(); };
}

}  // namespace vestry::levels
