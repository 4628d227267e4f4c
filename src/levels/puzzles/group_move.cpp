/*
 * Moves pieces round groups of places until the frames match `target`. A place's frame is the
 * piece on it, so the clips themselves are the board. The player selects a piece, by its place or
 * by a separate selector, and a move button then turns the group that holds it. `selected_` stores
 * the piece rather than its place, so the selection survives the turn.
 */
#include "levels/puzzles/group_move.hpp"

#include <algorithm>
#include <optional>

#include "levels/common/level.hpp"

namespace vestry::levels::puzzles {
namespace {

constexpr int pressedLook = 2;
constexpr Duration pressedFor = 100ms;

class Board {
 public:
  Board(const Cue& cue, GroupMove rules)
      : cue_(cue),
        rules_(std::move(rules)),
        places_(cue.clip, rules_.places, static_cast<int>(rules_.start.size())) {
    places_.show(rules_.start);
    for (const GroupMove::Move& move : rules_.moves) moves_.push_back(&cue.clip[move.name]);

    if (selectsByPlace()) {
      places_.on(Gesture::Press, [this](int place) {
        select(places_[place].frame());
        // Armed at each selection, because `startOver` disarms the moves in this mode.
        armMoves();
      });
    } else {
      selectors().on(Gesture::Press, [this](int selector) {
        // Selector n stands for the piece that belongs at place n: with a target of {3, 1, 2},
        // selector 1 selects piece 3.
        select(rules_.target.at(static_cast<std::size_t>(selector - 1)));
      });
      armMoves();
    }
    if (!rules_.reset.empty()) cue.clip[rules_.reset].onPress([this] { startOver(); });
  }

 private:
  bool selectsByPlace() const { return rules_.selectors.stem.empty(); }
  Parts selectors() const { return {cue_.clip, rules_.selectors, places_.size()}; }

  /// The place, from 1, that shows the piece.
  int placeOf(int piece) const {
    const std::vector<int> shown = places_.frames();
    // The first match counts, so a selectable piece should be on one place only; a piece shown
    // nowhere gives one more than the number of places.
    return static_cast<int>(std::find(shown.begin(), shown.end(), piece) - shown.begin()) + 1;
  }

  void select(int piece) {
    selected_ = piece;
    glowOnSelected();
  }

  /// The glow follows the selected piece wherever it goes.
  void glowOnSelected() const {
    for (Clip* place : places_) place->setGlow({});
    if (!selected_) return;
    Clip& place = places_[placeOf(*selected_)];
    place.raise();
    place.setGlow(cue_.level.family().strip.itemGlow);
  }

  void armMoves() {
    for (std::size_t move = 0; move < moves_.size(); ++move) {
      moves_[move]->onPress([this, move] { press(move); });
    }
  }

  void press(std::size_t move) {
    if (!selected_) return;
    const int at = placeOf(*selected_);
    // Only the first listed group with the piece's place turns, so order matters where groups
    // overlap.
    for (const std::vector<int>& group : rules_.moves[move].groups) {
      if (std::find(group.begin(), group.end(), at) == group.end()) continue;
      turn(group);
      if (rules_.pressedLook) showPressed(*moves_[move]);
      break;
    }
    glowOnSelected();
    if (places_.frames() == rules_.target) solve();
  }

  void turn(const std::vector<int>& group) const {
    // Each place takes the piece of the next in the group, and the last that of the first: places
    // 1, 2, 3 showing 4, 5, 6 come to show 5, 6, 4. Without this snapshot the last place would
    // read the first one's new piece.
    const std::vector<int> before = places_.frames();
    for (std::size_t each = 0; each < group.size(); ++each) {
      const int from = group[(each + 1) % group.size()];
      places_[group[each]].goTo(before.at(static_cast<std::size_t>(from - 1)));
    }
  }

  static void showPressed(Clip& button) {
    button.goTo(pressedLook);
    button.after(pressedFor, [&button] { button.goTo(1); });
  }

  void startOver() {
    selected_.reset();
    glowOnSelected();
    places_.show(rules_.start);
    if (selectsByPlace()) disarmMoves();
  }

  void disarmMoves() const {
    for (Clip* move : moves_) move->disarm();
  }

  void solve() {
    disarmMoves();
    // With `keepsSelecting`, the selection, its glow and the reset button outlast the solution.
    if (!rules_.keepsSelecting) {
      selected_.reset();
      glowOnSelected();
      places_.disarm();
      if (!selectsByPlace()) selectors().disarm();
      if (!rules_.reset.empty()) cue_.clip[rules_.reset].disarm();
    }
    rules_.success.run(cue_);
  }

  Cue cue_;
  GroupMove rules_;
  Parts places_;
  std::vector<Clip*> moves_;
  std::optional<int> selected_;
};

}  // namespace

void GroupMove::arm(const Cue& cue) const { cue.clip.attach<Board>(cue, *this); }

}  // namespace vestry::levels::puzzles
