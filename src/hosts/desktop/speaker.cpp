#include "hosts/desktop/speaker.hpp"

#include <utility>

namespace vestry::hosts::desktop {
namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
/// Nothing has to sound on cue, and a long buffer wakes the processor seldom.
constexpr int bufferedSamples = 4096;
constexpr int forever = -1;

}  // namespace

Speaker::Speaker(std::filesystem::path data, device::Host& host)
    : data_(std::move(data)), host_(host) {}

void Speaker::loop(std::string_view name) {
  close();
  if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferedSamples) == 0) {
    music_.reset(Mix_LoadMUS((data_ / name).c_str()));
  }
  if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0) {
    host_.log(std::string("no music: ") + SDL_GetError());
    close();
  }
}

void Speaker::close() {
  music_.reset();
  Mix_CloseAudio();
}

}  // namespace vestry::hosts::desktop
