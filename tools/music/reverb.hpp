#pragma once

#include "audio.hpp"

namespace vestry::music {

/// Places the loop in a stone room. The echo of its end is heard over its start.
void reverberate(Audio& loop);

}  // namespace vestry::music
