/*
 * Draws synthetic images, glows, lines and text through CairoPainter, then reads the bitmap back
 * to check where paint landed and in what colour. Stripes supplies losslessly encoded pictures, so
 * the source pixels are known exactly. Since ink bounds whatever is not opaque black, loops that
 * measure a fresh drawing each time clear the painter first.
 */
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <vector>

#include "hosts/headless/cairo_painter.hpp"

namespace vestry::hosts::headless {
namespace {

using device::Rect;
using Pixel = native::Bitmap::Pixel;

constexpr Pixel black = 0xFF000000;
constexpr Pixel white = 0xFFFFFFFF;

/// A square image of upright stripes, one pixel wide, in two colours.
class Stripes {
 public:
  Stripes(int side, Pixel even, Pixel odd) : side_(side) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(side * side));
    // The index runs on across rows, so its parity follows the column only while the side is even,
    // as it is for each size used here.
    for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = at % 2 == 0 ? even : odd;
    std::uint8_t* encoded = nullptr;
    size_ = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()), side, side,
                                   side * 4, &encoded);
    webp_.reset(encoded);
  }

  // The image only borrows the encoded bytes, so the Stripes must outlive its use; a temporary
  // lasts just until the drawing call returns.
  device::Image image(std::uint64_t id = 1) const {
    return {id, side_, side_, std::as_bytes(std::span(webp_.get(), size_))};
  }

 private:
  int side_;
  std::size_t size_;
  native::Owned<std::uint8_t, WebPFree> webp_;
};

class PainterTest : public testing::Test {
 protected:
  Pixel at(int x, int y) const {
    return painter.bitmap().pixels()[static_cast<std::size_t>(y * painter.bitmap().width() + x)];
  }
  // Bits 8 to 15 of 0xAARRGGBB. For greys this one channel stands for all three.
  int green(int x, int y) const { return static_cast<int>(at(x, y) >> 8 & 0xFF); }

  Rect ink() const {
    Rect box;
    const auto pixels = painter.bitmap().pixels();
    const auto width = static_cast<std::size_t>(painter.bitmap().width());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (pixels[i] == black) continue;
      box = box.united({static_cast<double>(i % width), static_cast<double>(i / width), 1, 1});
    }
    return box;
  }

  CairoPainter painter;
};

TEST(LruCache, DropsWhatWasUsedLongestAgo) {
  struct Value {
    std::size_t bytes() const { return 10; }
  };
  native::LruCache<char, Value> cache(20);
  std::string made;
  // The second a makes b the oldest, so c pushes b out; the last b must then be made again and
  // pushes out c. That gives "abcb", with two values of 10 bytes left.
  for (const char key : std::string("abacab")) {
    cache.get(key, [&] {
      made += key;
      return Value{};
    });
  }
  EXPECT_EQ(made, "abcb");
  EXPECT_EQ(cache.bytes(), 20U);
}

TEST_F(PainterTest, DecodedPicturesStayWithinTheBudget) {
  const Stripes fourMegabytes(1000, white, white);
  for (std::uint64_t id = 1; id <= 40; ++id) {
    painter.drawImage(fourMegabytes.image(id), {}, 1);
    // Each picture decodes to 1000 * 1000 * 4 bytes, so the 32nd fills the budget and later ones
    // must push others out.
    ASSERT_EQ(painter.cachedBytes(), std::min<std::size_t>(id * 4'000'000, 128'000'000));
  }
}

TEST_F(PainterTest, ShrinkingAveragesFineDetailAway) {
  painter.drawImage(Stripes(700, white, black).image(), {.a = 1 / 7.0, .d = 1 / 7.0}, 1);
  // Seven stripes fall on each pixel, four of one colour and three of the other. A plain average
  // of those would swing between about 146 and 109, outside the tolerance.
  for (int x = 0; x < 100; ++x) ASSERT_NEAR(green(x, 50), 128, 8) << x;
}

TEST_F(PainterTest, WindowsThatTouchLeaveNoSeamAndAnEmptyOneShowsNothing) {
  const Stripes veil(10, 0x80FFFFFF, 0x80FFFFFF);
  // The windows meet in the middle of pixel column 40. Half cover from both would leave about 0x70
  // there, and painting it in full twice about 0xC0, instead of 0x80.
  for (const Rect& window : {Rect{0, 0, 40.5, 100}, Rect{40.5, 0, 59.5, 100}, Rect{}}) {
    painter.pushWindow(window);
    painter.drawImage(veil.image(), {.a = 20, .d = 20}, 1);
    painter.popWindow();
  }
  EXPECT_EQ(ink(), (Rect{0, 0, 100, 100}));
  for (int x = 0; x < 100; ++x) ASSERT_EQ(green(x, 0), 0x80) << x;
}

TEST_F(PainterTest, AGlowReachesAsFarOnTheStageAtAnyScale) {
  for (const int side : {100, 400}) {
    painter.clear();
    // Both sizes cover the same square from 100 to 200 on the stage, so the glow must end at the
    // same places.
    const double scale = 100.0 / side;
    painter.drawGlow(Stripes(side, black, black).image(static_cast<std::uint64_t>(side)),
                     {scale, 0, 0, scale, 100, 100},
                     {.color = {0x00FF00}, .blur = 20, .strength = 2}, 1);
    EXPECT_EQ(at(101, 150), 0xFF00FF00);
    EXPECT_NEAR(ink().x, 81, 2);
    EXPECT_NEAR(ink().bottom(), 219, 2);
  }
}

TEST_F(PainterTest, ALineRunsBetweenItsEndsWithRoundCaps) {
  painter.drawLine({100, 200}, {300, 100}, 10, device::white, {}, 1);
  EXPECT_EQ(at(200, 150), white);
  // A cap of radius 5 adds 5 beyond each end: 100 - 5 = 95, and 200 + 2 * 5 = 210 across.
  EXPECT_NEAR(ink().x, 95, 1);
  EXPECT_NEAR(ink().y, 95, 1);
  EXPECT_NEAR(ink().width, 210, 2);
}

TEST_F(PainterTest, LongTextShrinksIntoItsBoxInEveryScript) {
  const Rect box{100, 100, 150, 80};
  for (const char* text : {"Choose a level", "اختر المستوى من فضلك", "स्तर चुनें और खेलें",
                           "レベルを選んでください", "not \xFF UTF-8"}) {
    painter.clear();
    painter.drawText(text, {.size = 60}, box, {}, 1);
    EXPECT_NEAR(ink().x, box.x, 5) << text;
    EXPECT_NEAR(ink().right(), box.right(), 5) << text;
    EXPECT_NEAR(ink().centre().y, box.centre().y, 6) << text;
  }
}

}  // namespace
}  // namespace vestry::hosts::headless
