/*
 * Bakes one good pack, damages it in a chosen way and expects parsePack to refuse it with an
 * ArtError. Bytes are cut, added or flipped directly, while faults of meaning go through a helper
 * that edits the JSON index and rebuilds the file around it. Positive checks come first, so that a
 * refusal can be put down to the damage.
 */
#include <nlohmann/json.hpp>

#include "bake/studio.hpp"
#include "stage/pack_format.hpp"

namespace vestry::bake {
namespace {

using nlohmann::json;
using stage::ArtError;

class DamagedPacks : public Studio {
 protected:
  static constexpr std::size_t indexAt = stage::format::magic.size() + stage::format::lengthBytes;

  /// The same pack with one value of its index replaced.
  std::string with(const std::string& pointer, const json& value) const {
    // The index ends where the first image begins, and that image starts with a RIFF header.
    const std::size_t blobsAt = whole.find("RIFF");
    json index = json::parse(whole.substr(indexAt, blobsAt - indexAt));
    index[json::json_pointer{pointer}] = value;
    const std::string text = index.dump();
    std::string file{stage::format::magic};
    // The length is written anew, low byte first (300 becomes 2C 01 00 00), since the edited index
    // may be longer or shorter. A stale length would get the pack refused for the wrong reason.
    for (unsigned shift = 0; shift < 32; shift += 8)
      file += static_cast<char>(text.size() >> shift);
    return file + text + whole.substr(blobsAt);
  }

  // Gives the root three frames, label a on frame 1, one image, and clip b as symbol 1. The faults
  // below are chosen against these numbers.
  const std::string whole =
      bakeRoot("<circle data-label='a' data-frames='1,3' r='9'/><g data-clip='b'/>").pack;
};

TEST_F(DamagedPacks, AreRefusedWhenCutPaddedOrCorrupted) {
  ASSERT_NO_THROW(parsePack(whole));
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(parsePack(whole.substr(0, size)), ArtError) << size;
  }
  EXPECT_THROW(parsePack(whole + '\0'), ArtError);
  // The first byte of the file, the last of the length, the first of the index and the last of the
  // images.
  for (const std::size_t at : {std::size_t{0}, indexAt - 1, indexAt, whole.size() - 1}) {
    std::string flipped = whole;
    flipped[at] = static_cast<char>(~flipped[at]);
    EXPECT_THROW(parsePack(flipped), ArtError) << at;
  }
}

TEST_F(DamagedPacks, AreRefusedWhenTheirIndexContradictsItself) {
  // A fourth frame contradicts nothing, which shows that a rebuilt pack as such is accepted.
  ASSERT_NO_THROW(parsePack(with("/symbols/0/frameCount", 4)));
  // Many values are just past a limit: frame count 2 is below the used frame 3, and symbol 2
  // follows the last one. Symbol 0 would put the root inside itself.
  const std::pair<const char*, json> faults[] = {
      {"/symbols", json::array()},
      {"/symbols/0/frameCount", 2},
      {"/symbols/1/frameCount", 0},
      {"/symbols/0/labels/a", 4},
      {"/symbols/0/layers/0/frames", {3, 1}},
      {"/symbols/0/layers/0/image", 1},
      {"/symbols/0/layers/0/image", -1},
      {"/symbols/0/layers/0/alpha", "opaque"},
      {"/symbols/0/layers/0/placement", {1, 0, 0}},
      {"/symbols/0/layers/1/symbol", 0},
      {"/symbols/0/layers/1/symbol", 2},
      {"/images/0/width", 3},
      {"/images/0/size", 1U << 30U},
  };
  for (const auto& [pointer, value] : faults) {
    EXPECT_THROW(parsePack(with(pointer, value)), ArtError) << pointer << " = " << value;
  }
}

TEST_F(DamagedPacks, AreRefusedWhenClipsNestWithoutEnd) {
  std::string nest;
  // Nothing here is circular; the depth alone has to be refused.
  for (int depth = 0; depth < 70; ++depth) nest = "<g data-clip='a'>" + nest + "</g>";
  EXPECT_THROW(parsePack(bakeRoot(nest).pack), ArtError);
}

}  // namespace
}  // namespace vestry::bake
