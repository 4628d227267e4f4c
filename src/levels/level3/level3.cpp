#include "levels/level3/level3.hpp"

namespace vestry::levels::level3 {

Level& create(const Setting& setting) { return setting.clip.attach<Level3>(setting); }

Level3::Level3(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  lampBoard();
  caddies();
  globe();
  snuffboxDrawer();
  snuffboxes();
  locketPanel();
  corkscrewDoor();

  drinksTable();
  bottle();
  screws();
  glassCase();
  portrait();

  cats();
  heads();
  bodies();
  vases();

  sofa();
  cushion();
  sheet();
  fire();
  keyDrawer();
  door();
}

/// The room shows each thing as far as it has come, as pictures: only the glass case takes the
/// iron key here too.
void Level3::room() {
  hitAreas({"zoom1", "zoom3", "zoom4", "zoom5", "zoom11", "zoom13", "zoom15", "zoom26", "zoom29"});
  View& room = mainView();
  room.hides("thing9", taken(Item::BrassKey))
      .hides("thing8", taken(Item::Lemon))
      .hides("thing3", taken(Item::Bottle))
      .shows("soba", 2, taken(Item::Cushion))
      .shows("cup.cu1", 8, p.drawerUnlocked)
      .shows("fire", 5, p.sheetBrowned);
  for (int caddy = 1; caddy <= 3; ++caddy) {
    const std::string path = "can" + std::to_string(caddy);
    room.shows(path, 2, p.caddyOpened[2 * caddy - 1]).shows(path, 3, p.caddyOpened[2 * caddy]);
  }
  room.shows("cup.cu2", 2, p.cupboardOpen)
      .shows("cup.cu3", 2, p.keyCompartmentOpen)
      .shows("box", 2, p.boxOpen)
      .also(catsShown());
}

/// The icon shows the lockets not yet found faintly, so that it is plain that there are three.
Script Level3::locketsShown() {
  Script icon;
  for (int number = 1; number <= p.locketTaken.size(); ++number) {
    const std::string piece = "obj1" + std::to_string(number);
    icon.setsAlpha(piece, 1, p.locketTaken[number]);
  }
  return then().onIcon(Item::Lockets, icon).when(p.locketTaken, then().sets(p.allLockets));
}

Script& Level3::locket(Script& script, const std::string& path, int number) {
  return script.piece(path, Item::Lockets, p.locketTaken[number], p.locketsHeld, locketsShown());
}

}  // namespace vestry::levels::level3
