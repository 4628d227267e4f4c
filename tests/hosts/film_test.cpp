/*
 * Checks two ways to observe a headless run: callbacks that hear of frames and presses, and a film
 * encoded as WebM.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "hosts/headless/film.hpp"
#include "support/driver.hpp"
#include "support/scratch_folder.hpp"

namespace vestry::hosts::headless {
namespace {

using namespace std::chrono_literals;

TEST(Watching, SeesEveryFrameAndEveryPress) {
  tests::Driver run;
  std::vector<stage::Duration> frames;
  std::vector<device::Point> presses;
  run.watch({.pressed = [&](device::Point at) { presses.push_back(at); },
             .frameShown = [&](stage::Duration now) { frames.push_back(now); }});
  run.wait(1s);
  run.tap({100, 200});
  run.down({300, 400});
  run.up({300, 400});
  run.wait(100ms);

  // Sixty frames a second give 60 for the first wait and 6 for the 100 ms; the presses between
  // them add none.
  EXPECT_EQ(frames.size(), 60U + 6U);
  EXPECT_EQ(frames.back(), 1100ms);
  EXPECT_THAT(presses, testing::ElementsAre(device::Point{100, 200}, device::Point{300, 400}));

  // Empty callbacks replace the earlier ones, so the count stays at 66.
  run.watch({});
  run.wait(1s);
  EXPECT_EQ(frames.size(), 66U);
}

TEST(Film, IsAWebmVideo) {
  if (std::system("command -v ffmpeg >/dev/null") != 0) GTEST_SKIP() << "no ffmpeg here";
  const tests::ScratchFolder folder;
  const auto file = folder.path() / "start.webm";
  tests::Driver run;
  {
    // The inner block ends the film before the run it records, and finish comes before the file is
    // read.
    Film film(run, file);
    run.wait(500ms);
    run.tap({600, 360});
    run.wait(500ms);
    film.finish();
  }
  std::ifstream video(file, std::ios::binary);
  std::array<unsigned char, 4> magic{};
  video.read(reinterpret_cast<char*>(magic.data()), magic.size());  // NOLINT: bytes of a file
  // These four bytes open every EBML file, the container format that WebM builds on.
  EXPECT_THAT(magic, testing::ElementsAre(0x1A, 0x45, 0xDF, 0xA3));
}

}  // namespace
}  // namespace vestry::hosts::headless
