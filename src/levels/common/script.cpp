/*
 * Builds scripts as lists of steps, each a condition and a closure, and runs them against a `Cue`.
 * The building methods only append to `steps_`; clips are looked up by path when a step runs, so
 * one script can serve again at each entry. Steps that wait for a press, a timer or a removal
 * store a copy of their script together with the cue. Flags and counters are held by reference and
 * must outlive the scripts that name them.
 */
#include "levels/common/script.hpp"

#include "levels/common/level.hpp"

namespace vestry::levels {
namespace {

// Keeps the item as well as the level, so `spends` still knows what was used inside `at`,
// `onLevel` or a delayed script.
Cue moved(const Cue& cue, Clip& clip) { return {cue.level, clip, cue.item}; }

/// `script`, ready for a listener or a timer to run.
stage::Action bound(const Script& script, const Cue& cue) {
  // Copies both, since the script is often a temporary made with `then()`. The copied cue still
  // refers to the level and clip, which must exist when this runs.
  return [script, cue] { script.run(cue); };
}

}  // namespace

void Script::run(const Cue& cue) const {
  for (const Step& each : steps_) {
    // Tested only now, so a flag set by an earlier step of the same run already counts.
    if (!each.condition.holds()) continue;
    each.action(cue);
    // Ends this list only: a script that ran this one through `at` or `when` goes on with its next
    // step. A step that was passed over does not get here, so its `last` has no effect.
    if (each.last) return;
  }
}

Script& Script::doesIf(Condition condition, std::function<void(const Cue&)> action) {
  steps_.push_back({std::move(condition), std::move(action)});
  return *this;
}

Script& Script::andNoMore() {
  // Marks the step just added, so it must follow a `doesIf` directly; on an empty list `back()`
  // would be undefined.
  steps_.back().last = true;
  return *this;
}

Script& Script::does(std::function<void(const Cue&)> action) {
  return doesIf({}, std::move(action));
}

Script& Script::does(std::function<void()> action) {
  return does([action = std::move(action)](const Cue&) { action(); });
}

// ---- What the player can press

Script& Script::pickUp(std::string path, ItemId item, const Script& also) {
  return does([path = std::move(path), item, also](const Cue& cue) {
    Clip& thing = cue.clip[path];
    if (cue.level.taken(item)) thing.hide();
    // Keeps its own copy of the cue, so `also` starts its paths from the script's clip, not from
    // the thing pressed.
    thing.onPress([&thing, item, also, cue] {
      thing.hide();
      cue.level.pickUp(item);
      also.run(cue);
    });
  });
}

Script& Script::piece(std::string path, ItemId item, Flag& taken, Counter& count,
                      const Script& also) {
  hides(path, taken);
  // `gives` ignores an item already held, so the second of two pieces raises `count` from 1 to 2
  // while the strip keeps its single icon.
  Script take = then().hides(path).sets(taken).adds(count, 1).gives(item).also(also);
  return on(Gesture::Press, std::move(path), take);
}

Script& Script::useTarget(std::string path, Condition done) {
  hides(path, done);
  return does([path = std::move(path), done](const Cue& cue) {
    Clip& target = cue.clip[path];
    target.onPress([&level = cue.level, &target, done] {
      level.useSelectedOn(target);
      // `done` is tested after the use, because a matching rule may have just set the flag it
      // reads.
      if (done.holds()) target.hide();
    });
  });
}

Script& Script::link(const std::string& path, std::string view, Condition done) {
  return hides(path, std::move(done)).onTap(path, then().opens(std::move(view)));
}

Script& Script::onTap(std::string path, const Script& script) {
  return does([path = std::move(path), script](const Cue& cue) {
    // The gesture is asked of the family when the step runs, as no level is known while the script
    // is being written.
    cue.clip[path].on(cue.level.family().tap, bound(script, cue));
  });
}

Script& Script::on(Gesture gesture, std::string path, const Script& script) {
  return does([gesture, path = std::move(path), script](const Cue& cue) {
    cue.clip[path].on(gesture, bound(script, cue));
  });
}

Script& Script::disarms(std::string path) {
  return does([path = std::move(path)](const Cue& cue) { cue.clip[path].disarm(); });
}

// ---- Pictures

Script& Script::shows(std::string path, int frame, Condition condition) {
  return doesIf(std::move(condition),
                [path = std::move(path), frame](const Cue& cue) { cue.clip[path].goTo(frame); });
}

Script& Script::showsIfThere(std::string path, int frame) {
  return does([path = std::move(path), frame](const Cue& cue) {
    if (Clip* shown = cue.clip.find(path)) shown->goTo(frame);
  });
}

Script& Script::plays(std::string path, int fromFrame, Condition condition) {
  return doesIf(std::move(condition), [path = std::move(path), fromFrame](const Cue& cue) {
    cue.clip[path].playFrom(fromFrame);
  });
}

Script& Script::hides(std::string path, Condition condition) {
  return doesIf(std::move(condition),
                [path = std::move(path)](const Cue& cue) { cue.clip[path].hide(); });
}

Script& Script::reveals(std::string path, Condition condition) {
  return doesIf(std::move(condition),
                [path = std::move(path)](const Cue& cue) { cue.clip[path].show(); });
}

Script& Script::onlyWhile(std::string path, Condition condition) {
  return does([path = std::move(path), condition = std::move(condition)](const Cue& cue) {
    // Sets the visibility either way, unlike `hides` and `reveals`, which leave the clip as it is
    // when their condition fails.
    cue.clip[path].setVisible(condition.holds());
  });
}

Script& Script::setsAlpha(std::string path, double alpha, Condition condition) {
  return doesIf(std::move(condition), [path = std::move(path), alpha](const Cue& cue) {
    cue.clip[path].setAlpha(alpha);
  });
}

Script& Script::writes(std::string path, const Counter& counter) {
  return does([path = std::move(path), &counter](const Cue& cue) {
    // Reads the counter at this moment; a later change shows only once the step runs again.
    cue.clip[path].setText(std::to_string(counter.value()));
  });
}

// ---- The script's own clip

Script& Script::goesOn() {
  return does([](const Cue& cue) { cue.clip.goTo(cue.clip.frame() + 1); });
}

Script& Script::skipTo(int frame, Condition condition) {
  // With the condition false, the step is passed over and the rest of the script runs as for the
  // earlier state.
  return shows("", frame, std::move(condition)).andNoMore();
}

Script& Script::step(Duration delay) {
  return does([delay](const Cue& cue) {
    cue.clip.afterOnThisFrame(delay, [&clip = cue.clip] { clip.goTo(clip.frame() + 1); });
  });
}

Script& Script::stepTo(int frame, Duration delay) {
  return does([frame, delay](const Cue& cue) {
    cue.clip.afterOnThisFrame(delay, [&clip = cue.clip, frame] { clip.goTo(frame); });
  });
}

Script& Script::playsOn(Condition condition) {
  return doesIf(std::move(condition), [](const Cue& cue) { cue.clip.play(); });
}

// ---- Progress and items

Script& Script::sets(Flag& flag) {
  return does([&flag] { flag.set(); });
}

Script& Script::clears(Flag& flag) {
  return does([&flag] { flag.clear(); });
}

Script& Script::adds(Counter& counter, int amount) {
  return does([&counter, amount] { counter.add(amount); });
}

Script& Script::gives(ItemId item) {
  return does([item](const Cue& cue) { cue.level.strip().add(item); });
}

Script& Script::spends() {
  return does([](const Cue& cue) { cue.level.strip().consume(cue.item); });
}

Script& Script::spends(ItemId item) {
  return does([item](const Cue& cue) { cue.level.strip().consume(item); });
}

Script& Script::consumesFinished(ItemId item) {
  return does([item](const Cue& cue) { cue.level.consumeFinished(item); });
}

Script& Script::consumesFinished() {
  return does([](const Cue& cue) { cue.level.consumeFinished(); });
}

Script& Script::lendsTo(std::string path) {
  return does([path = std::move(path)](const Cue& cue) {
    // The clip at `path` is the borrower, and `takeBack` matches it by address, so `givesBack`
    // must run in a script whose own clip is that one.
    cue.level.strip().lend(cue.item, cue.clip[path]);
  });
}

Script& Script::givesBack() {
  return does([](const Cue& cue) { cue.level.strip().takeBack(cue.clip); });
}

Script& Script::showsIcon(ItemId item, int frame, Condition condition) {
  // Here "" means the icon, since `onIcon` moves the cue to it before the condition is tested.
  return onIcon(item, then().shows("", frame, std::move(condition)));
}

// ---- The level

Script& Script::opens(std::string view) {
  return does([view = std::move(view)](const Cue& cue) { cue.level.open(view); });
}

Script& Script::skipToView(std::string view, Condition condition) {
  return doesIf(std::move(condition),
                [view = std::move(view)](const Cue& cue) { cue.level.open(view); })
      .andNoMore();
}

Script& Script::blocks(std::string path) {
  return does(
      [path = std::move(path)](const Cue& cue) { cue.level.blockers().hold(cue.clip[path]); });
}

Script& Script::unblocks() {
  return does([](const Cue& cue) { cue.level.blockers().release(cue.clip); });
}

Script& Script::hidesBack() {
  return does([](const Cue& cue) { cue.level.showBackButton(false); });
}

Script& Script::showsBack() {
  return does([](const Cue& cue) { cue.level.showBackButton(true); });
}

Script& Script::setsPanelAside(std::string path) {
  return does(
      [path = std::move(path)](const Cue& cue) { cue.level.panels().setAside(cue.clip[path]); });
}

Script& Script::bringsPanelBack(Point at) {
  return does([at](const Cue& cue) { cue.level.panels().bringBack(at); });
}

Script& Script::advert() {
  return does([](const Cue& cue) { cue.level.shell().interAdFun(); });
}

Script& Script::escapes() {
  return does([](const Cue& cue) { cue.level.escape(); });
}

// ---- Other scripts

Script& Script::when(Condition condition, const Script& script, const Script& otherwise) {
  return does([condition = std::move(condition), script, otherwise](const Cue& cue) {
    (condition.holds() ? script : otherwise).run(cue);
  });
}

Script& Script::after(Duration delay, const Script& script) {
  return does([delay, script](const Cue& cue) { cue.clip.after(delay, bound(script, cue)); });
}

Script& Script::later(Duration delay, const Script& script) {
  // Sets the timer from the level's clip, so leaving the view does not drop it; the paths of
  // `script` start at the level too.
  return onLevel(then().after(delay, script));
}

Script& Script::onLeaving(const Script& script) {
  return does([script](const Cue& cue) {
    // By then the script's own clip is going, so the paths start from the level instead; the item
    // is carried over.
    cue.clip.onRemoved(bound(script, moved(cue, cue.level.clip())));
  });
}

Script& Script::at(std::string path, const Script& script) {
  return does(
      [path = std::move(path), script](const Cue& cue) { script.run(moved(cue, cue.clip[path])); });
}

Script& Script::onLevel(const Script& script) {
  return does([script](const Cue& cue) { script.run(moved(cue, cue.level.clip())); });
}

Script& Script::onIcon(ItemId item, const Script& script) {
  return does(
      [item, script](const Cue& cue) { script.run(moved(cue, cue.level.strip().icon(item))); });
}

}  // namespace vestry::levels
