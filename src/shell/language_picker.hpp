#pragma once

#include <functional>

#include "stage/clip.hpp"

namespace vestry::shell {

/// The title's box with the chosen language, and the list of all that a tap on it opens.
class LanguagePicker {
 public:
  using Chosen = std::function<void(int language, int flagFrame)>;

  LanguagePicker(stage::Clip& root, int language, Chosen chosen);
  LanguagePicker(const LanguagePicker&) = delete;
  LanguagePicker& operator=(const LanguagePicker&) = delete;

 private:
  void setOpen(bool open);
  void choose(int language);

  stage::Clip& box_;
  stage::Clip& list_;
  stage::Clip& elsewhere_;  ///< Lies under the open list and over the rest of the screen.
  Chosen chosen_;
};

}  // namespace vestry::shell
