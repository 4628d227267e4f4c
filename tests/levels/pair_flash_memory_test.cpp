/*
 * Plays the pair game in a small room of its own, once with a start button and once with pairs
 * begun by tapping a tile. The order of pairs is not known to the tests, so they watch which tiles
 * flash and then tap accordingly. All they know of a tile is its frame: 1 is face down, anything
 * else is a symbol showing. A game must first be entered and given its arming delay of 100 ms
 * before it takes a press.
 */
#include "levels/puzzles/pair_flash_memory.hpp"

#include <algorithm>

#include "levels/puzzle_room.hpp"

namespace vestry::tests {
namespace {

using levels::puzzles::PairFlashMemory;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

struct PairFlashMemoryTest : PuzzleRoom {
  /// Ten tiles, five pairs to find, as on level 4's tiles.
  void enterWithButton() {
    tiles = 10;
    enter([](Progress& p) {
      return PairFlashMemory{.count = 10,
                             .symbols = 10,
                             .pairs = 5,
                             .startButton = "but",
                             .armingDelay = 100ms,
                             .success = {.delay = 300ms, .then = levels::then().sets(p.solved)}};
    });
    wait(100ms);
  }

  /// Twelve tiles and six pairs, each begun by a tap, as on level 5's.
  void enterWithoutButton() {
    tiles = 12;
    enter([](Progress& p) {
      return PairFlashMemory{.count = 12,
                             .symbols = 6,
                             .pairs = 6,
                             .armingDelay = 100ms,
                             .success = {.atOnce = levels::then().sets(p.solved)}};
    });
    wait(100ms);
  }

  // Counts tiles of pairs already found as well as those flashing now, so callers compare with an
  // earlier list to see what is new.
  std::vector<int> faceUp() {
    std::vector<int> up;
    for (int tile = 1; tile <= tiles; ++tile) {
      if (face(tile) != 1) up.push_back(tile);
    }
    return up;
  }
  int face(int tile) { return part("s" + std::to_string(tile) + ".s").frame(); }
  void tap(int tile) { press("s" + std::to_string(tile)); }

  /// Starts a pair and watches which two tiles flash, in order.
  std::vector<int> watchFlash() {
    // Pairs found earlier stay face up, so they are noted first and left out of the result.
    const std::vector<int> before = faceUp();
    press("but");
    std::vector<int> flashed;
    // Ten looks 100 ms apart cover the whole flash, which is over after a second. The two tiles
    // show one after the other, so the order in which they are first seen is the order in which
    // they flash.
    for (int step = 0; step < 10; ++step) {
      wait(100ms);
      for (const int tile : faceUp()) {
        const bool isNew = std::find(before.begin(), before.end(), tile) == before.end() &&
                           std::find(flashed.begin(), flashed.end(), tile) == flashed.end();
        if (isNew) flashed.push_back(tile);
      }
    }
    return flashed;
  }

