/*
 * Polls for the shell's pack while a counter climbs one step a frame towards the loaded
 * percentage. Even a pack that is there at once takes a hundred frames to count out.
 */
#include "shell/preloader.hpp"

#include <algorithm>
#include <cmath>

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;

constexpr int complete = 100;
constexpr auto linger = 1s;

int percentOf(const device::Download& download) {
  if (download.bytes) return complete;
  if (download.total == 0) return 0;
  // 997 of 1000 bytes round to 100 and are cut to 99; 100 is left to the branch that has the
  // bytes.
  const double share = static_cast<double>(download.loaded) / static_cast<double>(download.total);
  // Rounding must not call a pack complete that still lacks its last bytes.
  return static_cast<int>(std::min(std::round(share * complete), complete - 1.0));
}

}  // namespace

Preloader::Preloader(stage::Clip& holder, device::Files& files, Handlers handlers)
    : holder_(holder), files_(files), handlers_(std::move(handlers)) {
  poll();
  holder_.onEveryFrame([this] { count(); });
}

void Preloader::count() {
  // Only a poll that finds the bytes gives 100, and polling ends there, so arrived is called once,
  // possibly from within the constructor.
  if (loadedPercent_ < complete) poll();
  if (countedPercent_ < loadedPercent_) ++countedPercent_;
  if (countedPercent_ < complete) return;
  holder_.onEveryFrame({});
  holder_.after(linger, handlers_.done);
}

void Preloader::poll() {
  const device::Download shell = files_.fetch("packs/shell.pack");
  loadedPercent_ = percentOf(shell);
  if (shell.bytes) {
    if (standIn_ != nullptr) std::exchange(standIn_, nullptr)->remove();
    handlers_.arrived(stage::Pack::parse(shell.bytes));
  } else if (standIn_ == nullptr) {
    showStandIn();
  }
}

void Preloader::showStandIn() {
  if (const auto bytes = files_.fetch("packs/preloader.pack").bytes) {
    standIn_ = &holder_.add(stage::Pack::parse(bytes), "");
  }
}

}  // namespace vestry::shell
