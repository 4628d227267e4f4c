#include "levels/level6/level6.hpp"

namespace vestry::levels::level6 {
namespace {

// By hit area: the light switch, the moon, the painting, the wall box, the two cabinets, the gems
// on the ledge, the sill, the rug's edge and the shelf, the flower pot, the candle stand, the door,
// the hatch, the gift box, the gems in the slipper and under the stool, the party hats, the
// theatre.
constexpr double last = Camera::lastFactor;
const std::vector<double> zoomFactors{10, last, last, 12, 5,  5,  15, 14, 15, 18,
                                      10, 10,   3,    10, 10, 15, 15, 10, 4};
constexpr int lanternCount = 6;
constexpr int lit = 2;

}  // namespace

Level& create(const Setting& setting) { return setting.clip.attach<Level6>(setting); }

Level6::Level6(const Setting& setting)
    : LevelWith(setting, itemCount),
      camera_(*this, {.factors = zoomFactors, .backButton = "back_btn"}) {
  room();
  lightSwitch();

  cabinetDoor();
  carton();
  flowerPot();
  shadowTheatre();
  balloonLock();

  wallBox();
  screwPlate();
  candleStand();
  candleLock();

  gemDial();
  garland();
  pennantLock();
  sewingCase();
  giftBox();

  hatch();
  door();
}

/// The gift box lies on the rug and six gems glint about the room, in the dark too.
void Level6::room() {
  Script loose = then().pickUp("thing2", Item::GiftBox);
  for (int number = 1; number < gemCount; ++number) {
    loose.pickUp("thing" + std::to_string(static_cast<int>(gem(number))), gem(number));
  }
  mainView().does([this] { camera_.enter(); }).at("baseImage", loose);
}

/// Until the light is on, a moonlit wash lies over the room; then the paper lanterns shine.
Script Level6::roomAsLit() {
  Script lanterns = then().hides("baseImage.blackbg", p.lightOn);
  for (int lantern = 1; lantern <= lanternCount; ++lantern) {
    lanterns.shows("baseImage.li" + std::to_string(lantern), lit, p.lightOn);
  }
  return lanterns;
}

void Level6::lightSwitch() {
  mainView().also(roomAsLit());

  // Each click turns it on and zooms out again, to show the room.
  constexpr Duration beforeLooking = 300ms;
  const Script flip = then().sets(p.lightOn).goesTo(lit).after(beforeLooking, pullsBack());
  Timeline& t = timeline("baseImage.light_switch").in("bg1");
  t.frame(1).skipTo(lit, p.lightOn).onTap("zs1", flip);
  t.frame(lit).onTap("zs1", flip);
}

Script Level6::pullsBack() {
  const Script arrived = roomAsLit().shows("baseImage.fdoor", doorOpening, p.keypadSolved);
  return then().does([this, arrived] { camera_.pullBack(arrived); });
}

}  // namespace vestry::levels::level6
