#pragma once

#include "levels/catalogue.hpp"
#include "shell/advert_service.hpp"
#include "shell/level_clock.hpp"
#include "shell/options_panel.hpp"
#include "shell/services.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// One visit of the game screen: fetches the current level, starts it, and is the shell it sees.
class GameScreen final : public levels::Shell {
 public:
  GameScreen(stage::Clip& root, Services& services, AdvertService& adverts);

  /// Null while its pack is on the way.
  const levels::Level* level() const { return level_; }

  void startClock() override { clock_.start(); }
  void coverOptions(bool covered) override { optionsCover_.setVisible(covered); }
  void interAdFun() override;
  void recordEscape() override;
  void showCompletion() override;

 private:
  void startWhenFetched();
  void setLoading(bool loading);

  stage::Clip& root_;
  stage::Clip& container_;
  stage::Clip& loadingSign_;
  stage::Clip& optionsButton_;
  stage::Clip& optionsCover_;
  Services& services_;
  AdvertService& adverts_;
  const int number_;
  LevelClock clock_;
  OptionsPanel options_;
  const levels::Level* level_ = nullptr;
};

}  // namespace vestry::shell
