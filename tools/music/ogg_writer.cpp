/*
 * Encodes stereo audio as Ogg Vorbis and writes it to a file. Samples enter the analysis state,
 * leave it as blocks, become packets and are gathered into pages for the stream. The headers go
 * out on construction, encode() may then run repeatedly, and finish() has to come last.
 */
#include "ogg_writer.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <stdexcept>

namespace vestry::music {
namespace {

constexpr int channels = 2;
constexpr float quality = 0.4F;
constexpr int streamSerial = 1;  // Fixed, so that every build gives the same bytes.
constexpr std::size_t framesInChunk = 4096;

class Encoder {
 public:
  explicit Encoder(std::ostream& out) : out_(out) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, sampleRate, quality) != 0) {
      throw std::runtime_error{"the encoder refuses its settings"};
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, streamSerial);
    writeHeaders();
  }

  // The library's structures point at one another, so a copy would share and release the same
  // memory.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    // Torn down in reverse order of setup, since the later structures refer to the earlier ones.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  void encode(std::span<const Frame> frames) {
    const int count = static_cast<int>(frames.size());
    // The library owns this buffer, which holds one array of samples per channel.
    float* const* buffer = vorbis_analysis_buffer(&state_, count);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      buffer[0][i] = static_cast<float>(frames[i].left);
      buffer[1][i] = static_cast<float>(frames[i].right);
    }
    vorbis_analysis_wrote(&state_, count);
    writeBlocks();
  }

  void finish() {
    // A count of zero marks the end of the stream, so encode() must not be given an empty span
    // before that.
    vorbis_analysis_wrote(&state_, 0);
    writeBlocks();
  }

 private:
  void writeHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    vorbis_comment_clear(&comment);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushing forces out a page that is not full, so the audio begins on a fresh page, as Vorbis
    // requires.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) write(page);
  }

  void writeBlocks() {
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
      // Only pages that are ready come out here; the end mark releases the last one.
      for (ogg_page page; ogg_stream_pageout(&stream_, &page) != 0;) write(page);
    }
  }

  void write(const ogg_page& page) {
    out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  std::ostream& out_;
  vorbis_info info_{};
  vorbis_dsp_state state_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
};

}  // namespace

void writeOgg(const Audio& audio, const std::filesystem::path& path) {
  std::ofstream file{path, std::ios::binary};
  Encoder encoder{file};
  // 5000 frames go out as 4096 and 904.
  for (std::size_t at = 0; at < audio.size(); at += framesInChunk) {
    encoder.encode(std::span{audio}.subspan(at, std::min(framesInChunk, audio.size() - at)));
  }
  encoder.finish();
  // Stream errors stick, so this one test also catches a failed opening or an earlier failed
  // write.
  if (!file.flush()) throw std::runtime_error{"cannot write " + path.string()};
}

}  // namespace vestry::music
