#pragma once

#include <filesystem>
#include <utility>

#include "device/host.hpp"

namespace vestry::hosts::native {

/// The store as the file `store.json`. Neither a crash nor a power cut leaves half of it.
class FileStore final : public device::Store {
 public:
  /// The folder is made by the first `save`. An empty path keeps nothing.
  explicit FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path file() const { return folder_ / "store.json"; }

  /// A file that is there but cannot be read comes back empty, so that it gets set aside.
  std::optional<std::string> load() override;
  bool save(std::string_view document) override;
  /// Renames it to the first free one of `store.json.damaged-1`, `-2` and so on.
  void setAside() override;

 private:
  std::filesystem::path folder_;
  bool inTheWay_ = false;  ///< A damaged file could not be moved, and must not be replaced.
};

}  // namespace vestry::hosts::native
