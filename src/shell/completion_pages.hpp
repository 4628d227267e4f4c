#pragma once

#include "shell/services.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// After any level but the last: its score.
void setUpLevelComplete(stage::Clip& root, Services& services);
/// After the last level: the overall score and time. It opens the game's store page.
void setUpGameComplete(stage::Clip& root, Services& services);
/// After that: play again, level select, and the ways to more games.
void setUpFinalPage(stage::Clip& root, Services& services);

}  // namespace vestry::shell
