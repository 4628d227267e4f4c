/*
 * Sets up the level by calling one method after another from the constructor. Those for the room
 * and the exit drawer register view scripts, use rules and frame scripts that run later. Both
 * restore their pictures from the progress flags in `p`, so a view can be left and entered again.
 */
#include "levels/level1/level1.hpp"

namespace vestry::levels::level1 {

Level& create(const Setting& setting) { return setting.clip.attach<Level1>(setting); }

Level1::Level1(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  candles();
  pottedTree();
  tissues();
  fireplace();

  ashtray();
  casket();
  pocketKnife();

  radio();
  photo();
  speaker();
  fishTank();

  sofa();
  puzzleBox();

  exitDrawer();
}

void Level1::room() {
  hitAreas(
      {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9", "zoom10"});
  mainView()
      .hides("bg.handle1", p.leftCandleTaken)
      .hides("bg.handle2", p.rightCandleTaken)
      .hides("bg.paper3", p.bunTissueTaken)
      .shows("bg.bun", 2, p.bunTissueTaken)
      .shows("bg.teacup", 3, p.cupTissueTaken)
      .hides("bg.object3", taken(Item::PottedTree))
      .hides("bg.photo", taken(Item::Photo))
      .hides("bg.ash", taken(Item::Ashtray));
}

void Level1::exitDrawer() {
  const std::string drawer = "cupboard.tvdraw";
  use(Item::RoundKey).in("zoom5").once(p.roundKeyIn).spends().shows(drawer, 2);
  // The square key does nothing until the round one is in, and the triangle key waits for the
  // square one.
  use(Item::SquareKey)
      .in("zoom5")
      .given(p.roundKeyIn)
      .once(p.squareKeyIn)
      .spends()
      .shows(drawer, 3);
  use(Item::TriangleKey)
      .in("zoom5")
      .given(p.squareKeyIn)
      .once(p.triangleKeyIn)
      .spends()
      .shows(drawer, 4);

  Timeline& t = timeline(drawer);
  // Coming back with two keys in, the drawer goes from frame 1 to 2 and on to 3, where it waits
  // for the third key.
  t.frame(1).useTarget("key1").skipTo(2, p.roundKeyIn);
  t.frame(2).useTarget("key2").skipTo(3, p.squareKeyIn);
  // Skips frame 4, which is only passed through for a moment right after the third key is used.
  t.frame(3).useTarget("key3").skipTo(5, p.triangleKeyIn);
  t.frame(4).step(300ms);
  t.frame(5).onTap("handle", then().goesOn());
  t.frame(6).after(500ms, then().opens("end_page"));

  view("end_page").withoutBack().escapes();
}

/// While the pointer is over the item, a label beside the strip says how many there are.
void Level1::countTooltip(Item item, const Counter& count, const std::string& noun) {
  Clip& icon = strip().icon(item);
  Clip& tooltip = clip()["name_mc"];
  icon.on(Gesture::Over, [&icon, &tooltip, &count, noun] {
    const int number = count.value();
    // No space is added, so `noun` must bring its own; 1 takes no "s", while 0 and 2 do.
    tooltip["name_txt"].setText(std::to_string(number) + noun + (number == 1 ? "" : "s"));
    tooltip.moveTo({tooltip.position().x, icon.bounds().centre().y});
    tooltip.show();
  });
  icon.on(Gesture::Out, [&tooltip] { tooltip.hide(); });
}

}  // namespace vestry::levels::level1
