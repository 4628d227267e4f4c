/*
 * Decodes the game's track to float samples and measures it, one channel at a time: file size,
 * length, loudness, and how well the end runs into the start when it loops. Levels are in
 * decibels, with 0 for full scale.
 */
#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <span>
#include <vector>

namespace vestry::tests {
namespace {

using Samples = std::span<const float>;

// A rate of 0 means that nothing was decoded, which the test rules out first.
struct Track {
  std::size_t rate = 0;
  std::array<std::vector<float>, 2> channels;
};

/// Empty unless the file is stereo Ogg Vorbis.
Track decode(const char* path) {
  constexpr int chunk = 4096;
  Track track;
  OggVorbis_File file;
  if (ov_fopen(path, &file) != 0) return track;
  if (const vorbis_info& info = *ov_info(&file, -1); info.channels == 2) {
    track.rate = static_cast<std::size_t>(info.rate);
    float** pcm = nullptr;
    // The count is in samples per channel; 0 is the end and a negative count an error, and both
    // end the loop.
    for (long count = 0; (count = ov_read_float(&file, &pcm, chunk, nullptr)) > 0;) {
      for (auto& channel : track.channels) {
        channel.insert(channel.end(), *pcm, *pcm + count);
        // Steps to the next channel's samples; the next read sets the pointer anew.
        ++pcm;
      }
    }
  }
  ov_clear(&file);
  return track;
}

// Mean power: a constant 0.1 gives -20. The samples must not be empty.
double level(Samples samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

double peak(Samples samples) {
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  return 20 * std::log10(std::max(-*low, *high));
}

TEST(Music, IsAQuietLoopWithNoAudibleSeam) {
  const Track track = decode(VESTRY_TRACK);
  ASSERT_GT(track.rate, 0U);
  EXPECT_LE(std::filesystem::file_size(VESTRY_TRACK), 900'000U);

  for (const Samples samples : track.channels) {
    // That is 2.5 seconds a bar. The assertion also guards the reads of the last two samples
    // below.
    ASSERT_EQ(samples.size(), 80 * track.rate) << "32 bars to the sample, or the beat stumbles";
    EXPECT_NEAR(level(samples), -22, 1.5);
    EXPECT_LT(peak(samples), -3);

    // Carries the line through the last two samples one step on: 0.010 and 0.012 lead to 0.014.
    const float expectedFirst = 2 * samples.back() - samples[samples.size() - 2];
    EXPECT_NEAR(samples.front(), expectedFirst, 0.003) << "a click at the seam";
    EXPECT_NEAR(samples.front(), 0, 0.003) << "a click when the music starts";

    const std::size_t moment = track.rate / 10;
    EXPECT_NEAR(level(samples.first(moment)), level(samples.last(moment)), 4) << "a cut-off tail";
    EXPECT_GT(level(samples.last(moment)), -45) << "a gap at the seam";
  }
}

}  // namespace
}  // namespace vestry::tests
