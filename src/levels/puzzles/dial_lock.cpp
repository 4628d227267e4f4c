/*
 * Turns a dial on each permitted press; once all the frames equal `solution` and the gate holds,
 * it disarms the dials and runs the success.
 */
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::puzzles {

void DialLock::arm(const Cue& cue) const {
  const Parts parts{cue.clip, dials, static_cast<int>(solution.size())};
  parts.show(start);

  // The handler keeps its own copy of the lock, which may be a caller's local.
  const auto pressed = [lock = *this, parts, cue](int dial) {
    if (!lock.turnsOnlyWhen.holds()) return;
    turn(parts[dial]);
    if (parts.frames() != lock.solution || !lock.gate.holds()) return;
    parts.disarm();
    lock.success.run(cue);
  };
  cue.clip.afterOnThisFrame(armingDelay, [parts, pressed] { parts.on(Gesture::Press, pressed); });
}

Script DialLock::showSolution() const {
  Script script;
  int dial = 0;
  for (const int frame : solution) script.shows(dials(++dial), frame);
  return script;
}

}  // namespace vestry::levels::puzzles
