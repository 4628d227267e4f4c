#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "hosts/headless/host.hpp"
#include "shell/game.hpp"

namespace vestry::hosts::headless {

class CairoPainter;

}  // namespace vestry::hosts::headless

namespace vestry::hosts::native {
class Bitmap;
}  // namespace vestry::hosts::native

namespace vestry::hosts::headless {

/// Where the build gathers the game's files.
std::filesystem::path builtData();

struct Options {
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> store{};  ///< A folder; without one, the store is in memory.
  std::filesystem::path data = builtData();
};

/// The whole game from start-up, with a clock that moves only when told. Once the game has exited,
/// input and time do nothing.
class Run {
 public:
  using Options = headless::Options;
  /// A sixtieth of a second, rounded up.
  static constexpr stage::Duration frameTime{16'667};

  explicit Run(const Options& options = {});
  /// With `files` in place of `options.data`, so that runs can share what they have read.
  Run(const Options& options, std::shared_ptr<device::Files> files);
  ~Run();

  void down(device::Point at);
  void move(device::Point to);
  void up(device::Point at);
  void tap(device::Point at);
  /// Sixty frames a second, and a shorter one for what is left.
  void wait(stage::Duration time);
  void back();
  void activate();
  void deactivate();
  void tilt(const device::Tilt& reading);

  /// Writes the screen as a PNG, one pixel a stage unit. Throws where it cannot.
  void shot(const std::filesystem::path& file);
  /// The screen as it is now, one pixel a stage unit.
  const native::Bitmap& paint();

  /// Hears what a recording needs. While one listens, no frame is skipped.
  struct Watcher {
    std::function<void(device::Point)> pressed;
    std::function<void(stage::Duration)> frameShown;  ///< With the time since start-up.
  };
  void watch(Watcher watcher) { watcher_ = std::move(watcher); }

  shell::Game& game() { return game_; }
  const shell::Game& game() const { return game_; }
  const std::vector<std::string>& opened() const { return host_.record().opened; }
  bool musicPlaying() const { return host_.record().musicPlaying; }
  bool exited() const { return host_.record().exited; }
  const std::vector<std::string>& log() const { return host_.record().log; }
  /// All input so far as lines for `playtest`, which replays them exactly from the same seed.
  const std::string& script() const { return script_; }

 private:
  /// Adds a line to the script, and tells whether the game is still there to hear it.
  bool note(std::string_view command, std::initializer_list<double> numbers = {});

  Host host_;
  shell::Game game_;
  std::unique_ptr<CairoPainter> painter_;  ///< Made for the first shot; most runs take none.
  std::string script_;
  Watcher watcher_;
  stage::Duration sinceStart_{};
};

}  // namespace vestry::hosts::headless
