/*
 * Numbers the level's items from 1 and declares the flags and counters that its methods share
 * through p. A flag set by one method opens the way in another: ashtrayWiped, for one, lets the
 * casket's dials turn.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level1 {

enum class Item {
  Candles = 1,
  RoundKey,
  PottedTree,
  Twig,
  Tissues,
  Ashtray,
  PocketKnife,
  HexKey,
  Speaker,
  Magnet,
  Photo,
  Blade,
  Screwdriver,
  SquareKey,
  TriangleKey,
  TinChest,
  PuzzleBox,
};

// Numbering starts at 1, so the last item's value, 17, is also the count; an item added after
// PuzzleBox must be named here instead.
inline constexpr int itemCount = static_cast<int>(Item::PuzzleBox);

struct Progress : Flags {
  Flag leftCandleTaken{this, "c1"};
  Flag rightCandleTaken{this, "c2"};
  Flag bunTissueTaken{this, "c3"};
  Flag cupTissueTaken{this, "c4"};
  Counter candlesHeld{this, "gcout"};
  Counter tissuesHeld{this, "pcout"};

  Flag fireLit{this, "h1"};
  Flag keyRakedOut{this, "h2"};
  Flag keyWiped{this, "h3"};
  Flag ashtrayWiped{this, "h4"};
  Flag roundKeyIn{this, "h5"};
  Flag radioUnscrewed{this, "h6"};
  Flag speakerUnbolted{this, "h7"};
  Flag sofaCut{this, "h8"};
  Flag squareKeyIn{this, "h9"};
  Flag triangleKeyIn{this, "h10"};
  Flag chestLifted{this, "h11"};

  Flag casketOpen{this, "t1"};
  Flag twigBroken{this, "t3"};
  Flag stubsTipped{this, "t4"};
  Flag ashTipped{this, "t5"};
  Flag puzzleSolved{this, "t7"};
  // Keeps the knife from being given twice, as radio() runs the same script on leaving and on its
  // frame 6.
  Flag knifeReturned{this, "fun"};

  Flag treeGone{this, "e2"};
  Flag knifeBecameScrewdriver{this, "e3"};
  Flag knifeBecameBlade{this, "e4"};
  Flag photoGone{this, "e5"};
  Flag ashtrayGone{this, "e6"};
  Flag chestGone{this, "e7"};
  Flag speakerGone{this, "e8"};
  Flag puzzleBoxGone{this, "e9"};
};

}  // namespace vestry::levels::level1
