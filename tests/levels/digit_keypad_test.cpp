/*
 * Types digits into a keypad in a bare room and compares the text on its display and the number of
 * times it was solved. Two configurations share one fixture: a short one without a gate, and a
 * longer one whose code counts only while a gate is set. A test picks a configuration, calls
 * `enter` to build the room, and then presses keys through the stage's pointer. The gate and the
 * solved counter belong to the fixture and not to the room, so a test can set the gate before or
 * after the room is built.
 */
#include "levels/puzzles/digit_keypad.hpp"

#include <gmock/gmock.h>

#include "levels/bench.hpp"
#include "levels/common/level.hpp"
#include "stage/stage.hpp"

namespace vestry::tests {
namespace {

using namespace std::chrono_literals;
using levels::puzzles::DigitKeypad;

// Lies outside the digits 0 to 9, so that a clear can stand among the digits in a list of keys.
constexpr int clear = -1;
constexpr int roomLevel = 8;

/// A bare room with a keypad `pad` on its main view: keys `k0` to `k9` and a clear key `clr`, each
/// of three frames, and the display `txt`, drawn with "----" on it.
class KeypadRoom : public testing::Test {
 protected:
  class Room : public levels::LevelWith<levels::Flags> {
   public:
    Room(const levels::Setting& setting, const DigitKeypad& keypad) : LevelWith(setting, 1) {
      mainView().puzzle("pad", keypad);
    }
  };

  /// As in the villa room: nine keys, two digits, "23", and no gate.
  static DigitKeypad twoDigits() {
    // With 1 as the lowest digit `k0` does not listen, although the pad has that key.
    return {.keys = {"k"},
            .lowestDigit = 1,
            .clearKey = "clr",
            .display = "txt",
            .limit = 2,
            .code = "23",
            .armingDelay = 10ms};
  }

  /// As in the dark room: ten keys that play, six digits, "7837" behind a gate.
  DigitKeypad sixDigits() {
    // The limit is longer than the code on purpose: it leaves room for entries such as 17837,
    // which contain the code without being equal to it.
    return {.keys = {"k"},
            .clearKey = "clr",
            .display = "txt",
            .limit = 6,
            .code = "7837",
            .gate = gate_,
            .firstDigitEmpties = true,
            .keysPlay = true};
  }

  // Taken by value because the counter is added to this copy's success script. The 10 ms at the
  // end are just enough for the arming delay of `twoDigits`; a keypad with a longer delay is still
  // deaf when this returns.
  void enter(DigitKeypad keypad) {
    keypad.success.atOnce.adds(solved_, 1);
    stage_.root().add(pack(), "level8", [&](stage::Clip& clip) {
      room_ = &clip.attach<Room>(levels::Setting{roomLevel, clip, shell_, random_}, keypad);
    });
    stage_.advance(10ms);
  }

  // A key that cannot be pressed is skipped without a failure, since several tests press keys that
  // must have no effect.
  void press(int key) {
    stage::Clip& pressed = pad()[key == clear ? "clr" : "k" + std::to_string(key)];
    if (const std::optional<stage::Point> at = stage_.pointOn(pressed)) {
      stage_.pointer().down(*at);
      stage_.pointer().up(*at);
    }
  }
  void press(const std::vector<int>& keys) {
    for (const int key : keys) press(key);
  }
  bool listens(const std::string& key) { return stage_.pointOn(pad()[key]).has_value(); }
  std::string shown() { return pad()["txt"].field().value().text; }
  int solved() const { return solved_.value(); }

  stage::Clip& pad() { return room_->clip()["pad"]; }

  // Must stay declared before `gate_` and `solved_`, which are built with its address.
  levels::Flags flags_;
  levels::Flag gate_{&flags_, "gate"};
  stage::Stage stage_;

 private:
  static std::shared_ptr<const stage::Pack> pack() {
    using stage::Layer;
    using stage::Placement;
    const stage::Area square{{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}};
    // The order must match the pack's `symbols` below, which these values index.
    enum Index : std::size_t { root, strip, control, cover, keypad, key, display };
    const auto placed = [](std::string name, std::size_t symbol, double x = 0, double y = 0,
                           bool hidden = false) {
      return Layer{{}, Placement{std::move(name), symbol, {.x = x, .y = y}, hidden}};
    };

    stage::Symbol level{.frameCount = 2, .labels = {{"bg1", 1}, {"zoom1", 2}}};
    Layer padLayer = placed("pad", keypad);
    padLayer.frames = {1};
    level.layers = bench::frameOf(roomLevel, {strip, control, cover});
    level.layers.insert(level.layers.begin(), padLayer);
    const stage::Symbol stripSymbol = bench::stripOf(roomLevel, control);

    stage::Symbol padSymbol;
    for (int digit = 0; digit <= 9; ++digit) {
      // Keys are 40 wide and 60 apart, from `k0` at x = 60 to `k9` at x = 600, so none covers its
      // neighbour.
      padSymbol.layers.push_back(placed("k" + std::to_string(digit), key, 60.0 * (digit + 1), 200));
    }
    padSymbol.layers.push_back(placed("clr", key, 60, 300));
    padSymbol.layers.push_back(placed("txt", display, 300, 100));

    const stage::Symbol controlSymbol{.layers = {{{}, square}}};
    const stage::Symbol coverSymbol{.layers = {{{}, square}}, .solid = true};
    // More than one frame is needed for a playing key to be seen leaving its first frame and
    // returning to it.
    const stage::Symbol keySymbol{.frameCount = 3, .layers = {{{}, square}}};
    const stage::Symbol displaySymbol{
        .field = stage::TextField{.box = {0, 0, 200, 40}, .style = {.size = 20}, .text = "----"}};
    return std::make_shared<const stage::Pack>(
        stage::Pack{.symbols = {level, stripSymbol, controlSymbol, coverSymbol, padSymbol,
                                keySymbol, displaySymbol}});
  }