  // Set by both ways of entering. Left at 0, faceUp would look at no tile and report nothing.
  int tiles = 0;
};

TEST_F(PairFlashMemoryTest, FivePairsFoundInAnyOrderSolveItAMomentLater) {
  enterWithButton();
  for (int pair = 1; pair <= 5; ++pair) {
    const std::vector<int> flashed = watchFlash();
    ASSERT_THAT(flashed, SizeIs(2));
    EXPECT_EQ(face(flashed[0]), face(flashed[1]));
    // Tapped in the reverse order of the flash, which must count just as well.
    tap(flashed[1]);
    tap(flashed[0]);
  }
  EXPECT_THAT(faceUp(), SizeIs(10));
  EXPECT_FALSE(listens("but"));
  wait(290ms);
  EXPECT_FALSE(p().solved);
  wait(10ms);
  EXPECT_TRUE(p().solved);
}

TEST_F(PairFlashMemoryTest, ShowsThePairOneTileAfterTheOtherAndWaitsForTheFlashToEnd) {
  enterWithButton();
  press("but");
  EXPECT_EQ(frame("but"), 2);
  EXPECT_FALSE(listens("but"));
  wait(300ms);
  const std::vector<int> first = faceUp();
  ASSERT_THAT(first, SizeIs(1));
  wait(300ms);
  const std::vector<int> second = faceUp();
  ASSERT_THAT(second, SizeIs(1));
  EXPECT_NE(first, second);
  // This tap comes during the flash and must be lost: afterwards no tile is up, and the same tile
  // still has to be tapped to find the pair.
  tap(second[0]);
  EXPECT_FALSE(listens(second[0] == 1 ? "s2" : "s1"));
  wait(400ms);
  EXPECT_THAT(faceUp(), IsEmpty());
  tap(second[0]);
  tap(first[0]);
  EXPECT_EQ(frame("but"), 1);
  EXPECT_TRUE(listens("but"));
  EXPECT_FALSE(listens("s" + std::to_string(first[0])));
}

TEST_F(PairFlashMemoryTest, AGameLeftDuringAFlashStartsAgainWithNothingShown) {
  enterWithButton();
  const std::vector<int> flashed = watchFlash();
  tap(flashed[0]);
  press("but");
  wait(400ms);
  reenter();
  EXPECT_THAT(faceUp(), IsEmpty());
  EXPECT_EQ(frame("but"), 1);
  EXPECT_FALSE(listens("but"));
  wait(100ms);
  EXPECT_TRUE(listens("but"));
  // Longer than a whole flash, so a step left over from the abandoned game would have turned a
  // tile up by now.
  wait(1s);
  EXPECT_THAT(faceUp(), IsEmpty());
}

TEST_F(PairFlashMemoryTest, AWrongTapThrowsAwayEveryPair) {
  enterWithButton();
  // After four pairs only the last two tiles are left, so the last wrong tap can come in the
  // fourth.
  for (int pair = 1; pair <= 3; ++pair) {
    const std::vector<int> flashed = watchFlash();
    tap(flashed[0]);
    tap(flashed[1]);
  }
  const std::vector<int> flashed = watchFlash();
  tap(flashed[0]);
  const std::vector<int> up = faceUp();
  for (int tile = 1; tile <= 10; ++tile) {
    // Seven tiles are up by now, three pairs and the first of the fourth. That leaves three face
    // down, and any but the partner is a wrong tap.
    if (tile != flashed[1] && std::find(up.begin(), up.end(), tile) == up.end()) {
      tap(tile);
      break;
    }
  }
  EXPECT_THAT(faceUp(), IsEmpty());
  EXPECT_TRUE(listens("but"));

  // If the three pairs found before the mistake still counted, two more would solve the game. Four
  // new ones leave it unsolved with just their eight tiles up.
  for (int pair = 1; pair <= 4; ++pair) {
    const std::vector<int> again = watchFlash();
    ASSERT_THAT(again, SizeIs(2));
    tap(again[0]);
    tap(again[1]);
  }
  wait(1s);
  EXPECT_FALSE(p().solved);
  EXPECT_THAT(faceUp(), SizeIs(8));
}

TEST_F(PairFlashMemoryTest, WithoutAButtonTheFirstTapFlashesItsPartner) {
  enterWithoutButton();
  for (int pair = 1; pair <= 6; ++pair) {
    const std::vector<int> before = faceUp();
    const int first = [&] {
      for (int tile = 1; tile <= 12; ++tile) {
        if (std::find(before.begin(), before.end(), tile) == before.end()) return tile;
      }
      return 0;
    }();
    tap(first);
    EXPECT_THAT(faceUp(), SizeIs(before.size() + 1));
    wait(300ms);
    // Now up are the earlier pairs, the tapped tile and its partner. Taking away the first two
    // kinds leaves the partner alone.
    std::vector<int> partner = faceUp();
    std::erase_if(partner, [&](int tile) {
      return tile == first || std::find(before.begin(), before.end(), tile) != before.end();
    });
    ASSERT_THAT(partner, SizeIs(1));
    EXPECT_EQ(face(partner[0]), face(first));
    // The partner turns back down, but the tapped tile stays up and no longer listens, so one more
    // tap completes the pair.
    wait(300ms);
    EXPECT_EQ(face(partner[0]), 1);
    EXPECT_FALSE(listens("s" + std::to_string(first)));
    tap(partner[0]);
  }
  // Checked without a wait, because this game's success is given as atOnce and has no delay.
  EXPECT_TRUE(p().solved);
  EXPECT_THAT(faceUp(), SizeIs(12));
}

TEST_F(PairFlashMemoryTest, WithoutAButtonAnyTileButThePartnerIsWrong) {
  enterWithoutButton();
  tap(1);
  wait(300ms);
  std::vector<int> up = faceUp();
  // Tile 1 and its partner are the only two showing, in order of number, so the partner is
  // whichever is not 1.
  const int partner = up[0] == 1 ? up[1] : up[0];
  wait(300ms);
  tap(partner == 2 ? 3 : 2);
  EXPECT_THAT(faceUp(), IsEmpty());
  std::vector<bool> armed;
  // After a mistake every tile listens again at once, tile 1 included, with no new arming delay.
  for (int tile = 1; tile <= 12; ++tile) armed.push_back(listens("s" + std::to_string(tile)));
  EXPECT_THAT(armed, Each(true));
}

}  // namespace
}  // namespace vestry::tests
