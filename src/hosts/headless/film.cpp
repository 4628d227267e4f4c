/*
 * Films a run by feeding raw pictures through a pipe to a child `ffmpeg` process. The constructor
 * starts the child and hangs two callbacks on the run: one stores presses, the other paints, marks
 * and writes a picture when the run's clock reaches `nextFrame_`. `finish` unhooks the callbacks,
 * closes the pipe and waits for the child, in that order.
 */
#include "hosts/headless/film.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <stdexcept>
#include <string>

#include "hosts/native/bitmap.hpp"

extern char** environ;  // NOLINT: what posix_spawn hands on

namespace vestry::hosts::headless {
namespace {

using namespace std::chrono_literals;

// Integer division cuts this to 41,666 microseconds. Starting from zero, a run stepping by
// sixtieths has pictures taken at 16,667, then 50,000, since 33,334 comes before the second one is
// due.
constexpr stage::Duration frameTime =
    std::chrono::ceil<stage::Duration>(std::chrono::seconds{1}) / Film::framesPerSecond;

/// How a press is marked: a ring that widens and fades.
constexpr stage::Duration markTime = 600ms;
// Over its life a ring grows from a radius of 20 to 20 + 26 = 46.
constexpr double firstRadius = 20;
constexpr double widening = 26;
constexpr double ringWidth = 5;
constexpr double outlineWidth = 9;
constexpr double outlineShade = 0.45;

// Returns the process id and hands over the pipe's write end. The caller must close that end and
// wait for the process. Where the spawn fails, both ends are closed before the throw.
int startEncoder(const std::filesystem::path& file, int& writeEnd) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("film: no pipe");
  // Raw video has no header, so this size must match the painted bitmap exactly, or the encoder
  // would cut the stream at the wrong places.
  const std::string size = std::to_string(static_cast<int>(device::stageRect.width)) + "x" +
                           std::to_string(static_cast<int>(device::stageRect.height));
  const std::string rate = std::to_string(Film::framesPerSecond);
  // The file name is one argument of its own: no shell reads it.
  std::vector<std::string> words{"ffmpeg",     "-loglevel", "error",    "-y",         "-f",
                                 "rawvideo",   "-pix_fmt",  "bgra",     "-s",         size,
                                 "-framerate", rate,        "-i",       "-",          "-c:v",
                                 "libvpx-vp9", "-deadline", "realtime", "-cpu-used",  "8",
                                 "-row-mt",    "1",         "-b:v",     "0",          "-crf",
                                 "40",         "-pix_fmt",  "yuv420p",  file.string()};
  // These pointers reach into `words`, which must stay unchanged until the spawn returns. The null
  // ends the list.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  // If the child kept a copy of the write end, its input would never end, and `finish` would wait
  // forever.
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  pid_t process = 0;
  const int failed = posix_spawnp(&process, "ffmpeg", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  if (failed != 0) {
    close(ends[1]);
    throw std::runtime_error("film: ffmpeg cannot be started");
  }
  writeEnd = ends[1];
  return process;
}

}  // namespace

Film::Film(Run& run, const std::filesystem::path& file) : run_(run) {
  int writeEnd = -1;
  process_ = startEncoder(file, writeEnd);
  encoder_.reset(fdopen(writeEnd, "wb"));
  // The callbacks hold `this`, so they must be removed before the film goes away. A press is
  // stamped with the time of the next picture, where its ring therefore starts at age zero.
  run_.watch({.pressed =
                  [this](device::Point at) {
                    presses_.push_back({at, nextFrame_});
                  },
              .frameShown = [this](stage::Duration now) { frameShown(now); }});
}

// A destructor must not throw, so a failure is dropped here. To learn of one, call `finish` first;
// this second call then does nothing.
Film::~Film() {
  try {
    finish();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a film left unfinished
  }
}

void Film::frameShown(stage::Duration now) {
  while (now >= nextFrame_ && encoder_ != nullptr) {
    const native::Bitmap& screen = run_.paint();
    markPresses(screen, nextFrame_);
    // Taken after the marks are drawn, because `pixels` flushes cairo's pending drawing.
    const auto pixels = screen.pixels();
    if (std::fwrite(pixels.data(), sizeof(native::Bitmap::Pixel), pixels.size(), encoder_.get()) !=
        pixels.size()) {
      throw std::runtime_error("film: ffmpeg stopped taking frames");
    }
    nextFrame_ += frameTime;
  }
}

void Film::markPresses(const native::Bitmap& screen, stage::Duration now) {
  // With older presses gone, `age` stays within 0 and 1 below, and `fade` cannot turn negative.
  std::erase_if(presses_, [now](const Press& press) { return now - press.when > markTime; });
  const native::Canvas canvas = screen.canvas();
  for (const Press& press : presses_) {
    // After 300 ms the age is 0.5, which gives a radius of 33 and a fade of 0.5.
    const double age = std::chrono::duration<double>(now - press.when) / markTime;
    const double radius = firstRadius + widening * age;
    const double fade = 1 - age;
    cairo_new_path(canvas.get());
    cairo_arc(canvas.get(), press.at.x, press.at.y, radius, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(canvas.get(), 0, 0, 0, outlineShade * fade);
    cairo_set_line_width(canvas.get(), outlineWidth);
    // Keeps the path for the white stroke. That one is 5 wide on a dark one of 9, so 2 units of
    // outline show on either side.
    cairo_stroke_preserve(canvas.get());
    cairo_set_source_rgba(canvas.get(), 1, 1, 1, fade);
    cairo_set_line_width(canvas.get(), ringWidth);
    cairo_stroke(canvas.get());
  }
}

void Film::finish() {
  if (encoder_ == nullptr) return;
  run_.watch({});
  encoder_.reset();
  int status = 0;
  // Waiting before the pipe is closed would hang, as the encoder reads until its input ends.
  waitpid(process_, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("film: ffmpeg failed");
  }
}

}  // namespace vestry::hosts::headless
