/*
 * Finds clips by path, waits until they can be pressed and then taps them, as a player would.
 * Waiting happens in game time, frame by frame, and gives up after a limit. Lookups that need a
 * clip throw with its path, while find returns null, so a caller can ask without failing. Starting
 * a level combines these: it closes adverts, turns pages until the tile is on the stage, and waits
 * for the level to take input.
 */
#include "support/driver.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "hosts/native/data_folder.hpp"
#include "levels/common/level.hpp"
#include "shell/screen_labels.hpp"

namespace vestry::tests {
namespace {

namespace screens = shell::screens;

/// The packs never change under a test, so all its runs share one reading of them.
std::shared_ptr<device::Files> sharedFiles(const std::filesystem::path& folder) {
  thread_local std::map<std::filesystem::path, std::shared_ptr<device::Files>> opened;
  // The lookup adds an empty entry for a new folder, which the next line fills, so each folder is
  // opened once per thread.
  auto& files = opened[folder];
  if (!files) files = std::make_shared<hosts::native::DataFolder>(folder);
  return files;
}

bool takesInput(const stage::Clip& clip) {
  // One clip within reach is enough, at any depth. Hidden children are skipped with all they hold.
  return clip.stage().pointOn(clip) ||
         std::any_of(clip.children().begin(), clip.children().end(),
                     [](const auto& child) { return child->visible() && takesInput(*child); });
}

}  // namespace

Driver::Driver(const Options& options) : Run(options, sharedFiles(options.data)) {}

const stage::Clip* Driver::find(std::string_view path) const {
  const stage::Clip* found = nullptr;
  // Paths leave out the nameless clips that hold the shell's packs.
  for (const auto& pack : game().stage().root().children()) {
    // The first pack that has the path wins, even if its clip then turns out to be hidden.
    if (found == nullptr) found = pack->find(path);
  }
  // A clip shows only if all its holders do, so the walk goes up to the root.
  for (const stage::Clip* clip = found; clip != nullptr; clip = clip->holder()) {
    if (!clip->visible()) return nullptr;
  }
  return found;
}

std::string Driver::text(std::string_view path) const {
  const auto& field = shown(path).field();
  if (!field) throw std::runtime_error(std::string(path) + " is no text field");
  return field->text;
}

device::Point Driver::reach(std::string_view path) {
  if (!waitUntil([&] { return canTap(path); })) {
    throw std::runtime_error(std::string(path) +
                             (shown(path).armed() ? " is out of reach" : " does not listen"));
  }
  // No frame passes between the successful wait and this call, so there is a point.
  return pointOn(path).value();
}

bool Driver::waitUntil(const std::function<bool()>& done, stage::Duration limit) {
  // The condition is tested before the first frame, so nothing is waited for if it already holds,
  // and once more after the last.
  for (stage::Duration waited{}; !done(); waited += frameTime) {
    if (waited >= limit) return false;
    wait(frameTime);
  }
  return true;
}

void Driver::toTitle() { reach("play_btn"); }

void Driver::startLevel(int number) {
  closeAdvert();
  if (game().screen() != screens::levelSelect) tap("play_btn");
  closeAdvert();

  const stage::Clip& tile = shown("coml.comlevel.levl" + std::to_string(number));
  while (true) {
    // During a slide the tile's place is not final, and a decision made then could turn a page too
    // many.
    waitUntil([&] { return !tile.holder()->tweening(); });
    const device::Point middle = tile.bounds().centre();
    if (device::stageRect.contains(middle)) break;
    // A tile left of the stage is on an earlier page, which `nextlevel` brings back; `prevlevel`
    // leads to later ones. From the first page, level 6 takes two turns.
    tap(middle.x < 0 ? "nextlevel" : "prevlevel");
  }
  tap(tile.path());

  const bool started = waitUntil([this] {
    // An advert may appear while the level starts and would cover it, so each round of the wait
    // closes it first.
    closeAdvert();
    // The level may not exist yet in the first frames, so it is tested for null before its clip is
    // used.
    return game().level() != nullptr && takesInput(game().level()->clip());
  });
  if (!started) throw std::runtime_error("level " + std::to_string(number) + " takes no input");
}

const stage::Clip& Driver::shown(std::string_view path) const {
  const stage::Clip* clip = find(path);
  if (clip == nullptr) throw std::runtime_error(std::string(path) + " is absent or hidden");
  return *clip;
}

std::optional<device::Point> Driver::pointOn(std::string_view path) const {
  const stage::Clip* clip = find(path);
  return clip != nullptr ? game().stage().pointOn(*clip) : std::nullopt;
}

void Driver::closeAdvert() {
  if (game().advertShowing()) tap("advert.advert_close");
}

}  // namespace vestry::tests
