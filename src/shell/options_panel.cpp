/*
 * Runs a panel that slides in over a level, with buttons for the sound, a walkthrough and other
 * screens. Opening and closing both go through setOpen, which keeps the clock, the blocker, the
 * buttons' touch and the slide in step. The sound button keeps no state of its own: it is redrawn
 * from the music service after each toggle.
 */
#include "shell/options_panel.hpp"

#include "shell/screen_labels.hpp"

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;

constexpr stage::Point openAt{600, 350};
constexpr stage::Point closedAt{600, -350};
constexpr auto slideTime = 500ms;
constexpr int soundingFrame = 1;
constexpr int mutedFrame = 2;

}  // namespace

OptionsPanel::OptionsPanel(stage::Clip& root, Services& services, LevelClock& clock)
    : panel_(root["optionsPanel"]),
      blocker_(root["stopPanel"]),
      services_(services),
      clock_(clock) {
  panel_.moveTo(closedAt);

  const Captions& captions = services.captions;
  captions.fill(panel_["heading"], "IDS_TR_OPTION=");
  captions.fill(panel_["menuBtn"], "IDS_TR_MENU=");
  captions.fill(panel_["walk_mc"], "IDS_TR_WALKTHROUGH=");
  captions.fill(panel_["levelSelectBtn"], "IDS_TR_LEVEL_SELECT=");
  showSound();

  panel_["closeOp"].onClick([this] { setOpen(false); });
  panel_["menuBtn"].onClick([&root] { root.goTo(screens::title); });
  panel_["sound"].onClick([this] { toggleSound(); });
  panel_["walk_mc"].onClick([this] { openWalkthrough(); });
  panel_["levelSelectBtn"].onClick([&root] { root.goTo(screens::levelSelect); });
}

void OptionsPanel::setOpen(bool open) {
  clock_.setPaused(open);
  blocker_.setVisible(open);
  // The buttons of a closing panel pass under the finger, and must not catch a second tap.
  for (const auto& part : panel_.children()) part->setTouchable(open);
  const stage::Point to = open ? openAt : closedAt;
  panel_.tween({.duration = slideTime, .x = to.x, .y = to.y});
}

void OptionsPanel::toggleSound() {
  services_.music.setMuted(!services_.music.muted());
  showSound();
}

/// The caption names what a tap will do.
void OptionsPanel::showSound() {
  const bool muted = services_.music.muted();
  stage::Clip& button = panel_["sound"];
  // The frame comes first: entering one can remake the button's children, and a caption filled
  // before that could go with them.
  button.goTo(muted ? mutedFrame : soundingFrame);
  services_.captions.fill(button, muted ? "IDS_TR_SOUND_ON=" : "IDS_TR_SOUND_OFF=");
}

void OptionsPanel::openWalkthrough() {
  // Levels count from 1 and the array from 0, so level 3 takes entry 2. A level of 0 would wrap to
  // a huge index, which at() answers with an exception.
  const auto index = static_cast<std::size_t>(services_.currentLevel - 1);
  services_.links.open(services_.settings.walkthroughs.at(index));
}

}  // namespace vestry::shell
