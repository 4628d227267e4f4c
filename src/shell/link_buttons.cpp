/*
 * Gives shared buttons their caption and link; each caller's `root` must hold the clip named here.
 */
#include "shell/link_buttons.hpp"

namespace vestry::shell {

void setUpRateButton(stage::Clip& root, const Services& services) {
  stage::Clip& button = root["Rate_mc"];
  // The language number serves as the frame number, so the frames must keep the order of
  // `languages`.
  button["Rate"].goTo(services.captions.language());
  services.captions.fill(button["Rate"], "IDS_TR_RATE_THIS_GAME=");
  button.onClick(services.links.opener(services.settings.storePage));
}

void setUpMoreGamesButton(stage::Clip& root, const Services& services) {
  stage::Clip& button = root["more_btn"];
  services.captions.fill(button, "IDS_TR_MORE_GAMES=");
  button.onClick(services.links.opener(services.settings.developerPage));
}

}  // namespace vestry::shell
