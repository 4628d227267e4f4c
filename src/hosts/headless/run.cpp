/*
 * Drives the game by hand. Each input and each wait first passes through `note`, which adds it to
 * the script and tells whether the game still runs; then it goes to the stage or the game. Only
 * `wait` moves the clock.
 */
#include "hosts/headless/run.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "hosts/headless/cairo_painter.hpp"
#include "hosts/native/data_folder.hpp"

namespace vestry::hosts::headless {
namespace {

using stage::Duration;
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

/// The end of the first frame that is not over before `time`.
Duration endOfFrameAt(Duration time) {
  // Taking off one tick keeps a time that is already a frame's end in that frame: 16,667 gives
  // 16,667, while 16,668 gives 33,334.
  const Frames before = std::chrono::floor<Frames>(time - Duration{1});
  return std::chrono::ceil<Duration>(before + Frames{1});
}

}  // namespace

std::filesystem::path builtData() { return VESTRY_DATA_DIR; }

Run::Run(const Options& options)
    : Run(options, std::make_shared<native::DataFolder>(options.data)) {}

// `game_` is built on `host_`, so the host must stay declared before it.
Run::Run(const Options& options, std::shared_ptr<device::Files> files)
    : host_(std::move(files), options.store, options.seed), game_(host_) {}

// Defined here because the header only declares `CairoPainter`, and deleting it needs the whole
// type.
Run::~Run() = default;

void Run::down(device::Point at) {
  if (!note("down", {at.x, at.y})) return;
  // Told before the game, so that a press which ends the game is still heard.
  if (watcher_.pressed) watcher_.pressed(at);
  game_.stage().pointer().down(at);
}

void Run::move(device::Point to) {
  if (note("move", {to.x, to.y})) game_.stage().pointer().move(to);
}

void Run::up(device::Point at) {
  if (note("up", {at.x, at.y})) game_.stage().pointer().up(at);
}

void Run::tap(device::Point at) {
  if (!note("tap", {at.x, at.y})) return;
  if (watcher_.pressed) watcher_.pressed(at);
  game_.stage().pointer().down(at);
  // The press itself may have made the game exit.
  if (!exited()) game_.stage().pointer().up(at);
}

// Frames are counted from the start of each call. Unwatched, 100 ms with nothing due is a single
// step; watched, it is six. A wait of zero still advances the stage once, by nothing.
void Run::wait(Duration time) {
  if (!note("wait", {std::chrono::duration<double, std::milli>(time).count()})) return;
  stage::Stage& stage = game_.stage();
  Duration passed{};
  do {
    // Frames in which nothing is due change nothing, so they join the next one that does.
    const bool watched = static_cast<bool>(watcher_.frameShown);
    // At least one tick, or the loop would stand still at a frame's end, where
    // `endOfFrameAt(passed)` is `passed` itself.
    const Duration idle =
        watched ? Duration{1} : std::max(stage.idleFor().value_or(time), Duration{1});
    const Duration next = std::min(endOfFrameAt(passed + idle), time);
    stage.advance(next - passed);
    sinceStart_ += next - passed;
    passed = next;
    if (watched) watcher_.frameShown(sinceStart_);
  } while (passed < time && !exited());
}

void Run::back() {
  if (note("back")) game_.backKey();
}

void Run::activate() {
  if (note("activate")) game_.activate();
}

void Run::deactivate() {
  if (note("deactivate")) game_.deactivate();
}

void Run::tilt(const device::Tilt& reading) {
  if (note("tilt", {reading.x, reading.y, reading.z})) game_.stage().tilt(reading);
}

void Run::shot(const std::filesystem::path& file) {
  // Also makes the painter that the next line uses.
  paint();
  painter_->writePng(file);
}

// The same bitmap serves every call, so the next one overwrites what an earlier reference shows.
const native::Bitmap& Run::paint() {
  if (!painter_) painter_ = std::make_unique<CairoPainter>();
  painter_->clear();
  painter_->paint(game_.stage());
  return painter_->bitmap();
}

bool Run::note(std::string_view command, std::initializer_list<double> numbers) {
  script_ += command;
  for (const double number : numbers) {
    std::array<char, 32> digits{};  // The shortest form that reads back as the same number.
    script_ += ' ';
    script_.append(digits.begin(), std::to_chars(digits.begin(), digits.end(), number).ptr);
  }
  script_ += '\n';
  return !exited();
}

}  // namespace vestry::hosts::headless
