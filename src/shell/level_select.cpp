/*
 * Captions the screen, opens the pager on the current level's page and sets up a tile for each
 * level, from which a press leads into the game.
 */
#include "shell/level_select.hpp"

#include "levels/catalogue.hpp"
#include "shell/level_pager.hpp"
#include "shell/link_buttons.hpp"
#include "shell/screen_labels.hpp"

namespace vestry::shell {
namespace {

constexpr int lockedFrame = 1;
constexpr int unlockedFrame = 2;

void setUpTile(stage::Clip& root, Services& services, int level) {
  stage::Clip& tile = root["coml.comlevel"].numbered("levl", level);
  const bool unlocked = services.progress.isUnlocked(level);
  tile.goTo(unlocked ? unlockedFrame : lockedFrame);
  services.captions.fill(tile, numberedKey("IDS_TR_LEVEL_", level));
  // Frame and caption are set by now; a tile that is locked or not built just gets no listener.
  if (!unlocked || !levels::isBuilt(level)) return;

  tile.onPress([&root, &services, level] {
    // Set before goTo(), because GameScreen copies the number when it is made.
    services.currentLevel = level;
    root.goTo(screens::game);
  });
}

}  // namespace

void setUpLevelSelect(stage::Clip& root, Services& services) {
  services.captions.fill(root["heading"], "IDS_TR_LEVEL_SELECT=");
  services.captions.fill(root["coml.comlevel.coming_soon"], "IDS_TR_COMING_SOON=");
  setUpMoreGamesButton(root, services);
  root["coml"].attach<LevelPager>(root, services.currentLevel);
  for (int level = 1; level <= levels::levelCount; ++level) setUpTile(root, services, level);
}

}  // namespace vestry::shell
