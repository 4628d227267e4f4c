/*
 * Steps compass tiles through their needles until all stand on the code. Revealing, pressing and
 * resting all go through show(), which also keeps one mark per turn, so frames and marks change
 * together. A press moves its own tile first, then sends others back to rest, and success needs
 * both the frames and the marks to agree. The listeners and timers share ownership of the puzzle.
 */
#include "levels/level4/compass_tiles.hpp"

#include <algorithm>
#include <memory>

#include "levels/common/level.hpp"

namespace vestry::levels::level4 {
namespace {

using puzzles::Parts;

constexpr int firstNeedle = 2;

class Compasses : public std::enable_shared_from_this<Compasses> {
 public:
  // tiles_ is built from rules_ after the argument has been moved from, so rules_ must stay
  // declared before it.
  Compasses(const Cue& cue, CompassTiles rules)
      : cue_(cue),
        rules_(std::move(rules)),
        tiles_(cue.clip, rules_.tiles, static_cast<int>(rules_.code.size())) {}

  /// The listeners keep it: it ends with its tiles.
  void arm() {
    tiles_.on(Gesture::Press, [self = shared_from_this()](int tile) { self->turn(tile); });
    cue_.level.blockers().hold(cue_.clip);
    for (int tile = 1; tile <= tiles_.size(); ++tile) {
      cue_.clip.after(of(rules_.reveal, tile), [self = shared_from_this(), tile] {
        self->show(tile, self->of(self->rules_.rest, tile));
        // Input stays held until the highest-numbered tile shows, so no other tile's reveal should
        // be later than that one's.
        if (tile == self->tiles_.size()) self->cue_.level.blockers().release(self->cue_.clip);
      });
    }
  }

 private:
  template <class T>
  static T of(const std::vector<T>& byTile, int tile) {
    return byTile.at(static_cast<std::size_t>(tile - 1));
  }

  void turn(int tile) {
    Clip& turned = tiles_[tile];
    show(tile, turned.frame() == turned.frameCount() ? firstNeedle : turned.frame() + 1);

    // Every tile after it in the order rests, and so do those before it unless all are on the code.
    const auto place = std::find(rules_.turns.begin(), rules_.turns.end(), tile);
    // With turns 1, 4, 2, 3, a press on tile 2 rests tile 3; tiles 1 and 4 keep their frames only
    // if both are on their codes. The first tile has none before it, so this is true for it.
    const bool earlierOnCode = std::all_of(rules_.turns.begin(), place, [this](int earlier) {
      return tiles_[earlier].frame() == of(rules_.code, earlier);
    });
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
        for (int cleared = 1; cleared <= turn; ++cleared) marks[cleared].clear();
      }
    } else if (frame == code + 1 || (frame == code - 1 && frame >= firstNeedle)) {
      // Both neighbours of the code drop the mark. Code 5 with rest 6 therefore loses its mark on
      // going to rest, so a rest frame belongs beside its code.
      marks[turn].clear();
    }
  }

  Cue cue_;
  CompassTiles rules_;
  Parts tiles_;
};

}  // namespace

void CompassTiles::arm(const Cue& cue) const { std::make_shared<Compasses>(cue, *this)->arm(); }

}  // namespace vestry::levels::level4
