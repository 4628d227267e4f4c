/*
 * Leads one container from its closed frame through the stages of one opening. The first tap
 * raises the shared counter, picks the list of stages and enters stage 0; each later stage is
 * reached by a tap or a wait that the one before it set up.
 */
#include "levels/puzzles/last_opened_containers.hpp"

#include "levels/common/level.hpp"

namespace vestry::levels::puzzles {
namespace {

class Opener {
 public:
  Opener(const Cue& cue, LastOpenedContainer rules) : cue_(cue), rules_(std::move(rules)) {
    wire(rules_.tap, [this] {
      count(true);
      // Decided by its own tap, so that a container opened just before shows no prize as well.
      opening_ = rules_.counter->value() == rules_.threshold ? &rules_.prize : &rules_.plain;
      enter(0);
    });
  }

 private:
  using Stage = LastOpenedContainer::Stage;

  void wire(const std::string& tap, std::function<void()> then) {
    Clip& area = cue_.clip[tap];
    area.on(cue_.level.family().tap, [&area, then = std::move(then)] {
      // Disarmed before then() runs, since that may wire the same area again for the next stage.
      area.disarm();
      then();
    });
  }

  void count(bool counts) {
    if (counts) rules_.counter->add(1);
  }

  void enter(std::size_t index) {
    const std::vector<Stage>& stages = *opening_;
    if (index >= stages.size()) return;
    const Stage& stage = stages[index];
    cue_.clip.goTo(stage.frame);
    // The last stage sets up no tap and no wait, whatever its fields say.
    if (index + 1 == stages.size()) return;
    if (!stage.tap.empty()) {
      wire(stage.tap, [this, index, counts = stage.counts] {
        count(counts);
        enter(index + 1);
      });
    } else {
      cue_.clip.afterOnThisFrame(stage.after, [this, index] { enter(index + 1); });
    }
  }

  Cue cue_;
  LastOpenedContainer rules_;
  const std::vector<Stage>* opening_ = nullptr;
};

}  // namespace

void LastOpenedContainer::arm(const Cue& cue) const { cue.clip.attach<Opener>(cue, *this); }

}  // namespace vestry::levels::puzzles
