/*
 * Fills the title's captions, hooks up its language picker and play button, and cues the music. A
 * chosen language runs through one callback that switches, stores and redraws.
 */
#include "shell/title_screen.hpp"

#include "shell/language_picker.hpp"
#include "shell/link_buttons.hpp"
#include "shell/screen_labels.hpp"

namespace vestry::shell {
namespace {

void showInChosenLanguage(stage::Clip& root, const Services& services) {
  services.captions.fill(root["title1"], "IDS_TR_Title=");
  services.captions.fill(root["play_btn"], "IDS_TR_PLAY=");
  setUpRateButton(root, services);
}

}  // namespace

void setUpTitle(stage::Clip& root, Services& services, stage::Action languageChanged) {
  showInChosenLanguage(root, services);

  const auto chosen = [&root, &services, languageChanged = std::move(languageChanged)](
                          int language, int flagFrame) {
    // The switch comes first, since the captions are filled again from this same object.
    services.captions.setLanguage(language);
    services.progress.storeLanguage(language, flagFrame);
    showInChosenLanguage(root, services);
    languageChanged();
  };
  root["combobox"].attach<LanguagePicker>(root, services.captions.language(), chosen);

  root["play_btn"].onPress([&root, &services] {
    // Set before goTo, which can run the next screen's scripts before it returns.
    services.currentLevel = 1;
    root.goTo(screens::levelSelect);
  });
  services.music.restart();
}

}  // namespace vestry::shell
