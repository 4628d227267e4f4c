/*
 * Supplies the parts of the screenless device that need more than a line: the choice between a
 * store on disk and one in memory, and the exit.
 */
#include "hosts/headless/host.hpp"

#include <utility>

#include "hosts/native/file_store.hpp"

namespace vestry::hosts::headless {
namespace {

class MemoryStore final : public device::Store {
 public:
  std::optional<std::string> load() override { return document_; }
  // Unlike the store on disk, this keeps no copy of what it sets aside.
  void setAside() override { document_.reset(); }

  bool save(std::string_view document) override {
    document_ = document;
    return true;
  }

 private:
  std::optional<std::string> document_;
};

std::unique_ptr<device::Store> storeIn(const std::optional<std::filesystem::path>& folder) {
  if (folder) return std::make_unique<native::FileStore>(*folder);
  return std::make_unique<MemoryStore>();
}

}  // namespace

Host::Host(std::shared_ptr<device::Files> files, const std::optional<std::filesystem::path>& store,
           std::uint64_t seed)
    : files_(std::move(files)), store_(storeIn(store)), seed_(seed) {}

// Only leaves a mark and returns, so callers must look at `exited` before they go on.
void Host::exit() {
  stopAll();
  record_.exited = true;
}

}  // namespace vestry::hosts::headless
