/*
 * Fills the box and the list from `languages` and passes a choice on through `chosen_`. The box
 * toggles the list; a press on the list or on the cover around it closes it.
 */
#include "shell/language_picker.hpp"

#include "shell/languages.hpp"

namespace vestry::shell {
namespace {

void showLanguage(stage::Clip& entry, int number) {
  const Language& language = languageNumbered(number);
  entry["txt"].setText(language.name);
  entry["flag"].goTo(language.flag);
}

}  // namespace

LanguagePicker::LanguagePicker(stage::Clip& root, int language, Chosen chosen)
    : box_(root["combobox"]),
      list_(root["langbox"]),
      elsewhere_(root["langbox_cover"]),
      chosen_(std::move(chosen)) {
  showLanguage(box_, language);
  box_.onPress([this] { setOpen(!list_.visible()); });
  list_.onPress([this] { setOpen(false); });
  elsewhere_.onPress([this] { setOpen(false); });
  for (int number = 1; number <= languageCount; ++number) {
    // The list needs an entry for each number from 1 to languageCount.
    stage::Clip& entry = list_.numbered("lb", number);
    showLanguage(entry, number);
    entry.onPress([this, number] { choose(number); });
  }
}

void LanguagePicker::setOpen(bool open) {
  list_.setVisible(open);
  elsewhere_.setVisible(open);
}

void LanguagePicker::choose(int language) {
  showLanguage(box_, language);
  setOpen(false);
  // Comes after showLanguage(), since the frame is read back from the flag clip that it has just
  // moved.
  chosen_(language, box_["flag"].frame());
}

}  // namespace vestry::shell
