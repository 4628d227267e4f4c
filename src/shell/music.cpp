#include "shell/music.hpp"

namespace vestry::shell {

void Music::restart() {
  stop();
  // The first title comes up by itself, even behind another app. Then the music waits.
  if (cued_ || inFront_) play();
  cued_ = true;
  followsApp_ = true;
}

void Music::stop() {
  sound_.stopAll();
  playing_ = false;
}

void Music::setMuted(bool muted) {
  muted_ = muted;
  if (muted) {
    stop();
  } else {
    play();
  }
}

void Music::activate() {
  inFront_ = true;
  if (followsApp_) play();
}

void Music::deactivate() {
  inFront_ = false;
  if (followsApp_) stop();
}

void Music::play() {
  if (muted_ || playing_) return;
  sound_.loop("music/bgSound.ogg");
  playing_ = true;
}

}  // namespace vestry::shell
