/*
 * Exposes the game to JavaScript as a class whose methods the page calls for time, painting, input
 * and changes of state. Calls that make the game do something run through `guarded`, which hands
 * the message of a C++ exception to the page's `fail`. The queries `idleFor`, `needsPaint` and
 * `showsHand` answer directly.
 */
#include "hosts/web/app.hpp"

#include <emscripten/bind.h>

#include <exception>
#include <limits>

namespace vestry::hosts::web {

template <typename Action>
void App::guarded(Action action) {
  try {
    // Catches what derives from `std::exception`; anything else passes through to the caller.
    action();
  } catch (const std::exception& error) {
    page_.call<void>("fail", std::string{error.what()});
  }
}

// The parameter is moved from, so the others take the member `page_`, which must stay declared
// before them. The game is made in the body, where `guarded` can report a failed start.
App::App(emscripten::val page) : page_(std::move(page)), host_(page_), painter_(page_["screen"]) {
  guarded([&] { game_.emplace(host_); });
}

void App::advance(double elapsed) {
  // JavaScript numbers arrive as doubles; the fraction of a microsecond is dropped, so 16666.7
  // becomes 16666.
  guarded([&] { game_->stage().advance(stage::Duration{static_cast<std::int64_t>(elapsed)}); });
}

double App::idleFor() const {
  // No value means that nothing is due, which the page sees as `Infinity`.
  const auto idle = game_->stage().idleFor();
  return idle ? static_cast<double>(idle->count()) : std::numeric_limits<double>::infinity();
}

bool App::needsPaint() const { return game_->stage().needsPaint(); }

void App::paint() {
  guarded([&] { game_->stage().paint(painter_); });
}

void App::move(double x, double y) {
  guarded([&] { game_->stage().pointer().move({x, y}); });
}

void App::down(double x, double y) {
  guarded([&] { game_->stage().pointer().down({x, y}); });
}

void App::up(double x, double y) {
  guarded([&] { game_->stage().pointer().up({x, y}); });
}

void App::cancel() {
  guarded([&] { game_->stage().pointer().cancel(); });
}

bool App::showsHand() const { return game_->stage().pointer().showsHand(); }

void App::tilt(double x, double y, double z) {
  guarded([&] { game_->stage().tilt({x, y, z}); });
}

void App::backKey() {
  guarded([&] { game_->backKey(); });
}

void App::activate() {
  guarded([&] { game_->activate(); });
}

void App::deactivate() {
  guarded([&] { game_->deactivate(); });
}

// The quoted names are what the page calls, so renaming one here breaks its callers there.
EMSCRIPTEN_BINDINGS(vestry) {
  emscripten::constant("stageWidth", device::stageRect.width);
  emscripten::constant("stageHeight", device::stageRect.height);
  emscripten::class_<App>("App")
      .constructor<emscripten::val>()
      .function("advance", &App::advance)
      .function("idleFor", &App::idleFor)
      .function("needsPaint", &App::needsPaint)
      .function("paint", &App::paint)
      .function("move", &App::move)
      .function("down", &App::down)
      .function("up", &App::up)
      .function("cancel", &App::cancel)
      .function("showsHand", &App::showsHand)
      .function("tilt", &App::tilt)
      .function("backKey", &App::backKey)
      .function("activate", &App::activate)
      .function("deactivate", &App::deactivate);
}

}  // namespace vestry::hosts::web
