#pragma once

#include <array>
#include <string>

#include "device/host.hpp"
#include "levels/catalogue.hpp"

namespace vestry::shell {

/// What a publisher fills in, from settings.json. An empty text switches its advert or link off.
struct Settings {
  static constexpr int moreGamesCount = 17;

  /// Whatever is missing from the file, or is not a text, stays empty.
  static Settings load(device::Host& host);

  std::string bannerId;
  std::string interstitialId;
  std::string storePage;
  std::string developerPage;
  std::string otherGamePage;
  std::array<std::string, moreGamesCount> moreGamesPages;
  std::array<std::string, levels::levelCount> walkthroughs;
};

}  // namespace vestry::shell
