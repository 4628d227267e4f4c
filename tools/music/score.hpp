#pragma once

#include <span>
#include <string_view>

#include "audio.hpp"

namespace vestry::music {

/// Three-four time, 72 crotchets a minute.
constexpr int quaversInBar = 6;
constexpr Seconds barLength{2.5};
constexpr Seconds quaver = barLength / quaversInBar;

/// Who has the tune. In `Both` the music box doubles the piano an octave higher.
enum class Lead { Piano, MusicBox, Both };

/// Pitches are written "C#4" or "Bb2", with middle C as "C4".
struct Bar {
  std::string_view bass;
  std::string_view chord;  ///< Three voices, from low to high.
  std::string_view tune;   ///< Each note is "pitch:quavers"; the pitch "-" is a rest.
  double dynamic;          ///< 1 at the climax.
};

struct Section {
  Lead lead;
  std::string_view figure;  ///< The chord's voice (1-3, or "-") that the piano plays each quaver.
  std::span<const Bar> bars;
};

std::span<const Section> score();

}  // namespace vestry::music
