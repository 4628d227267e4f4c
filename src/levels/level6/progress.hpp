#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level6 {

enum class Item {
  Carton = 1,
  GiftBox,
  SewingCase,
  Garland,
  LightBulb,
  SquareKey,
  Scissors,
  WindingKey,
  Screwdriver,
  BrassKey,
  /// Seven gems of one outline, for the seven sockets of the dial.
  FirstGem,
  LastGem = FirstGem + 6,
  /// Eight little candle lamps, held as one item with a count.
  CandleLamps,
};

inline constexpr int itemCount = static_cast<int>(Item::CandleLamps);
inline constexpr int gemCount =
    static_cast<int>(Item::LastGem) - static_cast<int>(Item::FirstGem) + 1;

/// Gem `number`, from 1.
constexpr Item gem(int number) {
  return static_cast<Item>(static_cast<int>(Item::FirstGem) + number - 1);
}

struct Progress : Flags {
  Flag cabinetDoorOpen{this, "open1"};
  Flag potTipped{this, "open2"};
  /// The three doors of the second cabinet, each behind its lock.
  Flag balloonDoorOpen{this, "open3"};
  Flag candleDoorOpen{this, "open4"};
  Flag pennantDoorOpen{this, "open5"};
  Flag lightOn{this, "open8"};
  Flag keypadShown{this, "open10"};
  Flag keypadSolved{this, "open12"};
  Flag switchesSolved{this, "open15"};

  Flag curtainWound{this, "use2"};
  Flag screenLit{this, "use3"};
  Flag wallBoxOpen{this, "use4"};
  Flag plateUnscrewed{this, "use5"};
  /// The dial's sockets, one for each gem.
  FlagRow gemIn{this, "use", 6, 12};
  Flag hatchOpen{this, "use13"};
  /// The candle stand with one lamp more on each, from the first to the seventh.
  FlagRow lampsStanding{this, "use", 14, 20};
  Flag standFull{this, "use21"};

  /// The eight lamps, four behind the screw plate and four behind the balloon door.
  FlagRow lampTaken{this, "g", 18, 25};
  Counter lampsHeld{this, "gcout"};
  Flag allLampsTaken{this, "gvarr"};

  Flag cartonGone{this, "fr1"};
  Flag giftBoxGone{this, "fr2"};
  Flag sewingCaseGone{this, "fr3"};
  Flag garlandGone{this, "fr5"};
};

}  // namespace vestry::levels::level6
