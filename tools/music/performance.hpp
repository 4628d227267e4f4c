#pragma once

#include <span>
#include <vector>

#include "score.hpp"
#include "synth.hpp"

namespace vestry::music {

struct Performance {
  std::vector<Note> notes;
  Seconds length{};  ///< To the last bar line; notes ring on beyond it.
};

/// Shares the score out among the instruments. Throws on a bar that is miswritten.
Performance perform(std::span<const Section> sections);

}  // namespace vestry::music
