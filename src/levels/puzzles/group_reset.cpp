/*
 * Steps a pressed tile on, throws the other unfinished groups back, then locks the groups that
 * have reached their target. The rules are judged on the counts in states_, not on the frames
 * shown, because a thrown-back group may show its old frames until its delay is over. The steps of
 * a tap run in that order, so the locking pass sees the counts as the throw-back left them.
 */
#include "levels/puzzles/group_reset.hpp"

#include <algorithm>
#include <numeric>

namespace vestry::levels::puzzles {
namespace {

class Board {
 public:
  // Members are filled in the order they are declared, so rules_ must stay above the parts, whose
  // numbers are read from it.
  Board(const Cue& cue, GroupReset rules)
      : cue_(cue),
        rules_(std::move(rules)),
        tiles_(cue.clip, rules_.tiles, tileCount(rules_)),
        marks_(cue.clip, rules_.marks,
               rules_.marksPerGroup * static_cast<int>(rules_.groups.size())),
        states_(static_cast<std::size_t>(tiles_.size()), 1),
        finished_(rules_.groups.size(), false) {
    for (Clip* mark : marks_) mark->hide();
    cue.clip.afterOnThisFrame(rules_.armingDelay, [this] {
      if (!rules_.gate.holds()) return;
      for (int tile = 1; tile <= tiles_.size(); ++tile) arm(tile);
    });
  }

 private:
  static int tileCount(const GroupReset& rules) {
    return std::accumulate(
        rules.groups.begin(), rules.groups.end(), 0,
        [](int sum, const GroupReset::Group& group) { return sum + group.tiles; });
  }

  /// The tiles of a group, as numbers from 1.
  std::pair<int, int> span(std::size_t group) const {
    // With groups of 3 and 4 tiles, group 1 starts at 1 + 3 = 4 and ends at 4 + 4 - 1 = 7.
    int first = 1;
    for (std::size_t each = 0; each < group; ++each) first += rules_.groups[each].tiles;
    return {first, first + rules_.groups[group].tiles - 1};
  }

  // The tile must lie in one of the groups, as the search has no other end.
  std::size_t groupOf(int tile) const {
    std::size_t group = 0;
    while (span(group).second < tile) ++group;
    return group;
  }

  int& state(int tile) { return states_.at(static_cast<std::size_t>(tile - 1)); }

  void arm(int tile) {
    tiles_[tile].on(Gesture::Press, [this, tile] { tap(tile); });
  }

  void tap(int tile) {
    Clip& clip = tiles_[tile];
    const bool last = state(tile) >= clip.frameCount();
    if (last && !rules_.wrapsTo) return;
    state(tile) = last ? *rules_.wrapsTo : state(tile) + 1;
    clip.goTo(state(tile));
    // A tile lit for good stops listening here; throwBack arms it again.
    if (!rules_.wrapsTo && state(tile) == clip.frameCount()) clip.disarm();

    const std::size_t tapped = groupOf(tile);
    for (std::size_t group = 0; group < rules_.groups.size(); ++group) {
      if (group != tapped && !finished_[group]) throwBack(group);
    }
    lockFinished();
  }

  void throwBack(std::size_t group) {
    const auto [first, last] = span(group);
    bool started = false;
    for (int tile = first; tile <= last; ++tile) started = started || state(tile) != 1;
    // A group with every tile at 1 is left alone, so no timer is set for it.
    if (!started) return;

    for (int tile = first; tile <= last; ++tile) {
      state(tile) = 1;
      arm(tile);
    }
    // A tile tapped since then counts, and must not go dark with the others.
    const auto show = [this, first = first, last = last] {
      for (int tile = first; tile <= last; ++tile) {
        if (state(tile) == 1) tiles_[tile].goTo(1);
      }
    };
    if (rules_.resetDelay == Duration::zero()) {
      show();
    } else {
      cue_.clip.afterOnThisFrame(rules_.resetDelay, show);
    }
  }

  void lockFinished() {
    for (std::size_t group = 0; group < rules_.groups.size(); ++group) {
      const auto [first, last] = span(group);
      bool done = true;
      for (int tile = first; tile <= last; ++tile) {
        done = done && state(tile) == rules_.groups[group].target;
      }
      // A finished group is passed over, so its marks are shown once; finished_ never goes back to
      // false.
      if (!done || finished_[group]) continue;
      finished_[group] = true;
      for (int tile = first; tile <= last; ++tile) tiles_[tile].disarm();
      // With 2 marks per group, group 1 begins at 1 * 2 + 1 = 3 and so shows marks 3 and 4.
      const int firstMark = static_cast<int>(group) * rules_.marksPerGroup + 1;
      for (int mark = 0; mark < rules_.marksPerGroup; ++mark) marks_[firstMark + mark].show();
    }

    const bool solved =
        std::all_of(finished_.begin(), finished_.end(), [](bool each) { return each; });
    if (!solved || solved_ || !rules_.gate.holds()) return;
    solved_ = true;
    tiles_.disarm();
    rules_.success.run(cue_);
  }

  Cue cue_;
  GroupReset rules_;
  Parts tiles_;
  Parts marks_;
  std::vector<int> states_;  ///< What each tile counts as, which it may not show yet.
  std::vector<bool> finished_;
  bool solved_ = false;
};

}  // namespace

void GroupReset::arm(const Cue& cue) const { cue.clip.attach<Board>(cue, *this); }

}  // namespace vestry::levels::puzzles
