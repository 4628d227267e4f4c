/*
 * Gives a test its own place on disk by tying a temporary folder to an object's lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vestry::tests {

/// A new, empty folder that is removed with all in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes over the six X's in place, hence a mutable string.
    std::string name = std::filesystem::temp_directory_path() / "vestry-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code error;
    // With an error code passed in, a failed removal is reported there instead of thrown out of
    // the destructor.
    std::filesystem::remove_all(path_, error);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vestry::tests
