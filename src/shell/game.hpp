#pragma once

#include <memory>
#include <string_view>

#include "device/host.hpp"
#include "stage/stage.hpp"

namespace vestry::levels {
class Level;
}

namespace vestry::shell {

class Mainclass;

/// The whole game as a host sees it. Time, pointer and tilt go to `stage()`, which is also what
/// the host paints; the device's own keys and life cycle come here.
class Game {
 public:
  explicit Game(device::Host& host);
  ~Game();

  stage::Stage& stage() { return stage_; }
  const stage::Stage& stage() const { return stage_; }

  void backKey();
  void activate();
  void deactivate();

  /// The label of the screen, empty on the preloader.
  std::string_view screen() const;
  /// Null unless a level is on the stage.
  const levels::Level* level() const;
  bool advertShowing() const;

 private:
  stage::Stage stage_;
  std::unique_ptr<Mainclass> root_;
};

}  // namespace vestry::shell
