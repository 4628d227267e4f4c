/*
 * Adds one note to a looped recording by summing its fading sine waves frame by frame. `sound`
 * builds a Resonator for each partial, steps them all once per frame, shapes the sum with `swell`
 * at both ends and adds it to what the loop already holds. The loop must not be empty, as its size
 * is the modulus that wraps the index.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vestry::music {
namespace {

/// A fading sine by recurrence, far cheaper than a `sin` and an `exp` for every sample.
class Resonator {
 public:
  Resonator(const Partial& partial, double frequency) {
    const double angle = 2 * std::numbers::pi * frequency * partial.ratio / sampleRate;
    const double fade = std::exp(-1 / (partial.life * sampleRate));
    pull_ = 2 * fade * std::cos(angle);
    drag_ = fade * fade;
    // With `previous_` at 0, this first sample starts the recurrence as a sine rising from
    // silence.
    value_ = partial.amplitude * std::sin(angle);
  }

  double next() {
    const double following = pull_ * value_ - drag_ * previous_;
    previous_ = value_;
    value_ = following;
    return previous_;
  }

 private:
  double pull_;
  double drag_;
  double value_;
  double previous_ = 0;
};

/// From 0 to 1 over `span` frames, with no corner to click at.
double swell(std::size_t frame, std::size_t span) {
  const double x = std::min(1.0, static_cast<double>(frame) / static_cast<double>(span));
  return x * x * (3 - 2 * x);
}

}  // namespace

void sound(const Note& note, Audio& loop) {
  const Instrument& instrument = *note.instrument;
  std::vector<Resonator> resonators;
  for (const Partial& partial : instrument.partials)
    resonators.emplace_back(partial, note.frequency);

  const double gain = instrument.gain * note.touch;
  // The squares of the two factors sum to 1, so panning keeps the power even: a centred note gets
  // about 0.707 on each side.
  const double left = gain * std::sqrt((1 - note.pan) / 2);
  const double right = gain * std::sqrt((1 + note.pan) / 2);
  const std::size_t start = framesIn(note.start);
  const std::size_t attack = framesIn(instrument.attack);
  const std::size_t release = framesIn(instrument.release);
  const std::size_t length = framesIn(note.length) + release;

  for (std::size_t i = 0; i < length; ++i) {
    double sample = 0;
    for (Resonator& resonator : resonators) sample += resonator.next();
    // The second swell counts the frames left, so the fall begins once the note's own length is
    // over.
    sample *= swell(i, attack) * swell(length - i, release);
    Frame& frame = loop[(start + i) % loop.size()];
    frame.left += sample * left;
    frame.right += sample * right;
  }
}

}  // namespace vestry::music
