/*
 * Drives a camera over one bare room on a simulated stage and checks what is visible and what can
 * be pressed while it zooms in, rests and pulls back. The fixture builds the symbols, attaches the
 * room and lets 10 ms pass. The tests then press parts through the stage's pointer and move time
 * on by hand, so that a move can be examined halfway. Two counters record the outcome: knocks on
 * the door inside the picture, and scripts run at the end of a pull-back.
 */
#include "levels/common/camera.hpp"

#include <gmock/gmock.h>

#include "levels/bench.hpp"
#include "levels/common/level.hpp"
#include "stage/stage.hpp"

namespace vestry::tests {
namespace {

using namespace std::chrono_literals;
using levels::Camera;
using levels::then;

constexpr int roomLevel = 6;
constexpr stage::Point doorSpot{600, 300};
constexpr stage::Point shelfSpot{200, 200};
constexpr double doorFactor = 10;

/// A bare room of the zooming family: a picture `baseImage` with a `door` that counts its presses,
/// `hit1` on the door, which zooms 10 times, and `hit2` on a shelf, which zooms as far as the last.
class CameraRoom : public testing::Test {
 protected:
  struct Progress : levels::Flags {
    levels::Counter knocks{this, "knocks"};
    levels::Counter arrivals{this, "arrivals"};
  };

  class Room : public levels::LevelWith<Progress> {
   public:
    explicit Room(const levels::Setting& setting) : LevelWith(setting, 1) {
      mainView()
          .does([this] { camera.enter(); })
          .at("baseImage", then().on(stage::Gesture::Press, "door", then().adds(p.knocks, 1)));
    }

    Progress& progress() { return p; }

    // Factors go by hit area: `hit1` has 10, and `hit2` takes whatever the zoom before it used,
    // which gives 3 on a fresh entry and 10 once `hit1` has been used.
    Camera camera{*this, {.factors = {doorFactor, Camera::lastFactor}, .backButton = "back_btn"}};
  };

  CameraRoom() {
    stage_.root().add(pack(), "level6", [&](stage::Clip& clip) {
      room_ = &clip.attach<Room>(levels::Setting{roomLevel, clip, shell_, random_});
    });
    wait(10ms);
  }

  void wait(stage::Duration time) { stage_.advance(time); }
  stage::Clip& part(const std::string& path) { return room_->clip()[path]; }
  bool canPress(const std::string& path) { return stage_.pointOn(part(path)).has_value(); }
  // The ASSERT returns from this helper only. The calling test runs on without the press, so its
  // later failures may just follow from this one.
  void press(const std::string& path) {
    const std::optional<stage::Point> at = stage_.pointOn(part(path));
    ASSERT_TRUE(at) << path << " cannot be pressed";
    stage_.pointer().down(*at);
    stage_.pointer().up(*at);
  }
  const stage::Pose& picture() { return part("baseImage").pose(); }
  double scale() { return picture().scaleX; }
  Progress& p() { return room_->progress(); }
  void pullBack() { room_->camera.pullBack(then().adds(p().arrivals, 1)); }

  Room* room_ = nullptr;

