#pragma once

#include <vector>

#include "levels/common/script.hpp"

/// A puzzle kind is a plain value with a member `void arm(const Cue&) const`, which wires the parts
/// inside the cue's clip. `Script::puzzle` arms it each time its frame is entered.
namespace vestry::levels::puzzles {

/// What follows the solving move. The scripts' paths start at the puzzle's clip.
struct Success {
  Script atOnce{};
  Duration delay{};
  Script then{};  ///< Dropped, like any step of the clip, if its view is left first.

  void run(const Cue& cue) const;
};

/// The children `name(1)` to `name(count)` of a clip.
class Parts {
 public:
  Parts(Clip& holder, Numbered name, int count);

  /// From 1.
  Clip& operator[](int number) const { return *clips_.at(static_cast<std::size_t>(number - 1)); }
  int size() const { return static_cast<int>(clips_.size()); }
  auto begin() const { return clips_.begin(); }
  auto end() const { return clips_.end(); }

  std::vector<int> frames() const;
  /// Sends the first parts to the given frames.
  void show(const std::vector<int>& frames) const;
  /// `listener` gets the part's number.
  void on(Gesture gesture, const std::function<void(int)>& listener) const;
  void disarm() const;

 private:
  std::vector<Clip*> clips_;
};

/// Sends `name(1)` to `name(count)` to the frames 1 to `count`, in a new random order each time
/// it runs: the picture of a shuffled board seen from further off.
Script shuffles(Numbered name, int count);

/// One frame on, and from the last to the first.
void turn(Clip& dial);

/// 1, 2, ... `count`.
std::vector<int> inOrder(int count);

}  // namespace vestry::levels::puzzles
