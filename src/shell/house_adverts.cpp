/*
 * Walks one advert through None, Requested and Ready and back to None when shown, so each showing
 * needs a request of its own.
 */
#include "shell/house_adverts.hpp"

namespace vestry::shell {
namespace {
using namespace std::chrono_literals;
constexpr auto deliveryTime = 500ms;
}  // namespace

HouseAdverts::HouseAdverts(stage::Clip& root)
    : banner_(root["advert_banner"]), card_(root["advert"]) {
  banner_.hide();
  card_["advert_close"].onClick([this] { card_.hide(); });
}

void HouseAdverts::requestInterstitial(std::string_view unitId) {
  // While one is on order or ready, further requests are dropped, so at most one timer runs.
  if (unitId.empty() || state_ != State::None) return;
  state_ = State::Requested;
  card_.after(deliveryTime, [this] { state_ = State::Ready; });
}

void HouseAdverts::showInterstitial() {
  if (!interstitialReady()) return;
  state_ = State::None;
  card_.show();
}

}  // namespace vestry::shell
