#include <benchmark/benchmark.h>

#include "hosts/headless/cairo_painter.hpp"
#include "levels/common/level.hpp"
#include "support/driver.hpp"

namespace vestry {
namespace {

using namespace std::chrono_literals;
using hosts::headless::CairoPainter;
using hosts::headless::Run;

/// Far busier than any room: of 500 clips that all listen, a tenth tween and a tenth play, and the
/// pointer moves past them all.
void frameOfLogicWith500Clips(benchmark::State& state) {
  const auto pack = std::make_shared<const stage::Pack>(
      stage::Pack{.symbols = {stage::Symbol{.frameCount = 10}}});
  stage::Stage stage;
  for (int number = 0; number < 500; ++number) {
    stage::Clip& clip = stage.root().add(pack, "clip" + std::to_string(number));
    clip.moveTo({2.0 * number, 100});
    clip.setArea({0, 0, 50, 50});
    clip.onPress([] {});
    if (number % 10 == 0) clip.playFrom(1);
    if (number % 10 == 1) {
      clip.tween({.duration = 1s, .y = 300, .repeats = stage::Tween::forever, .yoyo = true});
    }
  }
  for ([[maybe_unused]] auto _ : state) {
    stage.pointer().move({600, 600});
    stage.advance(Run::frameTime);
  }
}
BENCHMARK(frameOfLogicWith500Clips)->Unit(benchmark::kMicrosecond);

/// Enters each close-up of level 1 in turn, and decodes and paints all that is then on screen.
void changeOfViewUncached(benchmark::State& state) {
  constexpr int closeUps = 10;
  tests::Driver run;
  run.startLevel(1);
  CairoPainter painter;
  int turn = 0;
  for ([[maybe_unused]] auto _ : state) {
    painter.dropCache();
    run.game().level()->clip().goTo("zoom" + std::to_string(turn++ % closeUps + 1));
    painter.clear();
    painter.paint(run.game().stage());
  }
}
BENCHMARK(changeOfViewUncached)->Unit(benchmark::kMillisecond)->Iterations(50);

void repaintWithoutAGraphicsCard(benchmark::State& state) {
  tests::Driver run;
  run.startLevel(1);
  CairoPainter painter;
  for ([[maybe_unused]] auto _ : state) {
    painter.clear();
    painter.paint(run.game().stage());
  }
}
BENCHMARK(repaintWithoutAGraphicsCard)->Unit(benchmark::kMillisecond);

/// Zooms the party parlour 18 times onto its shelf and out again, painting every frame as a phone
/// would, and tells how much the painter then keeps decoded.
void zoomIntoTheParlour(benchmark::State& state) {
  tests::Driver run;
  run.startLevel(6);
  CairoPainter painter;
  const stage::Clip& room = run.game().level()->clip();
  const stage::Clip& picture = room["baseImage"];
  for ([[maybe_unused]] auto _ : state) {
    if (!picture.tweening()) {
      for (const char* control : {"hit10", "back_btn"}) {
        if (const std::optional<stage::Point> at = run.game().stage().pointOn(room[control])) {
          run.tap(*at);
          break;
        }
      }
    }
    run.wait(Run::frameTime);
    painter.clear();
    painter.paint(run.game().stage());
  }
  state.counters["decodedMB"] = static_cast<double>(painter.cachedBytes()) / 1e6;
  state.counters["boundMB"] = static_cast<double>(CairoPainter::cacheBudget) / 1e6;
}
BENCHMARK(zoomIntoTheParlour)->Unit(benchmark::kMillisecond)->Iterations(600);

void idleHourInALevel(benchmark::State& state) {
  tests::Driver run;
  run.startLevel(1);
  for ([[maybe_unused]] auto _ : state) run.wait(1h);
}
BENCHMARK(idleHourInALevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestry
