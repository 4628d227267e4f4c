#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level5 {

enum class Item {
  TravelCase = 1,
  Inkstand,
  CityMap,
  Doll,
  Trowel,
  Screwdriver,
  Extinguisher,
  ShutterCrank,
  Brush,
  DoorKey,
  SecondDoll,
  ThirdDoll,
  PencilTin,
};

inline constexpr int itemCount = static_cast<int>(Item::PencilTin);

struct Progress : Flags {
  Flag hatchUnscrewed{this, "use1"};
  Flag fireOut{this, "use2"};
  Flag figDug{this, "use3"};
  Flag crankFitted{this, "use4"};
  Flag doorUnlocked{this, "use5"};
  Flag mapInked{this, "use8"};

  Flag upperDoorOpen{this, "open1"};
  Flag clockOpen{this, "open2"};
  Flag cabinetOpen{this, "open4"};
  Flag caseOpened{this, "open8"};
  /// A doll opened all the way down to its empty smallest, one for each of the three.
  Flag dollEmptied{this, "open9"};
  Flag secondDollEmptied{this, "open10"};
  Flag thirdDollEmptied{this, "open11"};
  Flag logBoxOpen{this, "open14"};
  /// Each quarter that the shutter is wound up.
  FlagRow shutterUp{this, "open", 15, 18};
  Flag casketOpen{this, "open20"};
  Flag boardSolved{this, "open21"};
  /// The doll opened last, with the slip inside.
  Flag slipInDoll{this, "open23"};
  Flag slipInSecondDoll{this, "open24"};
  Flag slipInThirdDoll{this, "open25"};

  /// Every opening of a doll counts here; the one that brings it to seven holds the slip.
  Counter dollOpenings{this, "kk1"};

  Flag caseGone{this, "fr1"};
  Flag dollGone{this, "fr2"};
  Flag secondDollGone{this, "fr3"};
  Flag thirdDollGone{this, "fr4"};
  Flag mapGone{this, "fr7"};
  Flag tinGone{this, "fr10"};
};

}  // namespace vestry::levels::level5
