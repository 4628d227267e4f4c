#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "device/host.hpp"
#include "shell/advert_service.hpp"
#include "shell/exit_dialog.hpp"
#include "shell/game_screen.hpp"
#include "shell/preloader.hpp"
#include "shell/services.hpp"
#include "stage/stage.hpp"

namespace vestry::shell {

/// The root of the game: puts the shell on the stage and wires each screen as it is shown.
class Mainclass {
 public:
  Mainclass(device::Host& host, stage::Stage& stage);

  void backKey();
  void activate() { services_.music.activate(); }
  void deactivate() { services_.music.deactivate(); }

  std::string_view screen() const { return root_ != nullptr ? root_->label() : ""; }
  const levels::Level* level() const { return game_ != nullptr ? game_->level() : nullptr; }
  bool advertShowing() const { return adverts_ && adverts_->interstitialShowing(); }

 private:
  void addShell(stage::Clip& holder, std::shared_ptr<const stage::Pack> pack);
  void setUpScreen(stage::Clip& root);
  void setUpGameScreen(stage::Clip& root);
  void quit();

  Services services_;
  // These three are empty until the shell's pack has arrived.
  stage::Clip* root_ = nullptr;
  std::unique_ptr<AdvertService> adverts_;
  std::optional<ExitDialog> exitDialog_;
  GameScreen* game_ = nullptr;
  Preloader preloader_;  ///< Last, since it may hand the pack over while it is being made.
};

}  // namespace vestry::shell
