// Figures of the whole game rather than of the stage: start-up, each level's changes of view, and
// the memory of one long sitting.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#include <sys/resource.h>

#include "hosts/headless/cairo_painter.hpp"
#include "levels/catalogue.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry {
namespace {

using namespace std::chrono_literals;
using hosts::headless::CairoPainter;
using hosts::headless::Run;
using tests::Player;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double bytesInMB = 1e6;

double residentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages >> pages;  // The second figure is the resident set.
  return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / bytesInMB;
}

double peakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  constexpr double kilobyte = 1e3;
  return static_cast<double>(usage.ru_maxrss) * kilobyte / bytesInMB;
}

/// From a fresh install through every level to the game-complete page. `starting` hears the number
/// of each level before it starts.
void playEveryLevel(
    Player& me, const std::function<void(int)>& starting = [](int) {}) {
  for (int level = 1; level <= levels::levelCount; ++level) {
    starting(level);
    me.startLevel(level);
    tests::playToTheEnd(me);
    me.tap(level < levels::levelCount ? "nextbtnn" : "nextbtnn1");
  }
}

/// From nothing to the first frame painted, the game's files read from a warm disk cache.
void firstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Run run;
    benchmark::DoNotOptimize(run.paint());
  }
}
BENCHMARK(firstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Plays every level in turn from a fresh install, and each time a place or panel first comes into
/// view decodes and paints the whole screen from nothing: the worst that a change of view can cost.
void changeOfView(benchmark::State& state) {
  std::vector<std::vector<double>> times(levels::levelCount + 1);
  for ([[maybe_unused]] auto _ : state) {
    Player me;
    CairoPainter painter;
    int level = 0;
    me.onSight = [&](const std::string&) {
      const auto start = std::chrono::steady_clock::now();
      painter.dropCache();
      painter.clear();
      painter.paint(me.game().stage());
      times[level].push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    };
    playEveryLevel(me, [&level](int number) { level = number; });
  }
  for (int level = 1; level <= levels::levelCount; ++level) {
    std::vector<double>& own = times[level];
    std::ranges::sort(own);
    const std::string name = "level" + std::to_string(level);
    state.counters[name + "MedianMs"] = own[own.size() / 2];
    state.counters[name + "WorstMs"] = own.back();
  }
}
BENCHMARK(changeOfView)->Unit(benchmark::kSecond)->Iterations(1);

/// One sitting: every level played in turn from a fresh install, each new place painted, then
/// fifty more level starts. Tells the peak of resident memory and whether it keeps climbing.
void wholeSitting(benchmark::State& state) {
  constexpr int laterStarts = 50;
  double afterFirstRound = 0;
  double afterLast = 0;
  for ([[maybe_unused]] auto _ : state) {
    Player me;
    me.onSight = [&me](const std::string&) { me.paint(); };
    playEveryLevel(me);
    me.tap("level_btn");
    for (int start = 0; start < laterStarts; ++start) {
      me.startLevel(start % levels::levelCount + 1);
      me.paint();
      me.tap("options");
      me.wait(1s);
      me.closeAdvert();
      me.tap("optionsPanel.levelSelectBtn");
      if (start + 1 == levels::levelCount) afterFirstRound = residentMB();
    }
    afterLast = residentMB();
  }
  state.counters["peakMB"] = peakResidentMB();
  state.counters["after14StartsMB"] = afterFirstRound;
  state.counters["after50StartsMB"] = afterLast;
}
BENCHMARK(wholeSitting)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vestry
