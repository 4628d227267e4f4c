#pragma once

#include "shell/level_clock.hpp"
#include "shell/services.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// The panel that drops over a level and holds its clock.
class OptionsPanel {
 public:
  OptionsPanel(stage::Clip& root, Services& services, LevelClock& clock);
  OptionsPanel(const OptionsPanel&) = delete;
  OptionsPanel& operator=(const OptionsPanel&) = delete;

  void open() { setOpen(true); }

 private:
  void setOpen(bool open);
  void toggleSound();
  void showSound();
  void openWalkthrough();

  stage::Clip& panel_;
  stage::Clip& blocker_;
  Services& services_;
  LevelClock& clock_;
};

}  // namespace vestry::shell
