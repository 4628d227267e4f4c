/*
 * Holds the level's items and the flags through which its puzzle methods depend on one another.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level8 {

// The values match the numbers in the clip names: PryBar is 5 and is picked up as thing5,
// BlankCard is 23 and thing23. Inserting or reordering items breaks that match.
enum class Item {
  Screwdriver = 1,
  FruitBox,
  CorkedBottle,
  WindingHandle,
  PryBar,
  LeatherBag,
  Mallet,
  HeartCharm,
  WalkingCane,
  StarCharm,
  ShellCharm,
  Corkscrew,
  PadlockKey,
  Candle,
  Matchbox,
  Match,
  ScorchedCard,
  Scissors,
  HexagonalTile,
  DiamondTile,
  RoundTile,
  DoorKey,
  BlankCard,
};

// Relies on BlankCard staying last and on numbering from 1 without gaps, which gives 23.
inline constexpr int itemCount = static_cast<int>(Item::BlankCard);

struct Progress : Flags {
  // The number in a use flag's name is that of its target: starIn is use4, and charm() puts recess
  // 1 on hitstobj4 (1 + 3).
  Flag crateForced{this, "use1"};
  Flag pigBroken{this, "use2"};
  Flag caneRaked{this, "use3"};
  Flag starIn{this, "use4"};
  Flag heartIn{this, "use5"};
  Flag shellIn{this, "use6"};
  Flag vineCut{this, "use7"};
  Flag corkDrawn{this, "use8"};
  Flag padlockOpened{this, "use9"};
  Flag roundTileIn{this, "use10"};
  Flag hexagonalTileIn{this, "use11"};
  Flag diamondTileIn{this, "use12"};
  Flag blindWound{this, "use13"};
  Flag candleLit{this, "use14"};
  Flag cardScorched{this, "use15"};
  Flag doorUnlocked{this, "use16"};
  Flag coverUnscrewed{this, "use17"};

  // The tap sets this one; flowerOpen follows when frame 2 is entered, and the room reads that.
  Flag flowerTapped{this, "open2"};
  Flag flowerOpen{this, "open35"};
  Flag bookTapped{this, "open3"};
  Flag bookOpen{this, "open19"};
  Flag cupTapped{this, "open4"};
  Flag cupLifted{this, "open5"};
  Flag drawerTapped{this, "open6"};
  Flag drawerOpen{this, "open8"};
  Flag receiverLifted{this, "open7"};
  Flag blindRaised{this, "open12"};
  Flag caddyOpen{this, "open10"};
  Flag strongboxOpen{this, "open11"};
  Flag casketOpen{this, "open13"};
  // Set on the keypad's lit frame; tile() requires it, and card() counts the scorched card
  // finished by it.
  Flag keypadOpen{this, "open16"};
  Flag crateOpen{this, "open17"};
  Flag doorAjar{this, "open34"};

  /// The bag's recesses, for the star, the heart and the shell.
  FlagRow charmIn{this, "g", 1, 3};
  /// The cupboard's sockets, for the round, the hexagonal and the diamond tile.
  FlagRow tileIn{this, "g", 6, 8};

  Flag matchboxGone{this, "fr1"};
  Flag fruitBoxGone{this, "fr2"};
  Flag bagGone{this, "fr3"};
  Flag bottleGone{this, "fr4"};
  Flag candleGone{this, "fr5"};
  Flag cardGone{this, "frr1"};
};

}  // namespace vestry::levels::level8
