/*
 * Numbers the level's items and names the flags and counters through which its steps depend on one
 * another. Items count from 1, and `spent` has a flag for each, looked up by the item's number.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level9 {

enum class Item {
  TravellingCase = 1,
  PryBar,
  RoundChest,
  FlatChest,
  Creel,
  HollowBall,
  Pouch,
  Tin,
  Corkscrew,
  Parchment,
  PictureFrame,
  CarvedHorse,
  Crank,
  Matchbox,
  Match,
  Hook,
  DoorKey,
  BrassBalls,
};

// The last item sets the count, here 18, so an item added after `BrassBalls` would fall outside
// `spent`.
inline constexpr int itemCount = static_cast<int>(Item::BrassBalls);

struct Progress : Flags {
  FlagRow ballTaken{this, "bt", 1, 3};
  // Placing a ball lowers `ballsHeld` but leaves `ballsFound`: with one of three placed they read
  // 2 and 3, and the dials, which ask for three found, still take the rest.
  Counter ballsHeld{this, "gcout"};
  Counter ballsFound{this, "gtcout"};

  Flag firstCupboardOpen{this, "a1"};
  Flag secondCupboardOpen{this, "a2"};
  Flag caseOpened{this, "a3"};
  Flag creelOpened{this, "a4"};
  Flag hollowBallOpened{this, "a5"};
  Flag tinOpened{this, "a6"};
  Flag parchmentUnrolled{this, "a7"};
  Flag pictureFrameOpened{this, "a8"};
  Flag pouchOpened{this, "a9"};
  FlagRow dialSolved{this, "a", 10, 12};
  Flag horsesSolved{this, "a13"};
  Flag gramophonePlayed{this, "a14"};
  Flag ballDropped{this, "a15"};
  Flag clockOpen{this, "a16"};
  Flag pendulumSwung{this, "a17"};
  Flag handsSet{this, "a18"};
  Flag bottleOpen{this, "a19"};
  Flag matchboxCollected{this, "a20"};  ///< By the back button; the hauled rope sets it too.
  Flag deerSwungAside{this, "a21"};
  Flag roundChestOutOfCase{this, "a22"};
  Flag flatChestOutOfCase{this, "a23"};

  Flag roundChestPried{this, "b1"};
  Flag flatChestPried{this, "b2"};
  FlagRow ballPlaced{this, "b", 3, 5};
  Flag horsePlaced{this, "b6"};
  Flag crankFitted{this, "b7"};
  Flag corkscrewIn{this, "b8"};
  Flag woodLit{this, "b9"};
  Flag ropeCaught{this, "b10"};
  Flag doorUnlocked{this, "b11"};

  FlagRow spent{this, "d", 1, itemCount};
};

}  // namespace vestry::levels::level9
