/*
 * Keeps the store whole by writing a draft beside it and renaming that over the old file. A
 * damaged file is moved aside first, and where that fails `save` refuses to replace it.
 */
#include "hosts/native/file_store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "hosts/native/read_file.hpp"

namespace vestry::hosts::native {
namespace {

namespace fs = std::filesystem;

/// An open file or folder. Where it could not be opened, every operation fails.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : number_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }

  // The system may take only part of the bytes, so this goes on with the rest. An interrupted call
  // is simply repeated.
  bool write(std::string_view rest) const {
    while (!rest.empty()) {
      const auto written = ::write(number_, rest.data(), rest.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  bool sync() const { return ::fsync(number_) == 0; }
  /// Until it is closed, where the file system has locks.
  void lock() const { ::flock(number_, LOCK_EX); }

 private:
  int number_;
};

// Does not follow links, so a link that leads nowhere still counts as there.
bool isThere(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

std::optional<std::string> FileStore::load() {
  if (folder_.empty() || !isThere(file())) return std::nullopt;
  return readFile<std::string>(file()).value_or("");
}

bool FileStore::save(std::string_view document) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error || inTheWay_) return false;

  // Declared before `draft`, so the lock is let go only after the draft is closed.
  const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
  folder.lock();  // A second copy of the game would write into the same draft.
  const fs::path draftPath = file() += ".new";
  const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
  // The order matters: the bytes must be on the disk before the rename gives them the real name,
  // or a power cut could leave that name on an incomplete file.
  if (!draft.write(document) || !draft.sync() || ::rename(draftPath.c_str(), file().c_str()) != 0) {
    fs::remove(draftPath, error);
    return false;
  }
  // Makes the rename itself last. Its result is ignored, as the new file is already in place.
  folder.sync();
  return true;
}

void FileStore::setAside() {
  if (folder_.empty() || !isThere(file())) return;
  const auto aside = [this](int number) { return file() += ".damaged-" + std::to_string(number); };
  int number = 1;
  while (isThere(aside(number))) ++number;
  // With `-1` taken, the file becomes `-2`. A failed rename blocks `save` until a later call here
  // succeeds.
  inTheWay_ = ::rename(file().c_str(), aside(number).c_str()) != 0;
}

}  // namespace vestry::hosts::native
