/*
 * Wires the screens that follow a finished level: captions and results go into the clips of
 * `root`, and listeners lead to another screen or out to a link. Results are read once, at set-up,
 * so a level has to be recorded in `services.progress` before its screen is entered, as
 * GameScreen::recordEscape() does. Game complete leads to the final page, and that to the title or
 * level select.
 */
#include "shell/completion_pages.hpp"

#include "shell/link_buttons.hpp"
#include "shell/more_games_panel.hpp"
#include "shell/score.hpp"
#include "shell/screen_labels.hpp"
#include "stage/check_box.hpp"

namespace vestry::shell {
namespace {

constexpr double checkBoxTextSize = 35;

/// The boxes are there to be ticked; nothing reads them.
void setUpCheckBox(stage::Clip& clip, std::string_view label, bool checked) {
  stage::CheckBox box(clip);
  box.setChecked(checked);
  box.setLabel(label);
  box.setTextFormat(checkBoxTextSize, device::white);
}

void setUpStoreButtons(stage::Clip& root, const Services& services) {
  const Links& links = services.links;
  const Settings& settings = services.settings;
  // Each listener keeps its own copy of the address but points back at `links`, which must
  // therefore outlive the buttons.
  root["rate_btn"].onClick(links.opener(settings.storePage));
  root["store_own"].onClick(links.opener(settings.storePage));
  root["store_other"].onClick(links.opener(settings.otherGamePage));
  root["try_btn"].onClick(links.opener(settings.developerPage));
  root["try_btn2"].onClick(links.opener(settings.developerPage));
}

}  // namespace

void setUpLevelComplete(stage::Clip& root, Services& services) {
  const Captions& captions = services.captions;
  const int level = services.currentLevel;
  // With `level` at 3 the key is IDS_TR_LEVELCOM_3=, one heading for each level.
  captions.fill(root["heading"], numberedKey("IDS_TR_LEVELCOM_", level));
  captions.fill(root["score_caption"], "IDS_TR_LEVEL_SCORE=");
  captions.fill(root["nextbtnn"], "IDS_TR_NEXT=");
  root["levelscore_txt"].setText(std::to_string(services.progress.score(level)));

  // `currentLevel` is left alone, so level select opens on the page of the level just finished.
  root["nextbtnn"].onPress([&root] { root.goTo(screens::levelSelect); });
  setUpRateButton(root, services);
  setUpMoreGamesButton(root, services);
}

void setUpGameComplete(stage::Clip& root, Services& services) {
  const Captions& captions = services.captions;
  captions.fill(root["heading"], "IDS_TR_CONGRATULATION=");
  captions.fill(root["score_caption"], "IDS_TR_GAME_SCORE=");
  captions.fill(root["time_caption"], "IDS_TR_OVER_ALL_TIME=");
  captions.fill(root["nextbtnn1"], "IDS_TR_NEXT=");
  root["totalscore_mc"].setText(std::to_string(services.progress.overallScore()));
  root["totaltime_mc"].setText(timeText(services.progress.overallTime()));

  root["nextbtnn1"].onPress([&root] { root.goTo(screens::finalPage); });
  setUpRateButton(root, services);
  setUpMoreGamesButton(root, services);

  // The music plays on behind the store page.
  services.music.stopFollowingApp();
  // Has to follow stopFollowingApp(), since opening the page can put the game in the background.
  // It needs no tap and happens at each set-up of this screen.
  services.links.open(services.settings.storePage);
}

void setUpFinalPage(stage::Clip& root, Services& services) {
  const Captions& captions = services.captions;
  setUpCheckBox(root["box1"], captions.text("IDS_TR_WELL_DONE="), /*checked=*/true);
  setUpCheckBox(root["box2"], captions.text("IDS_TR_PLAY_AGAIN="), /*checked=*/false);
  setUpCheckBox(root["box3"], captions.text("IDS_TR_RATE_THIS_GAME="), /*checked=*/false);
  captions.fill(root["Again_btn"], "IDS_TR_REPLAY=");
  captions.fill(root["level_btn"], "IDS_TR_LEVEL_SELECT=");

  root["Again_btn"].onPress([&root, &services] {
    // Comes before the change of screen, so that the results are already restored when the title
    // is set up.
    services.progress.restoreResults();
    root.goTo(screens::title);
  });
  root["level_btn"].onClick([&root] { root.goTo(screens::levelSelect); });
  setUpRateButton(root, services);
  setUpMoreGamesButton(root, services);
  setUpStoreButtons(root, services);

  stage::Clip& panel = root["gamesPanel_mc"];
  panel.attach<MoreGamesPanel>(panel, services.links, services.settings.moreGamesPages);
}

}  // namespace vestry::shell
