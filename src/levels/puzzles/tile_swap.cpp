/*
 * Lays out a board of pictures, lets presses turn up any tiles that start face down, and then
 * swaps tiles in twos. Between presses chosen_ holds the first tile of an open pair, or null. The
 * frames shown are compared with the target after every press, so one that swaps nothing can solve
 * the board too.
 */
#include "levels/puzzles/tile_swap.hpp"

#include <algorithm>

#include "levels/common/level.hpp"

namespace vestry::levels::puzzles {
namespace {

// Lists of different length never match. Frames 3, 1 meet the target 0, 1.
bool meets(const std::vector<int>& frames, const std::vector<int>& target) {
  return std::equal(frames.begin(), frames.end(), target.begin(), target.end(),
                    [](int frame, int wanted) { return wanted == 0 || frame == wanted; });
}

class Board {
 public:
  Board(const Cue& cue, TileSwap rules)
      : cue_(cue), rules_(std::move(rules)), tiles_(cue.clip, rules_.tiles, rules_.count) {
    const int first = rules_.firstPicture;
    if (rules_.target.empty()) {
      for (const int picture : inOrder(rules_.count)) rules_.target.push_back(first + picture - 1);
    }
    if (rules_.start.empty()) {
      rules_.start = cue.level.random().generateRandom(first, first + rules_.count - 1);
    }
    if (rules_.faceDown) {
      tiles_.show(std::vector<int>(rules_.start.size(), *rules_.faceDown));
    } else {
      tiles_.show(rules_.start);
    }
    if (rules_.waitsForGate && !rules_.gate.holds()) return;
    tiles_.on(Gesture::Press, [this](int number) { press(number); });
  }

 private:
  // Needs faceDown to be set, and to differ from every start frame, or a tile turned up would
  // still count as down.
  bool allUp() const {
    const std::vector<int> frames = tiles_.frames();
    return std::find(frames.begin(), frames.end(), *rules_.faceDown) == frames.end();
  }

  void press(int number) {
    Clip& tile = tiles_[number];
    if (rules_.faceDown && !allUp()) {
      tile.goTo(rules_.start.at(static_cast<std::size_t>(number - 1)));
    } else if (Clip* first = std::exchange(chosen_, nullptr)) {
      // chosen_ is already null here, so the next press begins a new pair; a tile pressed twice
      // only loses its glow.
      first->setGlow({});
      const int frame = first->frame();
      first->goTo(tile.frame());
      tile.goTo(frame);
    } else {
      chosen_ = &tile;
      tile.raise();
      tile.setGlow(cue_.level.family().strip.itemGlow);
    }

    if (!meets(tiles_.frames(), rules_.target) || !rules_.gate.holds()) return;
    // This press may just have lit the tile as the first of a pair.
    tile.setGlow({});
    tiles_.disarm();
    rules_.success.run(cue_);
  }

  Cue cue_;
  TileSwap rules_;
  Parts tiles_;
  Clip* chosen_ = nullptr;
};

}  // namespace

void TileSwap::arm(const Cue& cue) const { cue.clip.attach<Board>(cue, *this); }

}  // namespace vestry::levels::puzzles
