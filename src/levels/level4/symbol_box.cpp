/*
 * Runs a two-stage lid on one set of tiles: symbols are swapped into order, then needles are
 * turned to a code. The first stage changes the face clip inside a tile, the second the tile's own
 * frame. One press listener serves both, and turnOver() switches it for good from swap() to
 * turn(). In the second stage show() moves the tiles and keeps the marks, and success needs frames
 * and marks to agree.
 */
#include "levels/level4/symbol_box.hpp"

#include <algorithm>
#include <memory>

#include "levels/common/level.hpp"

namespace vestry::levels::level4 {
namespace {

using puzzles::Parts;

constexpr int firstNeedle = 2;

class Box : public std::enable_shared_from_this<Box> {
 public:
  Box(const Cue& cue, SymbolBox rules)
      : cue_(cue),
        rules_(std::move(rules)),
        tiles_(cue.clip, rules_.tiles, static_cast<int>(rules_.symbols.size())) {
    // Tiles count from 1 but symbols from index 0. The number of symbols also sets the number of
    // tiles, so code, rest and reveal need an entry for each; at() throws on a shorter list.
    for (int tile = 1; tile <= tiles_.size(); ++tile) face(tile).goTo(symbolOn(tile - 1));
  }

  /// The listeners keep it: it ends with its tiles.
  void arm() {
    tiles_.on(Gesture::Press, [self = shared_from_this()](int tile) {
      if (self->turningOver_) {
        self->turn(tile);
      } else {
        self->swap(tile);
      }
    });
  }

 private:
  int symbolOn(int index) const { return rules_.symbols.at(static_cast<std::size_t>(index)); }
  Clip& face(int tile) const { return tiles_[tile][rules_.face]; }
  int of(const std::vector<int>& byTile, int tile) const {
    return byTile.at(static_cast<std::size_t>(tile - 1));
  }

  // ---- Symbols into order

  void swap(int tile) {
    // The first press picks a tile and the second trades faces with it. Pressing the same tile
    // twice trades it with itself, which just drops the choice. From 3, 1, 2, 4, trading tiles 1
    // and 2, then 2 and 3, gives 1, 2, 3, 4.
    if (pending_ == 0) {
      pending_ = tile;
      tiles_[tile].setGlow(cue_.level.family().strip.itemGlow);
    } else {
      tiles_[pending_].setGlow({});
      const int frame = face(pending_).frame();
      face(pending_).goTo(face(tile).frame());
      face(tile).goTo(frame);
      pending_ = 0;
    }
    // Tested after a first press too: symbols put in order while the gate was shut turn over on
    // the next press once it holds.
    if (inOrder() && rules_.gate.holds()) turnOver();
  }

  bool inOrder() const {
    for (int tile = 1; tile <= tiles_.size(); ++tile) {
      if (face(tile).frame() != tile) return false;
    }
    return true;
  }

  void turnOver() {
    // A tile can still be picked here, when a first press starts the turnover, and its glow must
    // not last into the needle stage.
    if (pending_ != 0) tiles_[std::exchange(pending_, 0)].setGlow({});
    turningOver_ = true;
    cue_.level.blockers().hold(cue_.clip);
    for (int tile = 1; tile <= tiles_.size(); ++tile) {
      const Duration at = rules_.reveal.at(static_cast<std::size_t>(tile - 1));
      cue_.clip.after(at, [self = shared_from_this(), tile] {
        self->show(tile, self->of(self->rules_.rest, tile));
        // The highest-numbered tile gives input back, so its reveal should be the latest.
        if (tile == self->tiles_.size()) self->cue_.level.blockers().release(self->cue_.clip);
      });
    }
  }

  // ---- Needles to the code

  void turn(int tile) {
    Clip& turned = tiles_[tile];
    // Past the last frame a tile goes to frame 2, so turning never brings frame 1 back.
    show(tile, turned.frame() == turned.frameCount() ? firstNeedle : turned.frame() + 1);

    // Every tile after it in the order rests, and so do those before it unless all are on the code.
    const auto place = std::find(rules_.turns.begin(), rules_.turns.end(), tile);
    const bool earlierOnCode = std::all_of(rules_.turns.begin(), place, [this](int earlier) {
      return tiles_[earlier].frame() == of(rules_.code, earlier);
    });
    // The pressed tile itself is skipped and keeps its new frame even when it was out of turn.
    for (auto other = rules_.turns.begin(); other != rules_.turns.end(); ++other) {
      if (other > place || (other < place && !earlierOnCode)) show(*other, of(rules_.rest, *other));
    }

    if (tiles_.frames() != rules_.code || !Condition{*rules_.marks}.holds()) return;
    tiles_.disarm();
    rules_.success.run(cue_);
  }

  /// A tile keeps its mark only on its code, and only while the tiles before it keep theirs.
  void show(int tile, int frame) {
    tiles_[tile].goTo(frame);
    const int turn = static_cast<int>(std::find(rules_.turns.begin(), rules_.turns.end(), tile) -
                                      rules_.turns.begin() + 1);
    const int code = of(rules_.code, tile);
    FlagRow& marks = *rules_.marks;
    if (frame == code) {
      bool earlierMarked = true;
      for (int earlier = 1; earlier < turn; ++earlier) {
        earlierMarked = earlierMarked && marks[earlier];
      }
      if (earlierMarked) {
        marks[turn].set();
      } else {
        // Reaching the code too early earns no mark and also wipes those of the turns before it,
        // which turn() then sends back to rest if any is off its code.
        for (int cleared = 1; cleared <= turn; ++cleared) marks[cleared].clear();
      }
    } else if (frame == code + 1 || (frame == code - 1 && frame >= firstNeedle)) {
      marks[turn].clear();
    }
  }

  Cue cue_;
  SymbolBox rules_;
  Parts tiles_;
  int pending_ = 0;
  bool turningOver_ = false;
};

}  // namespace

void SymbolBox::arm(const Cue& cue) const { std::make_shared<Box>(cue, *this)->arm(); }

}  // namespace vestry::levels::level4
