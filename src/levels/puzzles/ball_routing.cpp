/*
 * Turns presses on numbered nodes into moves of balls along grooves. `BallBoard` decides what a
 * press does and returns it as a `Press`; `Routing` then brings the clips into line with the
 * board's contents. A first press picks a ball up, the second swaps or drops it, and a goal may
 * then count its ball. A counted ball stays on the board until a timer empties the node in both.
 */
#include "levels/puzzles/ball_routing.hpp"

#include <algorithm>

namespace vestry::levels::puzzles {
namespace {

class Routing {
 public:
  Routing(const Cue& cue, BallRouting rules)
      : cue_(cue),
        rules_(std::move(rules)),
        board_(rules_),
        nodes_(cue.clip, rules_.nodes, static_cast<int>(rules_.start.size())) {
    cue.clip.afterOnThisFrame({}, [this] {
      nodes_.show(rules_.start);
      nodes_.on(Gesture::Press, [this](int node) { press(node); });
    });
  }

 private:
  void press(int node) {
    const BallBoard::Press did = board_.press(node, rules_.gate.holds());
    // Old glows go first; cleared any later, they would take this press's new glow with them.
    if (did.clearsGlows) {
      for (Clip* each : nodes_) each->setGlow({});
    }
    if (did.held) nodes_[*did.held].setGlow(rules_.heldGlow);
    if (did.swap) {
      nodes_[did.swap->first].goTo(board_.content(did.swap->first));
      nodes_[did.swap->second].goTo(board_.content(did.swap->second));
    }
    if (did.counted) {
      const int goal = *did.counted;
      nodes_[goal].setGlow(rules_.countedGlow);
      cue_.clip.after(rules_.swallowing, [this, goal] {
        board_.swallow(goal);
        nodes_[goal].goTo(BallRouting::empty);
      });
    }
    if (did.solved) {
      nodes_.disarm();
      rules_.success.run(cue_);
    }
  }

  Cue cue_;
  // Must stay above `board_`, which keeps a reference to it and is built from it.
  BallRouting rules_;
  BallBoard board_;
  Parts nodes_;
};

}  // namespace

bool BallRouting::neighbours(int node, int other) const {
  return std::any_of(grooves.begin(), grooves.end(), [&](const std::pair<int, int>& groove) {
    return groove == std::pair{node, other} || groove == std::pair{other, node};
  });
}

void BallRouting::arm(const Cue& cue) const { cue.clip.attach<Routing>(cue, *this); }

BallBoard::BallBoard(const BallRouting& rules) : rules_(rules), contents_(rules.start) {
  for (const BallRouting::Goal& goal : rules.goals) goals_.push_back({goal});
}

BallBoard::Press BallBoard::press(int node, bool gateHolds) {
  Press did;
  // With nothing held and the gate shut, the press picks nothing up and goes on to the goal test.
  if (!held_ && gateHolds) {
    did.clearsGlows = true;
    if (content(node) != BallRouting::empty && !busy(node)) did.held = held_ = node;
    return did;
  }

  // The exchange empties `held_` before the tests, so a second press on the same node or a distant
  // one leaves the ball where it was.
  if (const std::optional<int> from = std::exchange(held_, std::nullopt);
      from && rules_.neighbours(*from, node) && !busy(node)) {
    did.clearsGlows = true;
    did.swap = {*from, node};
    std::swap(contents_.at(static_cast<std::size_t>(*from - 1)),
              contents_.at(static_cast<std::size_t>(node - 1)));
  }
  did.counted = countAGoal();
  did.solved = did.counted && solved() && gateHolds;
  return did;
}

std::optional<int> BallBoard::countAGoal() {
  for (GoalState& each : goals_) {
    // At most one goal counts per press. With a quota of 2, the second ball completes the goal,
    // and later balls stay there as on a plain node.
    if (each.complete() || each.swallowing || content(each.goal.node) != each.goal.kind) continue;
    ++each.count;
    each.swallowing = true;
    return each.goal.node;
  }
  return std::nullopt;
}

void BallBoard::swallow(int goal) {
  // Flag and contents change together: with the flag cleared alone, the next test could count the
  // same ball again.
  if (GoalState* state = goalAt(goal)) state->swallowing = false;
  contents_.at(static_cast<std::size_t>(goal - 1)) = BallRouting::empty;
}

int BallBoard::counted(int goal) const {
  const auto found = std::find_if(goals_.begin(), goals_.end(),
                                  [goal](const GoalState& each) { return each.goal.node == goal; });
  return found != goals_.end() ? found->count : 0;
}

bool BallBoard::solved() const {
  return std::all_of(goals_.begin(), goals_.end(),
                     [](const GoalState& each) { return each.complete(); });
}

BallBoard::GoalState* BallBoard::goalAt(int node) {
  const auto found = std::find_if(goals_.begin(), goals_.end(),
                                  [node](const GoalState& each) { return each.goal.node == node; });
  return found != goals_.end() ? &*found : nullptr;
}

bool BallBoard::busy(int node) {
  const GoalState* goal = goalAt(node);
  return goal != nullptr && goal->swallowing;
}

}  // namespace vestry::levels::puzzles
