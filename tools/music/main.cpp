// Renders the game's music from its score: render_music OUTPUT.ogg

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "ogg_writer.hpp"
#include "performance.hpp"
#include "reverb.hpp"

namespace vestry::music {
namespace {

constexpr double levelInDecibels = -22;

void setLevel(Audio& loop) {
  double energy = 0;
  for (const auto [left, right] : loop) energy += (left * left + right * right) / 2;
  const double rms = std::sqrt(energy / static_cast<double>(loop.size()));
  const double gain = std::pow(10, levelInDecibels / 20) / rms;
  for (Frame& frame : loop) frame = {frame.left * gain, frame.right * gain};
}

/// Begins the file in the lull before the first note, where both channels cross zero, so that
/// playback starts without a click and the encoder meets no attack at the seam.
void moveSeamToLull(Audio& loop) {
  const auto before = [&](Seconds time) {
    return loop.end() - static_cast<std::ptrdiff_t>(framesIn(time));
  };
  const auto quieter = [](Frame a, Frame b) {
    return std::hypot(a.left, a.right) < std::hypot(b.left, b.right);
  };
  const auto seam = std::min_element(before(quaver), before(quaver / 2), quieter);
  std::rotate(loop.begin(), seam, loop.end());
}

Audio render() {
  const Performance performance = perform(score());
  Audio loop(framesIn(performance.length));
  for (const Note& note : performance.notes) sound(note, loop);
  reverberate(loop);
  setLevel(loop);
  moveSeamToLull(loop);
  return loop;
}

}  // namespace
}  // namespace vestry::music

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_music OUTPUT.ogg\n";
    return EXIT_FAILURE;
  }
  try {
    vestry::music::writeOgg(vestry::music::render(), argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "render_music: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