 private:
  static std::shared_ptr<const stage::Pack> pack() {
    using stage::Layer;
    using stage::Placement;
    const stage::Area square{{{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}};
    // These are indices into the pack's `symbols` below, so both lists must keep the same order.
    enum Index : std::size_t { root, strip, control, cover, picture };
    const auto placed = [](std::string name, std::size_t symbol, stage::Point at = {},
                           bool hidden = false) {
      return Layer{{}, Placement{std::move(name), symbol, {.x = at.x, .y = at.y}, hidden}};
    };
    // Keeps a layer off frame 2, so that opening "zoom1" leaves the main view's parts behind.
    const auto onFirstFrame = [](Layer layer) {
      layer.frames = {1};
      return layer;
    };

    stage::Symbol level{.frameCount = 2, .labels = {{"bg1", 1}, {"zoom1", 2}}};
    level.layers = {onFirstFrame(placed("baseImage", picture)),
                    onFirstFrame(placed("hit1", control, doorSpot)),
                    onFirstFrame(placed("hit2", control, shelfSpot))};
    for (stage::Layer& layer : bench::frameOf(roomLevel, {strip, control, cover})) {
      level.layers.push_back(std::move(layer));
    }
    const stage::Symbol stripSymbol = bench::stripOf(roomLevel, control);
    // The door has the same coordinates as `hit1`, and the unzoomed picture lies at the origin, so
    // the two coincide until the picture is scaled.
    const stage::Symbol pictureSymbol{.layers = {placed("door", control, doorSpot)}};
    const stage::Symbol controlSymbol{.layers = {{{}, square}}};
    const stage::Symbol coverSymbol{.layers = {{{}, square}}, .solid = true};
    return std::make_shared<const stage::Pack>(
        stage::Pack{.symbols = {level, stripSymbol, controlSymbol, coverSymbol, pictureSymbol}});
  }

  stage::Stage stage_;
  bench::Shell shell_;
  nature::RandomNumber random_{7};
};

TEST_F(CameraRoom, AZoomBringsItsSpotToTheCentreAndShowsBackOnceStill) {
  press("hit1");
  EXPECT_FALSE(part("hit1").visible());
  EXPECT_FALSE(part("hit2").visible());
  EXPECT_TRUE(part("stop_mc").visible());
  // The two waits pin the zoom's length to one second: still moving at 999 ms, at rest at 1000 ms.
  wait(999ms);
  EXPECT_FALSE(part("back_btn").visible());
  wait(1ms);
  EXPECT_TRUE(part("back_btn").visible());
  EXPECT_FALSE(part("stop_mc").visible());
  EXPECT_DOUBLE_EQ(scale(), doorFactor);
  // A spot of the picture is drawn at the picture's position plus 10 times the spot. With x =
  // 573.5 - 6000 = -5426.5 and y = 329.5 - 3000 = -2670.5, the door at (600, 300) lands on (573.5,
  // 329.5).
  EXPECT_DOUBLE_EQ(picture().x, 573.5 - doorFactor * doorSpot.x);
  EXPECT_DOUBLE_EQ(picture().y, 329.5 - doorFactor * doorSpot.y);

  press("back_btn");
  EXPECT_FALSE(part("back_btn").visible());
  EXPECT_FALSE(part("stop_mc").visible());
  wait(500ms);
  EXPECT_EQ(picture(), stage::Pose{});
  EXPECT_TRUE(part("hit1").visible());
  EXPECT_TRUE(part("hit2").visible());
}

TEST_F(CameraRoom, AHitAreaWithoutAFactorZoomsAsFarAsTheLastOne) {
  press("hit2");
  wait(1s);
  EXPECT_DOUBLE_EQ(scale(), 3);
  press("back_btn");
  wait(500ms);
  press("hit1");
  wait(1s);
  press("back_btn");
  wait(500ms);
  press("hit2");
  wait(1s);
  EXPECT_DOUBLE_EQ(scale(), doorFactor);

  // Each entry of the room starts again from 3.
  room_->open("zoom1");
  room_->open("bg1");
  press("hit2");
  wait(1s);
  EXPECT_DOUBLE_EQ(scale(), 3);
}

// Else a press in the zoom-out would land on what lies under the hidden back button.
TEST_F(CameraRoom, ThePictureTakesPressesOnlyWhileZoomedIn) {
  EXPECT_FALSE(canPress("baseImage.door"));
  press("hit1");
  wait(500ms);
  EXPECT_FALSE(canPress("baseImage.door"));
  wait(500ms);
  press("baseImage.door");
  EXPECT_EQ(p().knocks.value(), 1);

  // Checked at the start of the zoom-out, 100 ms into it and at its end after 500 ms, because the
  // picture must stay closed to presses once it is at rest as well.
  press("back_btn");
  EXPECT_FALSE(canPress("baseImage.door"));
  wait(100ms);
  EXPECT_FALSE(canPress("baseImage.door"));
  wait(400ms);
  EXPECT_FALSE(canPress("baseImage.door"));
  EXPECT_TRUE(canPress("hit1"));
}

TEST_F(CameraRoom, APullBackBlocksInputAndEndsWithItsOwnScript) {
  press("hit1");
  wait(1s);
  pullBack();
  EXPECT_TRUE(part("stop_mc").visible());
  EXPECT_FALSE(part("back_btn").visible());
  EXPECT_FALSE(canPress("baseImage.door"));
  wait(500ms);
  EXPECT_EQ(p().arrivals.value(), 1);
  EXPECT_FALSE(part("stop_mc").visible());
  EXPECT_TRUE(part("hit1").visible());
}

// Two quick pulls, the second of which lands in a zoom begun after the first.
TEST_F(CameraRoom, ANewMoveReplacesTheRunningOneAndItsEnd) {
  // The second pull starts 200 ms into the first and takes a full 500 ms of its own. Had the first
  // kept its end, that would have come 300 ms into the last wait and made the count 2.
  press("hit1");
  wait(1s);
  pullBack();
  wait(200ms);
  pullBack();
  wait(500ms);
  EXPECT_EQ(p().arrivals.value(), 1);

  press("hit2");
  wait(300ms);
  // The zoom is cut off at 300 ms. Waiting 2 s passes the moment when it would have ended, so a
  // leftover end would show up as a visible back button or a picture that takes presses.
  pullBack();
  wait(2s);
  EXPECT_EQ(p().arrivals.value(), 2);
  EXPECT_EQ(picture(), stage::Pose{});
  EXPECT_TRUE(part("hit1").visible());
  EXPECT_FALSE(part("back_btn").visible());
  EXPECT_FALSE(part("stop_mc").visible());
  EXPECT_FALSE(canPress("baseImage.door"));
}

}  // namespace
}  // namespace vestry::tests
