#pragma once

#include <string>
#include <string_view>

#include "device/host.hpp"
#include "stage/basics.hpp"

namespace vestry::shell {

/// The only way out to the browser: it lets https addresses and the game's own files through.
class Links {
 public:
  explicit Links(device::Host& host) : host_(host) {}

  void open(std::string_view link) const;
  /// A listener that opens `link`.
  stage::Action opener(std::string link) const {
    return [this, link = std::move(link)] { open(link); };
  }

 private:
  device::Host& host_;
};

}  // namespace vestry::shell
