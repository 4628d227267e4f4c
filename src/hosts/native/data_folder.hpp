#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "device/host.hpp"

namespace vestry::hosts::native {

/// The game's files in a folder of the disk. Each pack is read once.
class DataFolder final : public device::Files {
 public:
  explicit DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& path() const { return folder_; }

  std::optional<std::string> read(std::string_view name) override;
  /// Done at once. Throws for a pack that cannot be read: asking a disk again would not help.
  device::Download fetch(std::string_view name) override;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const device::Bytes>, std::less<>> packs_;
};

}  // namespace vestry::hosts::native