  levels::Counter solved_{&flags_, "solved"};
  bench::Shell shell_;
  nature::RandomNumber random_{7};
  Room* room_ = nullptr;
};

// One run of key presses, the text left on the display, and whether the code was accepted on the
// way.
struct Entry {
  std::vector<int> keys;
  std::string shown;
  bool solves;
};

struct TwoDigits : KeypadRoom, testing::WithParamInterface<Entry> {};

TEST_P(TwoDigits, CompareTheWholeDisplayAfterEveryDigit) {
  enter(twoDigits());
  pad()["txt"].setText("");  // As the villa's keypad is drawn.
  press(GetParam().keys);
  EXPECT_EQ(shown(), GetParam().shown);
  EXPECT_EQ(solved(), GetParam().solves ? 1 : 0);
}

// With a limit of two, further digits are dropped and not shifted in: 1, 2, 3 stays at "12" and
// never becomes "23". After 2, 4 a clear is needed before 2, 3 can solve it. The 0 of 0, 2, 3 is
// lost, so that entry still solves.
INSTANTIATE_TEST_SUITE_P(VillaRoom, TwoDigits,
                         testing::Values(Entry{{2, 3}, "23", true}, Entry{{3, 2}, "32", false},
                                         Entry{{2, 4, 3}, "24", false},
                                         Entry{{2, 4, clear, 2, 3}, "23", true},
                                         Entry{{0, 2, 3}, "23", true},
                                         Entry{{1, 2, 3}, "12", false}));

// The limit counts typed digits, not the characters shown: both digits are accepted behind the
// four dashes. The comparison takes the whole text, and "----23" is not "23".
TEST_F(KeypadRoom, TheDrawnTextStaysBeforeTheFirstDigitUnlessTheKeypadEmptiesIt) {
  enter(twoDigits());
  press({2, 3});
  EXPECT_EQ(shown(), "----23");
  EXPECT_EQ(solved(), 0);
  EXPECT_FALSE(listens("k0"));
}

// `enter` has let 10 of the 100 ms pass at the first press. The lost digit is not kept for later,
// or the display would end as "----22".
TEST_F(KeypadRoom, KeysPressedBeforeTheKeypadIsArmedAreLost) {
  DigitKeypad keypad = twoDigits();
  keypad.armingDelay = 100ms;
  enter(keypad);
  press(2);
  EXPECT_EQ(shown(), "----");
  stage_.advance(100ms);
  press(2);
  EXPECT_EQ(shown(), "----2");
}

struct SixDigits : KeypadRoom, testing::WithParamInterface<Entry> {};

TEST_P(SixDigits, EmptyTheDisplayAtTheFirstDigitOfAnEntry) {
  gate_.set();
  enter(sixDigits());
  press(GetParam().keys);
  EXPECT_EQ(shown(), GetParam().shown);
  EXPECT_EQ(solved(), GetParam().solves ? 1 : 0);
}

// A clear before any digit leaves the drawn dashes alone, while after six digits it makes room
// again, so the 9 stands by itself.
INSTANTIATE_TEST_SUITE_P(DarkRoom, SixDigits,
                         testing::Values(Entry{{clear}, "----", false},
                                         Entry{{7, 8, 3, 7}, "7837", true},
                                         Entry{{1, 7, 8, 3, 7}, "17837", false},
                                         Entry{{1, clear, 7, 8, 3, 7}, "7837", true},
                                         Entry{{1, 2, 3, 4, 5, 6, 7}, "123456", false},
                                         Entry{{1, 2, 3, 4, 5, 6, clear, 9}, "9", false}));

// Setting the gate does not check what is already displayed. The two further digits fill the
// display up to its limit of six, with 7837 only as its beginning, so nothing is solved until the
// clear.
TEST_F(KeypadRoom, ACodeEnteredBeforeTheGateMustBeEnteredAgain) {
  enter(sixDigits());
  press({7, 8, 3, 7});
  gate_.set();
  press({1, 1});
  EXPECT_EQ(solved(), 0);
  press({clear, 7, 8, 3, 7});
  EXPECT_EQ(solved(), 1);
}

TEST_F(KeypadRoom, PlayingKeysComeToRestOnTheirFirstFrame) {
  enter(sixDigits());
  press(4);
  EXPECT_EQ(pad()["k4"].frame(), 2);
  stage_.advance(200ms);
  EXPECT_EQ(pad()["k4"].frame(), 1);
  EXPECT_EQ(pad()["k5"].frame(), 1);
}

}  // namespace
}  // namespace vestry::tests
