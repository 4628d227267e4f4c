/*
 * Arms one press handler for the whole track; the clips' own frames are the only record of where
 * the beads stand.
 */
#include "levels/level7/bead_track.hpp"

#include <algorithm>

namespace vestry::levels::level7 {
namespace {

bool allAccepted(const puzzles::Parts& beads, const std::vector<std::vector<int>>& accepted) {
  for (int bead = 1; bead <= beads.size(); ++bead) {
    // Beads count from 1 and the lists from 0, so bead 7 reads accepted[6].
    const std::vector<int>& frames = accepted.at(static_cast<std::size_t>(bead - 1));
    if (std::find(frames.begin(), frames.end(), beads[bead].frame()) == frames.end()) return false;
  }
  return true;
}

}  // namespace

void BeadTrack::arm(const Cue& cue) const {
  const puzzles::Parts parts{cue.clip, beads, static_cast<int>(accepted.size())};

  // Copies the track, since presses come after arm() has returned.
  const auto pressed = [track = *this, parts, cue](int moved) {
    Clip& bead = parts[moved];
    // The overlap can only be tested with the bead already moved, so its old frame is kept for
    // going back.
    const int before = bead.frame();
    puzzles::turn(bead);
    for (int other = 1; other <= parts.size(); ++other) {
      if (other != moved && bead.overlaps(parts[other])) {
        bead.goTo(before);
        break;
      }
    }
    // A press that was taken back gets here too, so it can still open a solved track whose gate
    // has since come to hold.
    if (!allAccepted(parts, track.accepted) || !track.gate.holds()) return;
    parts.disarm();
    track.success.run(cue);
  };
  cue.clip.afterOnThisFrame(armingDelay, [parts, pressed] { parts.on(Gesture::Press, pressed); });
}

}  // namespace vestry::levels::level7
