#pragma once

#include <string_view>

namespace vestry::shell {

/// Whoever supplies the adverts. An empty unit id shows nothing.
class AdvertService {
 public:
  virtual ~AdvertService() = default;

  /// 320 by 50 at the bottom centre, for the rest of the run.
  virtual void showBanner(std::string_view unitId) = 0;

  virtual void requestInterstitial(std::string_view unitId) = 0;
  virtual bool interstitialReady() const = 0;
  /// Uses the ready one up. The game underneath goes on.
  virtual void showInterstitial() = 0;
  virtual bool interstitialShowing() const = 0;
};

}  // namespace vestry::shell
