#pragma once

#include <filesystem>

#include "device/host.hpp"

namespace vestry::hosts::headless {

/// A device with no screen, speaker or browser, which notes down what it was asked to do.
class Host final : public device::Host, private device::Sound, private device::Links {
 public:
  struct Record {
    std::vector<std::string> opened;
    std::vector<std::string> log;
    bool musicPlaying = false;
    bool exited = false;
  };

  /// Without a folder for it, the store is in memory.
  Host(std::shared_ptr<device::Files> files, const std::optional<std::filesystem::path>& store,
       std::uint64_t seed);

  const Record& record() const { return record_; }

  device::Files& files() override { return *files_; }
  device::Store& store() override { return *store_; }
  device::Sound& sound() override { return *this; }
  device::Links& links() override { return *this; }
  std::uint64_t seed() const override { return seed_; }
  void log(std::string_view line) override { record_.log.emplace_back(line); }
  void exit() override;

 private:
  void loop(std::string_view /*name*/) override { record_.musicPlaying = true; }
  void stopAll() override { record_.musicPlaying = false; }
  void open(std::string_view link) override { record_.opened.emplace_back(link); }

  std::shared_ptr<device::Files> files_;
  std::unique_ptr<device::Store> store_;
  std::uint64_t seed_;
  Record record_;
};

}  // namespace vestry::hosts::headless
