/*
 * Takes one level from its pack to its end. While the pack is missing, the loading sign's frame
 * handler tries the fetch again at every frame. Once started, the level calls back through the
 * levels::Shell methods to run the clock, record the escape and move on to the completion screen.
 */
#include "shell/game_screen.hpp"

#include "shell/screen_labels.hpp"

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;

constexpr auto spinTime = 1200ms;
constexpr double fullTurn = 360;

}  // namespace

GameScreen::GameScreen(stage::Clip& root, Services& services, AdvertService& adverts)
    : root_(root),
      container_(root["cont_mc"]),
      loadingSign_(root["loading"]),
      optionsButton_(root["options"]),
      optionsCover_(root["ophide"]),
      services_(services),
      adverts_(adverts),
      number_(services.currentLevel),
      clock_(container_, [this] { services_.progress.countSecond(number_); }),
      options_(root, services, clock_) {
  optionsButton_.onClick([this] {
    interAdFun();
    options_.open();
  });
  // Put off rather than called here, since the level is given `*this` and must not start on a
  // half-built GameScreen.
  container_.after(0ms, [this] { startWhenFetched(); });
}

void GameScreen::startWhenFetched() {
  const std::string name = "packs/level" + std::to_string(number_) + ".pack";
  const auto bytes = services_.host.files().fetch(name).bytes;
  // Comes before the start: with the bytes at hand it takes the frame handler off, so the level is
  // started once.
  setLoading(!bytes);
  if (!bytes) return;
  level_ =
      &levels::startLevel(number_, container_, stage::Pack::parse(bytes), *this, services_.random);
}

void GameScreen::setLoading(bool loading) {
  // The sign's visibility doubles as the state. Without this check each retry would begin the
  // spinner's turn anew.
  if (loading == loadingSign_.visible()) return;
  loadingSign_.setVisible(loading);
  stage::Clip& spinner = loadingSign_["spinner"];
  if (loading) {
    loadingSign_.onEveryFrame([this] { startWhenFetched(); });
    spinner.tween({.duration = spinTime,
                   .rotation = fullTurn,
                   .ease = stage::Tween::Ease::Linear,
                   .repeats = stage::Tween::forever});
  } else {
    loadingSign_.onEveryFrame({});
    spinner.stopTween();
  }
}

void GameScreen::interAdFun() {
  // A call with no advert ready only orders one, for a later call to show.
  if (adverts_.interstitialReady()) {
    adverts_.showInterstitial();
  } else {
    adverts_.requestInterstitial(services_.settings.interstitialId);
  }
}

void GameScreen::recordEscape() {
  optionsButton_.hide();
  clock_.stop();
  services_.progress.complete(number_);
}

void GameScreen::showCompletion() {
  root_.goTo(number_ == levels::levelCount ? screens::gameComplete : screens::levelComplete);
}

}  // namespace vestry::shell
