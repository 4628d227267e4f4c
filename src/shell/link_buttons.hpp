#pragma once

#include "shell/services.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// The two buttons that several screens share: each gets its caption and its link.
void setUpRateButton(stage::Clip& root, const Services& services);
void setUpMoreGamesButton(stage::Clip& root, const Services& services);

}  // namespace vestry::shell
