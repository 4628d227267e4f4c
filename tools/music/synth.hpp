#pragma once

#include <span>

#include "audio.hpp"

namespace vestry::music {

/// One fading sine wave of a tone.
struct Partial {
  double ratio;  ///< To the note's frequency.
  double amplitude;
  double life;  ///< Seconds until it has fallen to 1/e.
};

struct Instrument {
  std::span<const Partial> partials;
  double gain;
  Seconds attack;
  Seconds release;
};

struct Note {
  const Instrument* instrument;
  double frequency;
  Seconds start;
  Seconds length;
  double touch;
  double pan;  ///< From -1, left, to 1, right.
};

/// Mixes the note into the loop. What rings past the end comes round at the start.
void sound(const Note& note, Audio& loop);

}  // namespace vestry::music
