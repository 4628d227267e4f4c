#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/host.hpp"

namespace vestry::fuzz {

/// A device whose one file and whose store hold what the fuzzer made up.
struct FuzzHost : device::Host, device::Files, device::Store, device::Sound, device::Links {
  std::string fileName;
  std::string content;

  Files& files() override { return *this; }
  Store& store() override { return *this; }
  Sound& sound() override { return *this; }
  Links& links() override { return *this; }
  std::uint64_t seed() const override { return 1; }
  void log(std::string_view /*line*/) override {}
  void exit() override {}

  std::optional<std::string> read(std::string_view name) override {
    if (name == fileName) return content;
    return std::nullopt;
  }
  device::Download fetch(std::string_view /*name*/) override { return {}; }

  std::optional<std::string> load() override { return content; }
  bool save(std::string_view document) override {
    content = document;
    return true;
  }
  void setAside() override { content.clear(); }

  void loop(std::string_view /*name*/) override {}
  void stopAll() override {}
  void open(std::string_view /*link*/) override {}
};

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};  // NOLINT: the fuzzer's bytes are text here
}

}  // namespace vestry::fuzz
