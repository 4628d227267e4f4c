#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level7 {

enum class Item {
  SlideViewer = 1,
  Parcel,
  ScrewedCase,
  PocketRadio,
  FoldedCard,
  AirmailEnvelope,
  StreetMap,
  BrassKey,
  TelevisionKnob,
  Coin,
  Record,
  SteelKey,
  Screwdriver,
  Battery,
  CrankHandle,
  DoorKey,
  PaperKnife,
};

inline constexpr int itemCount = static_cast<int>(Item::PaperKnife);

struct Progress : Flags {
  Flag shutterWound{this, "use4"};
  Flag doorUnlocked{this, "use5"};
  Flag recordOn{this, "use6"};
  Flag knobFitted{this, "use7"};
  Flag sewingBoxUnlocked{this, "use8"};
  Flag trunkUnlocked{this, "use9"};
  Flag coinIn{this, "use10"};

  /// The wall unit: doors `cu1` and `cu3` over drawers `cu2` and `cu4`, each behind its own lock.
  Flag leftDoorOpen{this, "open1"};
  Flag leftDrawerOpen{this, "open2"};
  Flag rightDoorOpen{this, "open3"};
  Flag rightDrawerOpen{this, "open4"};
  Flag barBoxOpen{this, "open5"};
  Flag fishWhole{this, "open6"};
  Flag shapesSorted{this, "open7"};
  Flag cardDrawerOut{this, "open8"};
  Flag sleeveOpen{this, "open9"};
  Flag clothOff{this, "open10"};
  Flag crankTurned{this, "open11"};
  Flag napkinLifted{this, "open13"};
  /// The slide viewer was lit and its button pressed: the slide can be read.
  Flag slideLit{this, "cl2"};

  Flag parcelGone{this, "fr3"};
  Flag caseGone{this, "fr1"};
  Flag radioGone{this, "fr2"};
  Flag cardGone{this, "fr5"};
  Flag mapGone{this, "fr6"};
  Flag envelopeGone{this, "fr7"};
  Flag viewerGone{this, "fr9"};
};

}  // namespace vestry::levels::level7
