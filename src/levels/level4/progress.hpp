#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level4 {

enum class Item {
  SeaChart = 1,
  Clam,
  Twine,
  Postcard,
  TravelBag,
  Biscuit,
  PearlKnob,
  LandingNet,
  PadlockKey,
  Magnet,
  ZipSlider,
  Handwheel,
  LightBulb,
  Scissors,
  AnchorKey,
};

inline constexpr int itemCount = static_cast<int>(Item::AnchorKey);

struct Progress : Flags {
  Flag knobFitted{this, "use1"};
  Flag bulbFitted{this, "use2"};
  Flag clamNetted{this, "use3"};
  Flag sliderFished{this, "use4"};
  Flag gullFed{this, "use5"};
  Flag seatUnzipped{this, "use6"};
  Flag padlockOpened{this, "use7"};
  Flag barDrawn{this, "use8"};
  Flag doorUnlocked{this, "use9"};

  Flag lockerOpen{this, "open1"};
  Flag claspOpen{this, "open2"};
  Flag postcardRead{this, "open3"};
  Flag chartBoxOpen{this, "open5"};
  Flag chestDoorOpen{this, "open6"};
  Flag chartRead{this, "open8"};
  /// The bag's stages: its clasp open, then each of five things out of it.
  FlagRow bagStage{this, "open", 15, 20};
  Flag drawerOpen{this, "open22"};

  /// The tiles of the chart box, each on its frame of the code in its turn.
  FlagRow tileMarked{this, "cl", 1, 4};

  Flag clamGone{this, "fr1"};
  Flag twineGone{this, "fr2"};
  Flag bagGone{this, "fr3"};
  Flag postcardGone{this, "fr5"};
  Flag chartGone{this, "fr7"};
};

}  // namespace vestry::levels::level4
