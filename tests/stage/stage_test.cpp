/*
 * Builds a small room of clips from a hand-written pack and checks how the stage makes and removes
 * them, delivers presses and runs timers and tweens. Handlers write words into `heard`, so a test
 * can compare both what happened and in which order. Time passes only through stage.advance, and
 * presses come only from the pointer, so each test controls both fully.
 */
#include "stage/stage.hpp"

#include <gmock/gmock.h>

#include "stage/check_box.hpp"

namespace vestry::stage {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// A room of three frames. `rug` and `window` are on all, `chest` only on "near", with a `lid`
/// inside. Each is 100 square; `window` shows only the left half of its `pane`.
std::shared_ptr<const Pack> roomPack() {
  // A placement names its symbol by index in the list at the end: 1 is the chest, 2 the window,
  // and 3 the plain square used for rug, lid and pane. Reordering that list breaks these numbers.
  // An empty frame set means all frames, and later layers lie in front.
  const Area square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
  const Symbol room{.frameCount = 3,
                    .labels = {{"far", 1}, {"near", 2}},
                    .layers = {{{}, Placement{"rug", 3}},
                               {{2}, Placement{"chest", 1, {.x = 50}}},
                               {{}, Placement{"window", 2, {.x = 400}}}}};
  const Symbol chest{.frameCount = 4,
                     .layers = {{{}, square}, {{}, Placement{"lid", 3, {.y = 200}}}}};
  const Symbol window{.layers = {{{}, Placement{"pane", 3}}}, .mask = Rect{0, 0, 50, 100}};
  const Symbol plain{.frameCount = 2, .layers = {{{}, square}}};
  return std::make_shared<const Pack>(Pack{.symbols = {room, chest, window, plain}});
}

struct StageTest : testing::Test {
  Stage stage;
  Clip& room = stage.root().add(roomPack(), "room");
  std::vector<std::string> heard;

  Action note(const std::string& what) {
    return [this, what] { heard.push_back(what); };
  }
  void trace(Clip& clip) {
    clip.onEnter([this](Clip& entered) {
      heard.push_back(entered.name() + std::to_string(entered.frame()));
    });
  }
  void tap(Point at) {
    stage.pointer().down(at);
    stage.pointer().up(at);
  }
};

TEST_F(StageTest, ChildrenOfOneFrameAreMadeAnewAndTheOthersLiveOn) {
  room.goTo("near");
  room["chest"].goTo(3);
  room["rug"].goTo(2);
  // Even entering the frame it is already on remakes the chest, which is back on frame 1, so
  // references to it do not outlast a goTo. The rug is on all frames and keeps its own.
  room.goTo("near");
  EXPECT_EQ(room["chest"].frame(), 1);
  room.goTo("far");
  EXPECT_EQ(room.find("chest"), nullptr);
  EXPECT_EQ(room["rug"].frame(), 2);
}

TEST_F(StageTest, AHoldersScriptRunsFirstAndCanTakeAChildPastItsFirstFrame) {
  room.whenMade("chest", [this](Clip& made) { trace(made); });
  room.whenMade("chest.lid", [this](Clip& made) { trace(made); });
  trace(room);
  room.goTo("near");
  // Scripts run from the holder inwards, and the exchange empties the list for the next part.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("room2", "chest1", "lid1"));

  // A clip has one enter script, so this replaces the trace and "room2" is no longer heard. It
  // runs before the chest's own script, which therefore sees frame 4 and never frame 1.
  room.onEnter([](Clip& entered) { entered["chest"].goTo(4); });
  room.goTo("near");
  EXPECT_THAT(heard, ElementsAre("chest4", "lid1"));
}

TEST_F(StageTest, WhatTheArtLacksIsNamedWithItsPath) {
  room.goTo("near");
  EXPECT_THAT([&] { room["chest"]["key"]; },
              ThrowsMessage<ArtError>(HasSubstr("'key' on frame 1 of 'room.chest'")));
  EXPECT_THAT([&] { room["chest"].goTo(5); },
              ThrowsMessage<ArtError>(HasSubstr("5 in 'room.chest'")));
  EXPECT_THAT([&] { room.goTo("attic"); }, ThrowsMessage<ArtError>(HasSubstr("'attic' in 'room'")));
}

TEST_F(StageTest, AHandlerMayRemoveItsOwnClipWhoseWorkThenEnds) {
  room.goTo("near");
  Clip& chest = room["chest"];
  chest.after(10ms, note("timer"));
  chest["lid"].every(10ms, note("interval"));
  chest.tween({.duration = 10ms, .x = 0, .then = note("tween")});
  chest.onStageRelease(note("release"));
  chest.onClick(note("click"));
  chest.onRemoved(note("removed"));
  chest.onPress([&] {
    // Removes the chest while its own press handler runs. The clip must stay usable until the
    // handler returns, so its name can still be read, but new work given to it is dropped.
    room.goTo("far");
    chest.after(0ms, note("too late"));
    heard.push_back(chest.name());
  });
  // The chest spans x from 50 to 150 and the rug ends at 100, so this point is on the chest alone.
  tap({120, 50});
  stage.advance(1s);
  EXPECT_THAT(heard, ElementsAre("removed", "chest"));
  EXPECT_EQ(stage.idleFor(), std::nullopt);
}

TEST_F(StageTest, APressGoesToTheFrontmostListenerThatIsShownAndUnmasked) {
  room.goTo("near");
  Clip& rug = room["rug"];
  Clip& chest = room["chest"];
  const Point both{75, 50};
  rug.onPress(note("rug"));
  // The chest lies in front but does not listen yet, so it lets the press through.
  EXPECT_EQ(stage.targetAt(both), &rug);
  chest.onPress(note("chest"));
  chest.setAlpha(0);
  // A fully transparent clip still takes presses, unlike a hidden or untouchable one.
  EXPECT_EQ(stage.targetAt(both), &chest);
  // The point found must avoid the part under the chest, so it lies left of x = 50.
  EXPECT_EQ(stage.targetAt(stage.pointOn(rug).value()), &rug);
  rug.raise();
  EXPECT_EQ(stage.targetAt(both), &rug);
  rug.hide();
  chest.setTouchable(false);
  EXPECT_EQ(stage.targetAt(both), nullptr);

  room["window.pane"].onPress(note("pane"));
  // The window starts at x = 400 and its mask is 50 wide, so 425 is inside and 475, though on the
  // pane, is not.
  EXPECT_NE(stage.targetAt({425, 50}), nullptr);
  EXPECT_EQ(stage.targetAt({475, 50}), nullptr);
}

TEST_F(StageTest, GesturesComeOnceAndInOrderAndForgiveALittleDrift) {
  Clip& rug = room["rug"];
  rug.on(Gesture::Over, note("over"));
  rug.on(Gesture::Out, note("out"));
  rug.onPress(note("press"));
  // Setting the same handler again replaces it, so one press is heard once.
  rug.onPress(note("press"));
  rug.onClick(note("click"));
  Pointer& pointer = stage.pointer();

  pointer.down({98, 50});
  // Released 5 units outside the rug, which still counts as a click; the release at 200 below does
  // not.
  pointer.up({103, 50});
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("over", "press", "out", "click"));
  pointer.down({98, 50});
  pointer.up({200, 50});
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("over", "press", "out"));
  rug.onStageRelease(note("release"));
  pointer.down({50, 50});
  // Cancelling ends the press with a release but without a click.
  pointer.cancel();
  EXPECT_THAT(heard, ElementsAre("over", "press", "release"));
  EXPECT_TRUE(pointer.showsHand());
}

