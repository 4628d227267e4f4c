/*
 * Numbers the level's items and holds the player's progress as named flags, which one puzzle sets
 * and another tests. Each flag is built with its owner and a string name; a row covers a run of
 * numbered names and is indexed from 1. An item's number also selects its used-up flag, so
 * renumbering items changes which flag they use.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level2 {

enum class Item {
  Reels = 1,
  Basket,
  Matches,
  Casket,
  Remote,
  Knife,
  Purse,
  Parcel,
  TiledBox,
  SecondReel,  ///< Never in the strip: it joins the first reel's icon.
  Rosebud,
  Key,
  Bowls,
  Milk,
  Lamp,
  BrassBook,
  BlueBook,
  Hoop,
  Locket,
};

// Correct only while Locket stays last: it gives 19, SecondReel included.
inline constexpr int itemCount = static_cast<int>(Item::Locket);

struct Progress : Flags {
  Counter reelsHeld{this, "gcout"};

  // Separate from milkPoured, so that a pouring cut short can be played again.
  Flag catMoved{this, "a1"};
  Flag tvOn{this, "a2"};
  FlagRow roseOpen{this, "a", 3, 5};
  Flag rosesSolved{this, "a6"};
  Flag vaseOpen{this, "a7"};
  Flag dresserOpen{this, "a8"};
  Flag casketLifted{this, "a9"};
  Flag boxOpened{this, "a10"};
  Flag boxLifted{this, "a11"};
  Flag pinPulled{this, "a13"};
  Flag knobUnwound{this, "a14"};
  Flag lampLit{this, "a15"};
  Flag wickBared{this, "a16"};
  Flag knobNearlyUnwound{this, "a17"};
  FlagRow bookPlaced{this, "a", 18, 22};
  Flag blueBookOpened{this, "a23"};
  Flag fruitSorted{this, "a24"};
  FlagRow bowlLifted{this, "a", 25, 30};
  Flag shelfFilled{this, "a32"};

  Flag milkPoured{this, "b1"};
  Flag remoteUsed{this, "b2"};
  Flag brassBookIn{this, "b3"};
  Flag matchStruck{this, "b4"};
  Flag stringCut{this, "b5"};
  Flag keyIn{this, "b6"};
  Flag reelsOnHoop{this, "b7"};

  FlagRow stitched{this, "c", 1, 7};
  Flag secondDoorOpen{this, "c8"};
  Flag rosebudOpened{this, "c9"};
  Flag keyTurned{this, "c11"};
  // Entries 1 to 3 mark frames 4 to 6 of the shutter's lock, between keyTurned and
  // shutterUnlocked.
  FlagRow lockTurned{this, "c", 12, 14};
  Flag shutterUnlocked{this, "c15"};
  Flag paintingSeen{this, "c16"};
  Flag sunInCup{this, "c17"};
  Flag moonInCup{this, "c18"};
  Flag dropInCup{this, "c19"};
  Flag drawerBoardSolved{this, "c20"};
  Flag drawerOpen{this, "c21"};
  Flag starInPocket{this, "c22"};
  Flag parcelCut{this, "c23"};
  Flag cabinetOpen{this, "c24"};
  /// Book 5 went to the first place, so book 1 belongs in the last.
  Flag endBooksSwapped{this, "swap"};

  /// Which items have been used up for good.
  FlagRow spent{this, "d", 1, 9};
  FlagRow spentToo{this, "d", 11, 19};

  // Rosebud, number 11, gives spentToo[1], named d11. SecondReel, number 10, falls between the
  // rows and must not be passed.
  Flag& gone(Item item) {
    const int number = static_cast<int>(item);
    return number < 10 ? spent[number] : spentToo[number - 10];
  }
};

}  // namespace vestry::levels::level2
