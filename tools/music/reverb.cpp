#include "reverb.hpp"

#include <cmath>
#include <iterator>

namespace vestry::music {
namespace {

constexpr Seconds decayTime{2.8};
constexpr double decayedTo = 0.001;
constexpr double brightness = 0.55;
constexpr double wetGain = 0.11;

// Primes, so that no two echoes fall in step.
constexpr std::size_t delays[] = {1109, 1327, 1559, 1801, 2053, 2311,
                                  2609, 2927, 3271, 3637, 4021, 4447};

/// A delay that dulls and weakens what passes through it.
class Echo {
 public:
  explicit Echo(std::size_t delay)
      : line_(delay),
        loss_(std::pow(decayedTo, static_cast<double>(delay) / framesIn(decayTime))) {}

  double heard() const { return heard_; }

  void feed(double sample) {
    line_[cursor_] = sample;
    if (++cursor_ == line_.size()) cursor_ = 0;
    heard_ += brightness * (loss_ * line_[cursor_] - heard_);
  }

 private:
  std::vector<double> line_;
  double loss_;
  std::size_t cursor_ = 0;
  double heard_ = 0;
};

/// A feedback delay network: a Householder reflection scatters each echo into all the others.
class Room {
 public:
  Frame answer(Frame dry) {
    Frame wet;
    for (std::size_t i = 0; i < echoes_.size(); i += 2) {
      wet.left += echoes_[i].heard();
      wet.right += echoes_[i + 1].heard();
    }
    const double scattered = 2 * (wet.left + wet.right) / std::size(delays);
    for (std::size_t i = 0; i < echoes_.size(); i += 2) {
      echoes_[i].feed(dry.left + echoes_[i].heard() - scattered);
      echoes_[i + 1].feed(dry.right + echoes_[i + 1].heard() - scattered);
    }
    return wet;
  }

 private:
  std::vector<Echo> echoes_ = std::vector<Echo>(std::begin(delays), std::end(delays));
};

}  // namespace

void reverberate(Audio& loop) {
  Room room;
  // The room hears the ending first, as it will have on every turn of the loop but the first.
  for (std::size_t i = loop.size() - framesIn(2 * decayTime); i < loop.size(); ++i) {
    room.answer(loop[i]);
  }
  for (Frame& frame : loop) {
    const Frame wet = room.answer(frame);
    frame.left += wetGain * wet.left;
    frame.right += wetGain * wet.right;
  }
}

}  // namespace vestry::music
