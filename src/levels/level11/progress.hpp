/*
 * Numbers the level's items from 1 and holds the flags through which its puzzles depend on one
 * another: one method sets a flag, and others test it to choose a frame, open a link or arm a
 * lock.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level11 {

// The order matters: an item's number matches its clip's, as SheathedKnife, 6, is picked up from
// "object6".
enum class Item {
  GiftBox = 1,
  EmptyRemote,
  WaterBottle,
  Carton,
  Scissors,
  SheathedKnife,
  TravelIron,
  TShirt,
  BrassKey,
  Glass,
  AlarmClock,
  FirstBattery,
  SecondBattery,
  Remote,
  Knife,
};

// Knife has to stay last, since its value, 15, is the count given to LevelWith.
inline constexpr int itemCount = static_cast<int>(Item::Knife);

struct Progress : Flags {
  Flag giftBoxOpened{this, "ph1"};
  Flag glassEdgeOn{this, "ph2"};
  Flag engravingSeen{this, "ph3"};
  Flag glassInSunlight{this, "ph4"};
  Flag ribbonOff{this, "ph5"};
  Flag cartonLidOff{this, "ph6"};
  Flag clockOpened{this, "ph7"};
  Flag knifeBoxOpened{this, "ph12"};
  Flag trayOut{this, "ph13"};
  // One flag per stroke, indexed from 1; the flat shirt's frame follows from the size, 2 + 5 = 7.
  FlagRow creaseSmoothed{this, "ph", 15, 19};
  Flag doorOpened{this, "ph20"};
  Flag shirtTurned{this, "ph21"};

  Flag twineCut{this, "use3"};
  Flag playerWoken{this, "use4"};
  Flag sleeveSlit{this, "use5"};
  Flag ironOnTable{this, "use6"};
  Flag shutterUnlocked{this, "use7"};

  Flag drawerOpen{this, "openclue"};
  Flag bagOpen{this, "opennumber"};
  Flag photoFrameOpen{this, "openshape"};
  Flag doorUnlocked{this, "openswap"};

  Flag giftBoxSpent{this, "a10"};
  Flag cartonSpent{this, "a11"};
  Flag clockSpent{this, "a12"};
  Flag emptyRemoteSpent{this, "a14"};
  Flag sheathSpent{this, "a15"};
  Flag bottleSpent{this, "fr1"};
  Flag glassSpent{this, "fr2"};
  Flag shirtSpent{this, "fr3"};
};

}  // namespace vestry::levels::level11
