#pragma once

#include "shell/services.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// `languageChanged` is for captions that show over the title without being part of it.
void setUpTitle(stage::Clip& root, Services& services, stage::Action languageChanged);

}  // namespace vestry::shell
