/*
 * Gives the puzzle kinds their shared pieces: running what follows a solve, and finding, reading
 * and moving numbered clips. Parts keeps plain pointers to the clips it found when built, so it
 * must not outlive them.
 */
#include "levels/puzzles/puzzle.hpp"

#include <numeric>

#include "levels/common/level.hpp"

namespace vestry::levels::puzzles {

void Success::run(const Cue& cue) const {
  atOnce.run(cue);
  // Without a delay both scripts run within this call, in order.
  if (delay == Duration::zero()) {
    then.run(cue);
  } else {
    Script{}.after(delay, then).run(cue);
  }
}

Script shuffles(Numbered name, int count) {
  return then().does([name, count](const Cue& cue) {
    Parts{cue.clip, name, count}.show(cue.level.random().generateRandom(1, count));
  });
}

Parts::Parts(Clip& holder, Numbered name, int count) {
  for (int number = 1; number <= count; ++number) clips_.push_back(&holder[name(number)]);
}

std::vector<int> Parts::frames() const {
  std::vector<int> frames;
  frames.reserve(clips_.size());
  for (const Clip* part : clips_) frames.push_back(part->frame());
  return frames;
}

void Parts::show(const std::vector<int>& frames) const {
  // Fewer frames than parts leave the rest alone; more make at() throw.
  for (std::size_t i = 0; i < frames.size(); ++i) clips_.at(i)->goTo(frames[i]);
}

void Parts::on(Gesture gesture, const std::function<void(int)>& listener) const {
  for (int number = 1; number <= size(); ++number) {
    (*this)[number].on(gesture, [listener, number] { listener(number); });
  }
}

void Parts::disarm() const {
  for (Clip* part : clips_) part->disarm();
}

// On a dial of 4 frames, 3 leads to 3 % 4 + 1 = 4, and 4 to 0 + 1 = 1.
void turn(Clip& dial) { dial.goTo(dial.frame() % dial.frameCount() + 1); }

std::vector<int> inOrder(int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

}  // namespace vestry::levels::puzzles
