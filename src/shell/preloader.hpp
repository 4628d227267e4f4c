#pragma once

#include <functional>
#include <memory>

#include "device/host.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// Fetches the shell's pack and holds the start screen: it counts one percent a frame, never past
/// what has been loaded, and is done a second after it has reached a hundred.
class Preloader {
 public:
  struct Handlers {
    std::function<void(std::shared_ptr<const stage::Pack>)> arrived;
    stage::Action done;
  };

  Preloader(stage::Clip& holder, device::Files& files, Handlers handlers);
  Preloader(const Preloader&) = delete;
  Preloader& operator=(const Preloader&) = delete;

 private:
  void count();
  void poll();
  void showStandIn();

  stage::Clip& holder_;
  device::Files& files_;
  Handlers handlers_;
  stage::Clip* standIn_ = nullptr;  ///< The start screen from a tiny pack, until the shell is here.
  int loadedPercent_ = 0;
  int countedPercent_ = 0;
};

}  // namespace vestry::shell
