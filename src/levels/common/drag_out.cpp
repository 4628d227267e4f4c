/*
 * Turns a selection into a drag: the icon leaves the strip, follows the pointer until release,
 * then flies to its place and sets off a script.
 */
#include "levels/common/drag_out.hpp"

#include "levels/common/level.hpp"

namespace vestry::levels {

Script dragsOut(Point place, Duration flight, const Script& landed) {
  return then().does([place, flight, landed](const Cue& cue) {
    Strip& strip = cue.level.strip();
    Clip& icon = strip.icon(cue.item);
    strip.letGo(cue.item);
    icon.raise();
    icon.startDrag(Clip::Grip::Centred);
    icon.onStageRelease([&strip, &icon, cue, place, flight, landed] {
      icon.onStageRelease({});
      icon.stopDrag();
      icon.disarm();  // A second drag would fight the flight.
      strip.clearGlow();
      // Names the level's own clip, so `landed` resolves its paths from there whatever clip the
      // cue carried.
      const Cue onLevel{cue.level, cue.level.clip(), cue.item};
      icon.tween(
          {.duration = flight, .x = place.x, .y = place.y, .then = [&strip, onLevel, landed] {
             landed.run(onLevel);
             strip.clearGlow();
           }});
    });
  });
}

}  // namespace vestry::levels
