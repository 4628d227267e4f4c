/*
 * Ties the parts together: the preloader hands the shell's pack to addShell(), which builds the
 * adverts and the exit dialog on the new root, and when done sets that root playing. From there
 * each frame entered goes through setUpScreen(), which picks the wiring by the frame's label.
 */
#include "shell/mainclass.hpp"

#include "shell/completion_pages.hpp"
#include "shell/house_adverts.hpp"
#include "shell/level_select.hpp"
#include "shell/screen_labels.hpp"
#include "shell/title_screen.hpp"

namespace vestry::shell {
namespace {
constexpr int passageToTitle = 2;
}  // namespace

Mainclass::Mainclass(device::Host& host, stage::Stage& stage)
    : services_(host),
      preloader_(stage.root(), host.files(),
                 {.arrived = [this, &stage](auto pack) { addShell(stage.root(), std::move(pack)); },
                  .done = [this] { root_->playFrom(passageToTitle); }}) {}

void Mainclass::backKey() {
  // A back key pressed before the shell has arrived does nothing.
  if (exitDialog_) exitDialog_->show();
}

void Mainclass::addShell(stage::Clip& holder, std::shared_ptr<const stage::Pack> pack) {
  root_ = &holder.add(std::move(pack), "", [this](stage::Clip& root) {
    root.onEnter([this](stage::Clip& entered) { setUpScreen(entered); });
  });
  // Made after `root_`, whose clips it looks up, and needed before any game screen, which takes
  // `*adverts_`.
  adverts_ = std::make_unique<HouseAdverts>(*root_);
  adverts_->showBanner(services_.settings.bannerId);
  exitDialog_.emplace((*root_)["gamesClose_mc"], services_.captions, [this] { quit(); });
}

void Mainclass::setUpScreen(stage::Clip& root) {
  // On every screen, because a level can end under the open options panel.
  root["stopPanel"].hide();

  const std::string_view label = root.label();
  // A frame without a label is no screen, so the playhead is not stopped there.
  if (label.empty()) return;
  root.stop();

  if (label == screens::title) {
    // The exit dialog outlasts the screens, so the title gets a way to refill its captions.
    setUpTitle(root, services_, [this] { exitDialog_->fillCaptions(); });
  } else if (label == screens::levelSelect) {
    setUpLevelSelect(root, services_);
  } else if (label == screens::game) {
    setUpGameScreen(root);
  } else if (label == screens::levelComplete) {
    setUpLevelComplete(root, services_);
  } else if (label == screens::gameComplete) {
    setUpGameComplete(root, services_);
  } else if (label == screens::finalPage) {
    setUpFinalPage(root, services_);
  }
}

void Mainclass::setUpGameScreen(stage::Clip& root) {
  stage::Clip& container = root["cont_mc"];
  game_ = &container.attach<GameScreen>(root, services_, *adverts_);
  // The GameScreen goes with its container; without this reset level() would follow a dangling
  // pointer.
  container.onRemoved([this] { game_ = nullptr; });
}

void Mainclass::quit() {
  services_.music.stop();
  services_.host.exit();
}

}  // namespace vestry::shell
