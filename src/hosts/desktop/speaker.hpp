#pragma once

#include <SDL_mixer.h>

#include <filesystem>

#include "device/host.hpp"
#include "hosts/desktop/sdl.hpp"

namespace vestry::hosts::desktop {

/// Plays music, or nothing where there is no sound device. The device is open only while it plays.
class Speaker final : public device::Sound {
 public:
  Speaker(std::filesystem::path data, device::Host& host);
  ~Speaker() override { close(); }

  void loop(std::string_view name) override;
  void stopAll() override { close(); }

 private:
  void close();

  std::filesystem::path data_;
  device::Host& host_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace vestry::hosts::desktop
