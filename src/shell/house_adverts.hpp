#pragma once

#include "shell/advert_service.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// Adverts without a network: the game's own cards, which are part of the shell's art.
class HouseAdverts final : public AdvertService {
 public:
  explicit HouseAdverts(stage::Clip& root);

  void showBanner(std::string_view unitId) override { banner_.setVisible(!unitId.empty()); }
  void requestInterstitial(std::string_view unitId) override;
  bool interstitialReady() const override { return state_ == State::Ready; }
  void showInterstitial() override;
  bool interstitialShowing() const override { return card_.visible(); }

 private:
  enum class State { None, Requested, Ready };

  stage::Clip& banner_;
  stage::Clip& card_;
  State state_ = State::None;
};

}  // namespace vestry::shell
