/*
 * Types digits onto a display and runs the success when the whole text equals the code and the
 * gate holds. `DigitKeypad::arm` makes a shared `Entry`, which the key listeners keep alive after
 * `arm` returns. The first digit press also arms the clear key.
 */
#include "levels/puzzles/digit_keypad.hpp"

#include <memory>

namespace vestry::levels::puzzles {
namespace {

constexpr int restFrame = 1;
constexpr int pressedFrame = 2;

class Entry : public std::enable_shared_from_this<Entry> {
 public:
  Entry(const Cue& cue, DigitKeypad rules) : cue_(cue), rules_(std::move(rules)) {}

  /// The listeners keep it: it ends with its keys.
  void arm() {
    constexpr int highestDigit = 9;
    for (int digit = rules_.lowestDigit; digit <= highestDigit; ++digit) {
      Clip& key = cue_.clip[rules_.keys(digit)];
      if (rules_.keysPlay) restsOnFirstFrame(key);
      // `shared_from_this` needs a shared owner, so this cannot move into the constructor.
      key.onPress([self = shared_from_this(), &key, digit] { self->press(key, digit); });
    }
  }

 private:
  static void restsOnFirstFrame(Clip& key) {
    key.onEnter([](Clip& entered) {
      if (entered.frame() == restFrame) entered.stop();
    });
  }

  void showPressed(Clip& key) const {
    if (rules_.keysPlay) key.playFrom(pressedFrame);
  }

  void press(Clip& key, int digit) {
    showPressed(key);
    if (!clearArmed_) armClear();
    // At the limit a key still shows its press, but adds nothing until the entry is cleared.
    if (count_ == rules_.limit) return;

    Clip& display = cue_.clip[rules_.display];
    // Unless the first digit empties it, drawn text stays in front: a display drawn with 0 reads
    // 07 after a 7, and 07 is what is compared.
    std::string shown = count_ == 0 && rules_.firstDigitEmpties ? "" : display.field().value().text;
    ++count_;
    shown += std::to_string(digit);
    display.setText(shown);
    if (shown == rules_.code && rules_.gate.holds()) rules_.success.run(cue_);
  }

  // The clear key does nothing until some key has been pressed.
  void armClear() {
    clearArmed_ = true;
    Clip& clear = cue_.clip[rules_.clearKey];
    if (rules_.keysPlay) restsOnFirstFrame(clear);
    clear.onPress([self = shared_from_this(), &clear] {
      self->showPressed(clear);
      self->count_ = 0;
      self->cue_.clip[self->rules_.display].setText("");
    });
  }

  Cue cue_;
  DigitKeypad rules_;
  int count_ = 0;
  bool clearArmed_ = false;
};

}  // namespace

void DigitKeypad::arm(const Cue& cue) const {
  auto entry = std::make_shared<Entry>(cue, *this);
  if (armingDelay == Duration::zero()) {
    entry->arm();
  } else {
    // The callback holds the entry during the delay, when no key does yet.
    cue.clip.afterOnThisFrame(armingDelay, [entry] { entry->arm(); });
  }
}

}  // namespace vestry::levels::puzzles
