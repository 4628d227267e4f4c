/*
 * Plays rounds of one pair, drawn afresh from the tiles still hidden and the symbols still unused.
 * With a start button, its press draws the pair and flashes both tiles, and then the hidden tiles
 * listen for two taps; without one, the first tap draws the pair and only the partner is flashed.
 * A completed pair leads to the next round or to success, a wrong tap back to the first round.
 * Timers and listeners share ownership of the one Memory.
 */
#include "levels/puzzles/pair_flash_memory.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "levels/common/level.hpp"

namespace vestry::levels::puzzles {
namespace {

constexpr int faceDown = 1;
constexpr int firstSymbol = 2;
constexpr int buttonAtRest = 1;
constexpr int buttonRunning = 2;

// With a start button: the first tile shows, then the second; then the tiles answer.
constexpr Duration firstFlash = 300ms;
constexpr Duration secondFlash = 600ms;
constexpr Duration answerAfterBoth = 1000ms;
// Without: the partner shows, then the tiles answer.
constexpr Duration partnerFlash = 300ms;
constexpr Duration answerAfterPartner = 600ms;

std::vector<int> range(int first, int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

class Memory : public std::enable_shared_from_this<Memory> {
 public:
  Memory(const Cue& cue, PairFlashMemory rules)
      : cue_(cue), rules_(std::move(rules)), tiles_(cue.clip, rules_.tiles, rules_.count) {
    forget();
  }

  /// The listeners and timers keep it: it ends with its tiles.
  void arm() {
    if (hasButton()) {
      armButton();
    } else {
      armHidden();
    }
  }

 private:
  bool hasButton() const { return !rules_.startButton.empty(); }
  Clip& button() const { return cue_.clip[rules_.startButton]; }
  Clip& face(int tile) const { return tiles_[tile][rules_.face]; }

  void forget() {
    hidden_ = range(1, rules_.count);
    // With 5 symbols these are the frames 2 to 6, as frame 1 is the face-down side.
    unused_ = range(firstSymbol, rules_.symbols);
  }

  // Needs a hidden tile and an unused symbol. Each pair found uses up two tiles and one symbol, so
  // there must be at least twice as many tiles as pairs, and no fewer symbols than pairs.
  void shuffle() {
    hidden_ = cue_.level.random().randomize(hidden_);
    unused_ = cue_.level.random().randomize(unused_);
    symbol_ = unused_.front();
  }

  void armButton() {
    button().goTo(buttonAtRest);
    button().onPress([self = shared_from_this()] { self->start(); });
  }

  void armHidden() {
    tiles_.disarm();
    for (const int tile : hidden_) {
      tiles_[tile].onPress([self = shared_from_this(), tile] { self->tap(tile); });
    }
  }

  /// A start press flashes a pair.
  void start() {
    button().disarm();
    button().goTo(buttonRunning);
    shuffle();
    pair_ = {hidden_[0], hidden_[1]};
    // All three delays run from the press: the first tile shows from 300 to 600 ms, the second
    // from 600 to 1000 ms.
    after(firstFlash, [](Memory& memory) { memory.turnUp(memory.pair_[0]); });
    after(secondFlash, [](Memory& memory) {
      memory.face(memory.pair_[0]).goTo(faceDown);
      memory.turnUp(memory.pair_[1]);
    });
    after(answerAfterBoth, [](Memory& memory) {
      memory.face(memory.pair_[1]).goTo(faceDown);
      memory.armHidden();
    });
  }

  void tap(int tile) {
    tiles_[tile].disarm();
    // No pair has been drawn yet, so this tap cannot be wrong.
    if (!hasButton() && found_ == 0) {
      openPair(tile);
      return;
    }
    if (std::find(pair_.begin(), pair_.end(), tile) == pair_.end()) {
      startOver();
      return;
    }
    turnUp(tile);
    std::erase(hidden_, tile);
    if (++found_ == 2) pairFound();
  }

  /// Without a start button, the first tap of a pair turns up its tile and flashes its partner.
  void openPair(int tile) {
    tiles_.disarm();
    shuffle();
    turnUp(tile);
    // Taken out before the partner is picked, or the tile could become its own partner: with 4, 2,
    // 7 hidden and 4 tapped, the partner is 2.
    std::erase(hidden_, tile);
    found_ = 1;
    pair_ = {tile, hidden_.front()};
    after(partnerFlash, [](Memory& memory) { memory.turnUp(memory.pair_[1]); });
    after(answerAfterPartner, [](Memory& memory) {
      memory.face(memory.pair_[1]).goTo(faceDown);
      memory.armHidden();
    });
  }

  void pairFound() {
    found_ = 0;
    std::erase(unused_, symbol_);
    tiles_.disarm();
    if (++pairsDone_ != rules_.pairs) {
      arm();
      return;
    }
    if (hasButton()) button().goTo(buttonAtRest);
    rules_.success.run(cue_);
  }

  void startOver() {
    pairsDone_ = found_ = 0;
    for (Clip* tile : tiles_) (*tile)[rules_.face].goTo(faceDown);
    forget();
    // Must come before arm(), which without a start button wires the tiles anew.
    tiles_.disarm();
    arm();
  }

  void turnUp(int tile) { face(tile).goTo(symbol_); }

  void after(Duration delay, void (*step)(Memory&)) {
    cue_.clip.afterOnThisFrame(delay, [self = shared_from_this(), step] { step(*self); });
  }

  Cue cue_;
  PairFlashMemory rules_;
  Parts tiles_;
  std::vector<int> hidden_;  ///< The tiles not found yet.
  std::vector<int> unused_;  ///< The symbols not used yet.
  std::array<int, 2> pair_{};
  int symbol_ = 0;
  int found_ = 0;  ///< Of the pair.
  int pairsDone_ = 0;
};

}  // namespace

void PairFlashMemory::arm(const Cue& cue) const {
  // A shared owner must exist before arm() runs, as that calls shared_from_this().
  auto memory = std::make_shared<Memory>(cue, *this);
  cue.clip.afterOnThisFrame(armingDelay, [memory] { memory->arm(); });
}

}  // namespace vestry::levels::puzzles
