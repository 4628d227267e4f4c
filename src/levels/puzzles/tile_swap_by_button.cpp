/*
 * Shuffles the tiles, then keeps two choices: taps fill them, and the button writes the remembered
 * frame of each to the tile of the other. While pending_ is true, the next tap is the second of a
 * pair. Taps and swaps both end in test(), which runs the Success handed to it.
 */
#include "levels/puzzles/tile_swap_by_button.hpp"

#include "levels/common/level.hpp"

namespace vestry::levels::puzzles {
namespace {

struct Choice {
  Clip* tile = nullptr;
  int frame = 0;
};

class Switchboard {
 public:
  Switchboard(const Cue& cue, TileSwapByButton rules)
      : cue_(cue),
        rules_(std::move(rules)),
        tiles_(cue.clip, rules_.tiles, rules_.count),
        button_(cue.clip[rules_.button]) {
    cue.clip.afterOnThisFrame({}, [this] {
      tiles_.show(cue_.level.random().generateRandom(1, rules_.count));
      tiles_.on(Gesture::Press, [this](int number) { tap(tiles_[number]); });
      button_.onPress([this] { swap(); });
    });
  }

 private:
  void tap(Clip& tile) {
    last_ = {&tile, tile.frame()};
    if (pending_) {
      pending_ = false;
      tile.setGlow(rules_.chosenGlow);
      // The same tile tapped twice loses its glow, and a swap would then leave it as it is.
      if (&tile == first_.tile) clearGlows();
    } else {
      pending_ = true;
      clearGlows();
      first_ = last_;
      tile.setGlow(rules_.chosenGlow);
    }
    test(rules_.byTile);
  }

  void swap() {
    if (first_.tile == nullptr) return;
    constexpr int pressedLook = 2;
    pending_ = false;
    if (button_.frameCount() >= pressedLook) button_.playFrom(pressedLook);
    // If tile 2 showed 5 and tile 4 showed 1, they now show 1 and 5. The remembered frames stay,
    // so another press without a tap writes the same again and does not swap back.
    first_.tile->goTo(last_.frame);
    last_.tile->goTo(first_.frame);
    first_.tile->setGlow({});
    last_.tile->setGlow({});
    test(rules_.byButton);
  }

  void test(const Success& success) {
    if (tiles_.frames() != inOrder(rules_.count) || !rules_.gate.holds()) return;
    // Both ways in are shut, or a tap just after a swap would solve it a second time.
    tiles_.disarm();
    button_.disarm();
    success.run(cue_);
  }

  void clearGlows() {
    for (Clip* tile : tiles_) tile->setGlow({});
  }

  Cue cue_;
  TileSwapByButton rules_;
  Parts tiles_;
  Clip& button_;
  Choice first_;
  Choice last_;
  bool pending_ = false;
};

}  // namespace

void TileSwapByButton::arm(const Cue& cue) const { cue.clip.attach<Switchboard>(cue, *this); }

}  // namespace vestry::levels::puzzles
