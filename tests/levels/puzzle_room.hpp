#pragma once

#include <gmock/gmock.h>

#include "levels/bench.hpp"
#include "levels/common/level.hpp"
#include "stage/stage.hpp"

namespace vestry::tests {

using namespace std::chrono_literals;

/// A bare room of the family of levels 3 to 5 with one puzzle on its main view, the clip `board`.
/// The board holds tiles `s1` to `s12` of two frames, each with a face `s` of twelve frames,
/// companions `li1` to `li12` of twelve frames, and a button `but` of two.
class PuzzleRoom : public testing::Test {
 protected:
  struct Progress : levels::Flags {
    levels::Flag gate{this, "open3"};
    levels::Flag solved{this, "open2"};
  };

  class Room : public levels::LevelWith<Progress> {
   public:
    Room(const levels::Setting& setting, const std::function<void(Room&)>& describe)
        : LevelWith(setting, 1) {
      describe(*this);
    }

    Progress& progress() { return p; }
    levels::View& entry() { return mainView(); }
  };

  static constexpr int tileCount = 12;
  static constexpr int roomLevel = 4;

  /// Builds the room with the puzzle kind that `make` returns on the board, and lets it start.
  template <class Make>
  void enter(Make make) {
    stage_.root().add(pack(), "level4", [&](stage::Clip& clip) {
      room_ = &clip.attach<Room>(levels::Setting{roomLevel, clip, shell, random}, [&](Room& room) {
        room.entry().puzzle("board", make(room.progress()));
      });
    });
    wait(0ms);
  }

  Progress& p() { return room_->progress(); }
  stage::Clip& board() { return room_->clip()["board"]; }
  stage::Clip& part(const std::string& name) { return board()[name]; }
  int frame(const std::string& name) { return part(name).frame(); }
  std::vector<int> frames(const std::string& stem, int count) {
    std::vector<int> shown;
    for (int number = 1; number <= count; ++number)
      shown.push_back(frame(stem + std::to_string(number)));
    return shown;
  }
  /// A press goes nowhere if the part does not listen.
  void press(const std::string& name) {
    const std::optional<stage::Point> at = stage_.pointOn(part(name));
    if (!at) return;
    stage_.pointer().down(*at);
    stage_.pointer().up(*at);
  }
  void press(const std::string& stem, const std::vector<int>& numbers) {
    for (const int number : numbers) press(stem + std::to_string(number));
  }
  bool listens(const std::string& name) { return stage_.pointOn(part(name)).has_value(); }
  void wait(stage::Duration time) { stage_.advance(time); }
  void reenter() {
    room_->open("zoom1");
    room_->open("bg1");
    wait(0ms);
  }

  bench::Shell shell;
  nature::RandomNumber random{7};

 private:
  static std::shared_ptr<const stage::Pack> pack() {
    using stage::Layer;
    using stage::Placement;
    const stage::Area square{{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}}};
    enum Index : std::size_t { root, strip, control, cover, boardSymbol, tile, face, button };
    const auto placed = [](std::string name, std::size_t symbol, double x = 0, double y = 0,
                           bool hidden = false) {
      return Layer{{}, Placement{std::move(name), symbol, {.x = x, .y = y}, hidden}};
    };

    stage::Symbol level{.frameCount = 2, .labels = {{"bg1", 1}, {"zoom1", 2}}};
    // Only on its view, so that each entry makes it anew.
    Layer boardLayer = placed("board", boardSymbol);
    boardLayer.frames = {1};
    level.layers = bench::frameOf(roomLevel, {strip, control, cover});
    level.layers.insert(level.layers.begin(), boardLayer);
    const stage::Symbol stripSymbol = bench::stripOf(roomLevel, control);

    stage::Symbol boardLayout;
    for (int number = 1; number <= tileCount; ++number) {
      const std::string suffix = std::to_string(number);
      boardLayout.layers.push_back(placed("s" + suffix, tile, 80.0 * number, 100));
      boardLayout.layers.push_back(placed("li" + suffix, face, 80.0 * number, 300));
    }
    boardLayout.layers.push_back(placed("but", button, 80, 500));

    const stage::Symbol controlSymbol{.layers = {{{}, square}}};
    const stage::Symbol coverSymbol{.layers = {{{}, square}}, .solid = true};
    const stage::Symbol tileSymbol{.frameCount = 2, .layers = {{{}, square}, placed("s", face)}};
    const stage::Symbol faceSymbol{.frameCount = tileCount, .layers = {{{}, square}}};
    const stage::Symbol buttonSymbol{.frameCount = 2, .layers = {{{}, square}}};
    return std::make_shared<const stage::Pack>(
        stage::Pack{.symbols = {level, stripSymbol, controlSymbol, coverSymbol, boardLayout,
                                tileSymbol, faceSymbol, buttonSymbol}});
  }

  stage::Stage stage_;
  Room* room_ = nullptr;
};

}  // namespace vestry::tests
