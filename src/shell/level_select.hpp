/*
 * Level select: the tiles, their pager and the way into a level.
 */
#pragma once

#include "shell/services.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

void setUpLevelSelect(stage::Clip& root, Services& services);

}  // namespace vestry::shell
