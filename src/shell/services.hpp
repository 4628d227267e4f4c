#pragma once

#include "device/host.hpp"
#include "nature/random_number.hpp"
#include "shell/captions.hpp"
#include "shell/links.hpp"
#include "shell/music.hpp"
#include "shell/progress.hpp"
#include "shell/settings.hpp"

namespace vestry::shell {

/// What outlives the screens, and is shared by them.
struct Services {
  explicit Services(device::Host& device) : host(device) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  device::Host& host;
  const Settings settings = Settings::load(host);
  Links links{host};
  Music music{host.sound()};
  Progress progress{host};
  Captions captions{host.files(), progress.language()};
  nature::RandomNumber random{host.seed()};
  int currentLevel = levels::levelCount;  ///< The one being played, or the last that was.
};

}  // namespace vestry::shell
