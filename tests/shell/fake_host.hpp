/*
 * Stands in for the device with one object that is its own files, store, sound and links. Tests
 * steer it through its public fields, which each call reads afresh, so a change takes effect in
 * the middle of a game, and they read back from other fields what the game did.
 */
#pragma once

#include <fstream>
#include <map>
#include <span>
#include <sstream>

#include "device/host.hpp"

namespace vestry::tests {

/// A device that can misbehave: slow downloads, altered files, a broken store. Files that are not
/// altered are the game's real ones.
struct FakeHost : device::Host, device::Files, device::Store, device::Sound, device::Links {
  std::map<std::string, std::string, std::less<>> altered;
  // Answers to fetch, given unchanged until the entry is erased; the next fetch then delivers the
  // whole file.
  std::map<std::string, device::Download, std::less<>> stalled;
  std::optional<std::string> stored;
  std::optional<std::string> keptAside;
  bool writable = true;
  bool playing = false;
  int musicStarts = 0;
  std::vector<std::string> opened;
  std::vector<std::string> logged;

  Files& files() override { return *this; }
  Store& store() override { return *this; }
  Sound& sound() override { return *this; }
  Links& links() override { return *this; }
  std::uint64_t seed() const override { return 1; }
  void log(std::string_view line) override { logged.emplace_back(line); }
  void exit() override {}

  std::optional<std::string> read(std::string_view name) override {
    if (const auto found = altered.find(name); found != altered.end()) return found->second;
    // Binary, so that byte order marks and line ends arrive as they are on disk.
    const std::ifstream file(VESTRY_GAME_FILES "/" + std::string(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // A stalled entry goes before an altered one. Otherwise the file arrives complete at the first
  // call, and a name that cannot be read throws.
  device::Download fetch(std::string_view name) override {
    if (const auto found = stalled.find(name); found != stalled.end()) return found->second;
    const std::string file = read(name).value();
    const auto bytes = std::as_bytes(std::span(file));
    return {file.size(), file.size(), std::make_shared<device::Bytes>(bytes.begin(), bytes.end())};
  }

  std::optional<std::string> load() override { return stored; }
  bool save(std::string_view document) override {
    if (writable) stored = document;
    return writable;
  }
  // Empties the store; a second call with nothing stored would clear the kept document too.
  void setAside() override { keptAside = std::exchange(stored, std::nullopt); }

  void loop(std::string_view /*name*/) override {
    playing = true;
    // Counts calls, even while music is playing.
    ++musicStarts;
  }
  void stopAll() override { playing = false; }
  void open(std::string_view link) override { opened.emplace_back(link); }
};

}  // namespace vestry::tests
