/*
 * Runs a board on which a ball is dragged into the cup matching its frame. A press starts the
 * drag, each move checks for collisions and progress along the gate's path, and the release judges
 * the drop. Collisions, wrong drops and right drops all end in letGo(), which sends the ball home
 * and arms the look button again. The results are kept in the caller's done flags, while the path
 * is kept in passed_ on the board.
 */
#include "levels/level2/colour_drop.hpp"

#include <algorithm>
#include <array>

namespace vestry::levels::level2 {
namespace {

constexpr Point home{0.95, -108.1};
constexpr Point gateShut{42.55, -102.95};
constexpr Point gateOpen{231.3, -116.15};
/// The cups that open the gate, passed in this order.
constexpr std::array pocketPath{2, 3, 1};
constexpr int obstacleCount = 6;
constexpr Duration flight = 1s;
constexpr Duration settling = 300ms;

class Board {
 public:
  Board(const Cue& cue, ColourDrop rules)
      : cue_(cue),
        rules_(std::move(rules)),
        ball_(cue.clip["ball1"]),
        look_(cue.clip["round"]),
        gate_(cue.clip["hit5"]),
        cups_(cue.clip, {"color"}, cupCount()),
        lamps_(cue.clip, {"arrow"}, cupCount()),
        obstacles_(cue.clip, {"hit"}, obstacleCount) {
    ball_.goTo(1);
    lamps_.show(std::vector<int>(static_cast<std::size_t>(cupCount()), 1));
    ball_.onPress([this] { grab(); });
    armLook();
  }

 private:
  // The highest cup number among the drops, which sizes both cups and lamps. The constructor calls
  // it while initialising members, so rules_ must stay declared before cups_ and lamps_.
  int cupCount() const {
    int count = 0;
    for (const ColourDrop::Drop& drop : rules_.drops) count = std::max(count, drop.cup);
    return count;
  }

  // Expects a drop for any frame the ball can be released on, as the search result is used
  // directly.
  const ColourDrop::Drop& dropFor(int look) const {
    return *std::find_if(rules_.drops.begin(), rules_.drops.end(),
                         [look](const ColourDrop::Drop& drop) { return drop.look == look; });
  }

  void armLook() {
    look_.onPress([this] { puzzles::turn(ball_); });
  }

  void grab() {
    ball_.stopTween();  // A ball caught in flight stays in the hand.
    ball_.startDrag(Clip::Grip::Centred);
    watching_ = true;
    ball_.onStageMove([this](Point) { moved(); });
    ball_.onStageRelease([this] { released(); });
  }

  void moved() {
    if (!watching_) return;
    // The emblem can't be turned while the ball is dragged; letGo() gives the button back.
    look_.disarm();
    const bool struck = ball_.overlaps(look_) || std::any_of(obstacles_.begin(), obstacles_.end(),
                                                             [this](const Clip* obstacle) {
                                                               return ball_.overlaps(*obstacle);
                                                             });
    if (struck) {
      // Removed first, so that the player's later release of the button isn't judged as a drop.
      // The move handler stays, and watching_ makes it idle until the next grab.
      ball_.onStageRelease({});
      letGo();
    }
    markPath();
  }

  /// The marks of the gate's path follow the ball, whatever else happens.
  void markPath() {
    // The path is cup 2, then 3, then 1, and the last step counts only with the gated drop's
    // emblem. Reaching a step forgets the later ones: touching cup 2 again after the gate has
    // opened shuts it, and cups 3 and 1 must be passed anew. A collision or a wrong drop leaves
    // passed_ as it is.
    const int gatedLook = gatedDrop().look;
    for (std::size_t step = 0; step < pocketPath.size(); ++step) {
      if (!ball_.overlaps(cups_[pocketPath[step]])) continue;
      if (step > 0 && !passed_[step - 1]) continue;
      const bool last = step + 1 == pocketPath.size();
      if (last && ball_.frame() != gatedLook) continue;
      gate_.moveTo(last ? gateOpen : gateShut);
      passed_[step] = true;
      std::fill(passed_.begin() + static_cast<std::ptrdiff_t>(step) + 1, passed_.end(), false);
    }
  }

  const ColourDrop::Drop& gatedDrop() const {
    return *std::find_if(rules_.drops.begin(), rules_.drops.end(),
                         [](const ColourDrop::Drop& drop) { return drop.throughThePocketGate; });
  }

  void released() {
    ball_.onStageRelease({});
    const ColourDrop::Drop& drop = dropFor(ball_.frame());
    const bool right = ball_.overlaps(cups_[drop.cup]) && rules_.gate.holds() &&
                       (!drop.throughThePocketGate || passed_.back());
    if (!right) {
      // One wrong drop undoes the right ones before it, so the cups must be filled in an unbroken
      // run.
      for (const ColourDrop::Drop& each : rules_.drops) each.done.clear();
      for (Clip* lamp : lamps_) lamp->goTo(1);
      letGo();
      return;
    }

    lamps_[drop.cup].goTo(2);
    // The lamp lights at once, but the flag, the test for success and the flight home wait 300 ms.
    // Capturing `drop` by reference works because it points into rules_, a member whose list isn't
    // changed after construction.
    cue_.clip.after(settling, [this, &drop] {
      if (drop.throughThePocketGate) gate_.moveTo(gateShut);
      passed_.back() = false;
      drop.done.set();
      const bool all = std::all_of(rules_.drops.begin(), rules_.drops.end(),
                                   [](const ColourDrop::Drop& each) -> bool { return each.done; });
      if (all) rules_.success.run(cue_);
      letGo();
    });
  }

  /// The drag ends, and the ball flies home.
  void letGo() {
    ball_.stopDrag();
    watching_ = false;
    ball_.tween({.duration = flight, .x = home.x, .y = home.y});
    armLook();
  }

  Cue cue_;
  ColourDrop rules_;
  Clip& ball_;
  Clip& look_;
  Clip& gate_;
  puzzles::Parts cups_;
  puzzles::Parts lamps_;
  puzzles::Parts obstacles_;
  std::array<bool, pocketPath.size()> passed_{};
  bool watching_ = false;
};

}  // namespace

void ColourDrop::arm(const Cue& cue) const { cue.clip.attach<Board>(cue, *this); }

}  // namespace vestry::levels::level2
