/*
 * Defines stereo frames and converts time to a frame count for the music code.
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace vestry::music {

using Seconds = std::chrono::duration<double>;

constexpr int sampleRate = 44100;

struct Frame {
  double left = 0;
  double right = 0;
};

using Audio = std::vector<Frame>;

constexpr std::size_t framesIn(Seconds time) {
  // The cast drops any part of a frame.
  return static_cast<std::size_t>(time.count() * sampleRate);
}

}  // namespace vestry::music
