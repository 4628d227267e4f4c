#pragma once

#include <emscripten/val.h>

#include <map>

#include "device/host.hpp"

namespace vestry::hosts::web {

/// The device as a page offers it. page/main.js gathers the services that this calls.
class WebHost final : public device::Host,
                      private device::Files,
                      private device::Store,
                      private device::Sound,
                      private device::Links {
 public:
  explicit WebHost(emscripten::val page) : page_(std::move(page)) {}

  device::Files& files() override { return *this; }
  device::Store& store() override { return *this; }
  device::Sound& sound() override { return *this; }
  device::Links& links() override { return *this; }
  std::uint64_t seed() const override;
  void log(std::string_view line) override;
  void exit() override;

 private:
  std::optional<std::string> read(std::string_view name) override;
  device::Download fetch(std::string_view name) override;
  std::optional<std::string> load() override;
  bool save(std::string_view document) override;
  void setAside() override;
  void loop(std::string_view name) override;
  void stopAll() override;
  void open(std::string_view link) override;

  emscripten::val page_;
  /// A pack stays for as long as the game uses it, and the latest one for another go at its level.
  std::map<std::string, std::weak_ptr<const device::Bytes>> packs_;
  std::shared_ptr<const device::Bytes> latestPack_;
};

}  // namespace vestry::hosts::web
