#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "hosts/headless/run.hpp"
#include "hosts/native/owned.hpp"

namespace vestry::hosts::headless {

/// Encodes a run, frame by frame, as a WebM video through ffmpeg, with a fading ring where each
/// press landed so that a viewer sees what was tapped.
class Film {
 public:
  static constexpr int framesPerSecond = 24;

  /// Listens to the run from now on. Throws where ffmpeg cannot be started.
  Film(Run& run, const std::filesystem::path& file);
  Film(const Film&) = delete;
  Film& operator=(const Film&) = delete;
  ~Film();

  /// Ends the file. Throws where ffmpeg did not make it.
  void finish();

 private:
  struct Press {
    device::Point at;
    stage::Duration when;
  };

  void frameShown(stage::Duration now);
  void markPresses(const native::Bitmap& screen, stage::Duration now);

  Run& run_;
  native::Owned<std::FILE, ::fclose> encoder_;  ///< The pipe into ffmpeg, until `finish`.
  int process_ = 0;
  std::vector<Press> presses_;
  stage::Duration nextFrame_{};
};

}  // namespace vestry::hosts::headless
