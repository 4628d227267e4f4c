/*
 * Numbers the things the player can carry in this level and keeps the state its puzzles share. The
 * flags record what was seen, opened, put in, found or spent, and the two counters say how many
 * batteries and cogs are in hand.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level13 {

// The values are fixed by hand because they match numbers used elsewhere: `JewelBox` is 7, as are
// its panel and its icon `stobj7`.
enum class Item {
  TinyKey = 1,
  Diary = 2,
  Batteries = 3,
  JewelBox = 7,
  Cogs = 8,
  Notebook = 12,
  CardCase = 13,
  Screwdriver = 14,
  Cassette = 15,
  HexKey = 16,
};

// This is the highest item number, 16, not the number of names, which is ten.
inline constexpr int itemCount = static_cast<int>(Item::HexKey);

/// Batteries and cogs come in four pieces each, and go in one piece a socket.
inline constexpr int piecesOfACountedItem = 4;

struct Progress : Flags {
  Flag cushionLifted{this, "gap1"};
  Flag cupLifted{this, "gap3"};
  Flag notebookOpened{this, "gap4"};
  Flag recordsSeen{this, "gap5"};
  Flag jewelBoxOpened{this, "gap6"};
  Flag jewelBoxUnlocked{this, "gap8"};
  Flag cardsSeen{this, "gap9"};
  Flag emblemsShown{this, "gap10"};
  Flag drinksSeen{this, "gap11"};
  Flag diaryRead{this, "gap15"};

  Flag leftCabinetOpen{this, "open1"};
  Flag jewelBoxLockOpen{this, "open2"};
  Flag pinkBoxOpen{this, "open3"};
  Flag cupboardOpen{this, "open4"};
  Flag blueCabinetOpen{this, "open5"};

  // The numbers follow the use targets: `hitstobj1` to `hitstobj4` take the batteries, and
  // `hitstobj9` to `hitstobj12` the cogs.
  FlagRow batteriesIn{this, "use", 1, 4};
  Flag diaryUnlocked{this, "use5"};
  Flag cassetteIn{this, "use6"};
  Flag plateOff{this, "use7"};
  Flag hatchOpen{this, "use8"};
  FlagRow cogsIn{this, "use", 9, 12};

  Flag pinkBoxBattery{this, "p3"};
  Flag cushionBattery{this, "p4"};
  Flag speakerBattery{this, "p5"};
  Flag cupBattery{this, "p6"};
  Counter batteriesHeld{this, "gcout"};
  Flag allBatteries{this, "gvar"};

  Flag rightCabinetCog{this, "k8"};
  Flag leftCabinetCog{this, "k9"};
  Flag cupboardCog{this, "k10"};
  Flag blueCabinetCog{this, "k11"};
  Counter cogsHeld{this, "ggcout"};
  Flag allCogs{this, "ggvar"};

  Flag cluesSpent{this, "fr3"};
  Flag cardCaseSpent{this, "fr4"};
  Flag jewelBoxSpent{this, "a7"};
};

}  // namespace vestry::levels::level13
