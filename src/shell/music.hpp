#pragma once

#include "device/host.hpp"

namespace vestry::shell {

/// The one music track. Muting is not stored: every run starts with sound on.
class Music {
 public:
  explicit Music(device::Sound& sound) : sound_(sound) {}

  /// The title's cue: plays from the beginning unless muted, and follows the app from here on.
  void restart();
  void stop();
  bool muted() const { return muted_; }
  void setMuted(bool muted);

  void activate();
  void deactivate();
  /// Until the next `restart`, activation and deactivation leave the music alone.
  void stopFollowingApp() { followsApp_ = false; }

 private:
  void play();

  device::Sound& sound_;
  bool playing_ = false;
  bool muted_ = false;
  bool cued_ = false;  ///< Whether the title has been shown yet.
  bool followsApp_ = false;
  bool inFront_ = true;
};

}  // namespace vestry::shell
