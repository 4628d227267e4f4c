#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vestry::device {

using Bytes = std::vector<std::byte>;

/// A large file on its way. `bytes` is set once all of it is here.
struct Download {
  std::size_t loaded = 0;
  std::size_t total = 0;  ///< 0 while unknown.
  std::shared_ptr<const Bytes> bytes;
};

/// The files that ship with the game, by their names in its data folder.
class Files {
 public:
  virtual ~Files() = default;

  /// A small file that is there from the start: "settings.json", "languages/Mainclass_EN.txt".
  virtual std::optional<std::string> read(std::string_view name) = 0;
  /// Starts or continues fetching a pack ("packs/level1.pack") and never waits: ask again each
  /// frame until the bytes are there. Trying again after a failure is the host's business.
  virtual Download fetch(std::string_view name) = 0;
};

/// The one document that outlives a run.
class Store {
 public:
  virtual ~Store() = default;

  /// Nothing on a fresh install, or where the store cannot be reached.
  virtual std::optional<std::string> load() = 0;
  /// Replaces the document whole or not at all. False where nothing could be written.
  virtual bool save(std::string_view document) = 0;
  /// Moves a document that makes no sense out of the way, so that `save` does not destroy it.
  virtual void setAside() = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;

  /// Plays one of the game's files ("music/bgSound.ogg") from its start, for ever, in place of
  /// whatever played before.
  virtual void loop(std::string_view name) = 0;
  virtual void stopAll() = 0;
};

class Links {
 public:
  virtual ~Links() = default;

  /// An https address, or one of the game's own files ("pages/store.html"). The caller has checked
  /// that it is one of the two.
  virtual void open(std::string_view link) = 0;
};

/// All that the game asks of the device it runs on. Time and input come the other way, as calls on
/// the game.
class Host {
 public:
  virtual ~Host() = default;

  virtual Files& files() = 0;
  virtual Store& store() = 0;
  virtual Sound& sound() = 0;
  virtual Links& links() = 0;
  /// The source of all chance in a run.
  virtual std::uint64_t seed() const = 0;
  /// One line for the developer; the player never sees it.
  virtual void log(std::string_view line) = 0;
  virtual void exit() = 0;
};

}  // namespace vestry::device