TEST_F(StageTest, DragsFollowThePointerInTheHoldersUnits) {
  room.setScale(2, 2);
  Clip& rug = room["rug"];
  stage.pointer().down({20, 20});
  rug.startDrag(Clip::Grip::KeepOffset);
  stage.pointer().move({820, 40});
  // The room is drawn at double size, so the pointer's move of (800, 20) is (400, 10) in its
  // units.
  EXPECT_EQ(rug.position(), (Point{400, 10}));
  EXPECT_TRUE(rug.overlaps(room["window"]));
  // Centred puts the clip at the pointer at once, here (820, 40) / 2, without waiting for a move.
  // After stopDrag the next move has no effect.
  rug.startDrag(Clip::Grip::Centred);
  rug.stopDrag();
  stage.pointer().move({0, 0});
  EXPECT_EQ(rug.position(), (Point{410, 20}));
}

TEST_F(StageTest, TimersKeepTheirOwnTimeHoweverCoarseTheFrames) {
  // The inner timer counts from the 300 ms at which the outer one was due, not from the end of the
  // 5-second step, so it falls at 600 between the ticks at 500 and 750.
  room.after(300ms, [&] { room.after(300ms, note("600")); });
  const TimerId ticking = room.every(250ms, note("tick"));
  // Falls between the ticks at 750 and 1000, so the third is the last.
  room.after(800ms, [&] { room.cancel(ticking); });
  // Bound to the frame it was set on, so entering "near" drops it while the other timers go on.
  room.afterOnThisFrame(100ms, note("stale"));
  room.goTo("near");
  stage.advance(5s);
  EXPECT_THAT(heard, ElementsAre("tick", "tick", "600", "tick"));

  room["chest"].playFrom(1);
  stage.advance(220ms);  // Five of 24 frames a second: once round, and one more.
  EXPECT_EQ(room["chest"].frame(), 2);
}

TEST_F(StageTest, TweensReplaceEachOtherRepeatAndLandExactly) {
  Clip& rug = room["rug"];
  rug.tween({.duration = 1s, .x = 100, .then = note("replaced")});
  stage.advance(500ms);
  // Tweens slow down towards their end: half the time covers three quarters of the way.
  EXPECT_DOUBLE_EQ(rug.position().x, 75);
  // Starts from 75, where the first tween was cut off, and that tween's `then` is never called.
  rug.tween({.duration = 1s,
             .x = 175,
             .repeats = 1,
             .repeatPause = 200ms,
             .yoyo = true,
             .then = note("done")});
  // The way out ends at 1000 ms and the pause at 1200, so 1100 falls in the pause. The way back
  // ends at 2200, and only then is `then` called.
  stage.advance(1100ms);
  EXPECT_EQ(rug.position().x, 175);
  EXPECT_THAT(heard, IsEmpty());
  stage.advance(1100ms);
  EXPECT_EQ(rug.position().x, 75);
  EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(StageTest, ACheckBoxTogglesAtEachClick) {
  const CheckBox box{room["rug"]};
  tap({10, 10});
  EXPECT_TRUE(box.checked());
  tap({10, 10});
  EXPECT_FALSE(box.checked());
}

}  // namespace
}  // namespace vestry::stage
