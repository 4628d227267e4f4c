#pragma once

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::level2 {

/// Five loose books `bk1` .. `bk5` for the places `book1` .. `book5` of a shelf `self`: press a
/// book, then the shelf. The books go in order from the left; the two end books look alike and
/// either may go first, which leaves the other for the last place. A filled place is fully
/// opaque. Nothing else ever happens.
struct BookShelf {
  FlagRow& placed;
  Flag& endBooksSwapped;
  Condition gate{};  ///< Until it holds, the first book does not go in.
  Script filled{};   ///< Its paths start at the shelf.

  void arm(const Cue& cue) const;
  /// Shows what was placed on an earlier visit, on a clip holding the books and places.
  Script showPlaced() const;
};

}  // namespace vestry::levels::level2
