#pragma once

#include "hosts/desktop/speaker.hpp"
#include "hosts/native/data_folder.hpp"
#include "hosts/native/file_store.hpp"

namespace vestry::hosts::desktop {

/// The game's files, beside the program or where it is installed. Throws where they are in neither.
std::filesystem::path findData();

class Host final : public device::Host, private device::Links {
 public:
  explicit Host(const std::filesystem::path& data);

  bool exited() const { return exited_; }

  device::Files& files() override { return files_; }
  device::Store& store() override { return store_; }
  device::Sound& sound() override { return speaker_; }
  device::Links& links() override { return *this; }
  std::uint64_t seed() const override { return seed_; }
  void log(std::string_view line) override;
  void exit() override { exited_ = true; }

 private:
  void open(std::string_view link) override;

  native::DataFolder files_;
  native::FileStore store_;
  Speaker speaker_;
  std::uint64_t seed_;
  bool exited_ = false;
};

}  // namespace vestry::hosts::desktop
