/*
 * Numbers the hall's items and gives its progress flags their string keys. The item values are
 * more than labels: the walnut box builds clip names from them, so Teardrop, 22, is looked for as
 * "thing22". The level's code indexes the flag rows from 1, as in inlaysSet[place] for places 1 to
 * 8.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level14 {

enum class Item {
  FlowerCard = 1,
  Gem = 2,
  Album = 3,
  OtherGem = 4,
  PadlockKey = 5,
  Medallion = 6,
  SilverKey = 7,
  PocketWatch = 8,
  MusicBox = 9,
  SunKey = 10,
  Scroll = 11,
  Knob = 12,
  WindingKey = 13,
  // The walnut box's gold inlays, in the order of the sockets that take them, last to first.
  Disc = 15,
  Triangle = 16,
  Square = 17,
  Star = 18,
  Crescent = 19,
  Heart = 20,
  Cross = 21,
  Teardrop = 22,
};

// Taken from the last enumerator, so an item added with a higher value must take its place here.
inline constexpr int itemCount = static_cast<int>(Item::Teardrop);

/// The inlays of the walnut box; socket 1 takes the teardrop, socket 8 the disc.
inline constexpr int inlayCount = 8;
// Counts down from the teardrop: socket 3 gives 22 + 1 - 3 = 20, the heart. The eight inlay values
// must stay consecutive.
inline constexpr Item inlayOfSocket(int socket) {
  return static_cast<Item>(static_cast<int>(Item::Teardrop) + 1 - socket);
}

struct Progress : Flags {
  Flag potLifted{this, "gap1"};
  Flag flowersSeen{this, "gap3"};
  Flag watchFaceSeen{this, "gap4"};
  Flag candlesSeen{this, "gap7"};
  FlagRow albumPageTurned{this, "gap", 12, 16};
  Flag albumRead{this, "gap17"};
  Flag inlaysShown{this, "gap26"};
  Flag socketsShown{this, "gap25"};

  FlagRow gemsSet{this, "use", 1, 2};
  Flag padlockOpen{this, "use3"};
  Flag walnutBoxOpen{this, "use4"};
  Flag blueBoxOpen{this, "use5"};
  Flag musicBoxWound{this, "use6"};
  Flag knobFitted{this, "use7"};
  Flag doorUnlocked{this, "use8"};
  FlagRow inlaysSet{this, "use", 9, 16};

  Flag firstCabinetOpen{this, "open1"};
  Flag casketOpen{this, "open2"};
  Flag lastCabinetOpen{this, "open4"};
  Flag drawerOpen{this, "open5"};
  Flag pictureWhole{this, "open6"};

  Flag flowerCardSpent{this, "fr1"};
  Flag albumSpent{this, "fr2"};
  Flag watchSpent{this, "fr4"};
  Flag scrollSpent{this, "fr5"};
  Flag musicBoxSpent{this, "a20"};
};

}  // namespace vestry::levels::level14
