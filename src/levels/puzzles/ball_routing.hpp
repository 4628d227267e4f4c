#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "levels/puzzles/puzzle.hpp"

namespace vestry::levels::puzzles {

/// Balls on the nodes of a fixed graph. A press picks a ball up, the next press on a neighbour
/// swaps the two nodes' contents; goals swallow balls of one kind until they have their quota.
/// A node's frame is its content: `empty`, or the ball's kind.
struct BallRouting {
  static constexpr int empty = 1;

  struct Goal {
    int node;
    int kind;
    int quota;
  };

  Numbered nodes{"s"};
  std::vector<int> start;                    ///< Each node's content, from node 1.
  std::vector<std::pair<int, int>> grooves;  ///< The edges, each once.
  std::vector<Goal> goals;                   ///< In the order in which a press tests them.
  Condition gate{};                          ///< Until it holds, no ball can be picked up.
  Duration swallowing = 300ms;               ///< How long a counted ball stays in view.
  device::Glow heldGlow{.blur = 7, .strength = 7};
  device::Glow countedGlow{.color = {0x006633}, .blur = 7, .strength = 7};
  Success success;

  bool neighbours(int node, int other) const;
  void arm(const Cue& cue) const;
};

/// The rules of a `BallRouting` board, apart from its pictures.
class BallBoard {
 public:
  /// What one press did, for the pictures to follow.
  struct Press {
    bool clearsGlows = false;
    std::optional<int> held;                  ///< The node now picked up.
    std::optional<std::pair<int, int>> swap;  ///< The two nodes whose contents changed places.
    std::optional<int> counted;               ///< The goal that has just counted its ball.
    bool solved = false;
  };

  explicit BallBoard(const BallRouting& rules);

  Press press(int node, bool gateHolds);
  /// The counted ball in that goal has gone.
  void swallow(int goal);

  int content(int node) const { return contents_.at(static_cast<std::size_t>(node - 1)); }
  int counted(int goal) const;
  bool solved() const;

 private:
  struct GoalState {
    BallRouting::Goal goal;
    int count = 0;
    bool swallowing = false;  ///< A counted ball sits in it until `swallow`.
    bool complete() const { return count >= goal.quota; }
  };

  GoalState* goalAt(int node);
  /// A goal that is about to swallow a ball can neither be picked from nor swapped into.
  bool busy(int node);
  std::optional<int> countAGoal();

  const BallRouting& rules_;
  std::vector<int> contents_;
  std::vector<GoalState> goals_;
  std::optional<int> held_;
};

}  // namespace vestry::levels::puzzles
