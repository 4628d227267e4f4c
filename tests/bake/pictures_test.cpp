/*
 * Bakes drawings and looks at the pixels, boxes and sizes of the images that come out. Sample
 * points are given in the clip's coordinates and chosen where a wrong result would have another
 * colour. The cases cover merging, opacity, shadows, clipping, resolution, camera close-ups and
 * the cache. Several sizes rest on a stage 1200 units wide, drawn at 1.5 pixels to the unit.
 */
#include "bake/studio.hpp"

namespace vestry::bake {
namespace {

using Pictures = Studio;
using device::Rect;
using stage::Picture;

// Colours are written as RRGGBBAA, with alpha in the lowest byte.
constexpr std::uint32_t red = 0xFF0000FF;
constexpr std::uint32_t blue = 0x0000FFFF;
constexpr std::uint32_t alphaMask = 0xFF;

// Every tile uses the same ids, so a gradient looked up in the wrong file would show as the wrong
// colour.
std::string tile(const std::string& color) {
  return "<linearGradient id='paint'><stop stop-color='" + color +
         "'/></linearGradient><rect id='tile' width='40' height='40' fill='url(#paint)'/>";
}

TEST_F(Pictures, NeighboursAreOneImageInTheStylesOfTheirFilesAndGroups) {
  draw("a.svg", tile("red"));
  draw("sub/b.svg", tile("blue"));
  const stage::Symbol& root = packOf(R"svg(
      <use href='a.svg#tile'/>
      <g fill='red' transform='translate(100 0)'>
        <rect data-hit='' width='900' height='900'/><rect width='40' height='40'/>
      </g>
      <use href='sub/b.svg#tile' x='20' opacity='.5'/>
      <image href='flags:jp' y='100' width='80' height='60'/>)svg")
                                  .symbols[0];
  ASSERT_EQ(pack->images.size(), 1);
  // The press area is layer 0. It does not split the picture, although it stands between the
  // painted shapes.
  const auto& picture = layerOf<Picture>(root, 1);
  EXPECT_THAT(pixel(picture, {10, 20}), LooksLike(red));
  // The half-opaque blue tile covers x 20 to 60 and the red one 0 to 40, so at 30 they mix evenly.
  EXPECT_THAT(pixel(picture, {30, 20}), LooksLike(0x800080FFU));
  EXPECT_THAT(pixel(picture, {120, 20}), LooksLike(red));
  EXPECT_THAT(pixel(picture, {8, 130}), LooksLike(0xFFFFFFFFU));
  // This lies in the gap between the blue tile, ending at 60, and the red square at 100.
  EXPECT_EQ(pixel(picture, {80, 20}) & alphaMask, 0);
}

TEST_F(Pictures, OpacityActsOnAShapeAsAWhole) {
  packOf(R"(<g fill='red' fill-opacity='.5' stroke-width='20'>
      <rect width='40' height='40' opacity='.5'/>
      <g stroke='blue'><rect x='100' width='40' height='40' opacity='.5'/></g></g>)");
  const auto& picture = layerOf<Picture>(pack->symbols[0], 0);
  // Fill opacity and opacity multiply: .5 times .5 is a quarter, or 0x40.
  EXPECT_THAT(pixel(picture, {20, 20}), LooksLike(0xFF000040U));
  // The stroke reaches 10 to either side of the edge at 100, so at 104 it lies over the fill.
  // Fading the two separately would let red through; fading the finished shape leaves pure blue at
  // half alpha.
  EXPECT_THAT(pixel(picture, {104, 20}), LooksLike(0x0000FF80U));
}

TEST_F(Pictures, AShadowIsWholeButIsNoPartOfTheInk) {
  packOf(R"svg(
      <filter id='cast' x='-2' y='-2' width='5' height='5'>
        <feGaussianBlur in='SourceAlpha' stdDeviation='2'/><feOffset dx='40'/>
        <feComponentTransfer><feFuncA type='linear' slope='.5'/></feComponentTransfer>
        <feMerge><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge></filter>
      <g filter='url(#cast)'>
        <g data-clip='a' transform='translate(-1989 1300) rotate(90)'>
          <rect x='-15' y='-15' width='30' height='30'/></g></g>)svg");
  const auto& picture = layerOf<Picture>(pack->symbols[1], 0);
  EXPECT_THAT(picture.ink, IsAbout(Rect{-15, -15, 30, 30}));
  // The shadow falls 40 to the right outside the clip, which the clip's quarter turn makes 40
  // upwards inside it: y -55 to -25. The slope of .5 gives black at alpha 0x80. The clip stands
  // off the stage, yet its shadow is not cut.
  EXPECT_THAT(pixel(picture, {0, -48}), LooksLike(0x80U));
}

TEST_F(Pictures, AWindowStaysWhileInBetweensMoveBehindIt) {
  const stage::Symbol& root = packOf(R"svg(
      <defs><rect id='slot' width='50' height='50'/></defs>
      <clipPath id='window'><use href='#slot' x='10'/></clipPath>
      <g clip-path='url(#window)'>
        <rect data-frames='1-2' width='40' height='9' data-to='translate(40 0)'/></g>)svg")
                                  .symbols[0];
  // The window is x 10 to 60. The bar covers 0 to 40 on frame 1 and 40 to 80 on frame 2, so 30 and
  // then 20 units of it are seen.
  EXPECT_THAT(layerOf<Picture>(root, 0).ink, IsAbout(Rect{10, 0, 30, 9}));
  EXPECT_THAT(layerOf<Picture>(root, 1).ink, IsAbout(Rect{40, 0, 20, 9}));
}

TEST_F(Pictures, AViewIsCutToTheStageAndAStripIsWholeAndSharp) {
  packOf(R"svg(<rect x='-100' width='600' height='4' transform='scale(5)'/>
               <rect data-clip='strip' width='8000' height='20'/>)svg");
  // Scaled by 5, the bar runs from -500 to 2500, and what lies off the stage is dropped.
  EXPECT_THAT(layerOf<Picture>(pack->symbols[0], 0).ink, IsAbout(Rect{0, 0, 1200, 20}));
  EXPECT_EQ(pack->images[0].width, 1800);

  Rect strip;
  for (const stage::Layer& layer : pack->symbols[1].layers) {
    const auto& part = std::get<Picture>(layer.content);
    // Placement maps pixels to units, so 1.5 pixels to the unit is a magnification of about 0.667.
    EXPECT_LT(part.placement.magnification(), 0.67);
    strip = strip.united(part.ink);
  }
  // A clip may be moved along, so the strip keeps its full 8000 units, joined here from however
  // many parts it has.
  EXPECT_THAT(strip, IsAbout(Rect{0, 0, 8000, 20}));
}

TEST_F(Pictures, ACameraGetsASharpImageOfEachSpotThatShowsThePicture) {
  packOf(R"svg(
      <g data-clip='room' data-camera='600 300'>
        <rect width='400' height='200' fill='red'/><rect x='200' width='1' height='200' fill='blue'/></g>
      <g data-clip='near' data-zoom='10' transform='translate(200 100)'/>
      <g data-clip='far' data-zoom='10' transform='translate(900 600)'/>)svg");
  const auto& room = pack->symbols[layerOf<stage::Placement>(pack->symbols[0], 0).symbol];
  const auto& details = layerOf<Picture>(room, 0).details;
  // At zoom 10 the far spot shows x from 840 on, beyond the picture's 400, and so gets no detail.
  ASSERT_EQ(details.size(), 1);
  const auto& [image, placement, window] = details[0];
  // The camera's centre (600, 300) divided by 10 is 60 and 30, which puts the corner at (140, 70)
  // around the near spot. The width is 1200 / 10, and at 15 pixels to the unit the image is 1800
  // wide.
  EXPECT_EQ(window, (Rect{140, 70, 120, 72}));
  EXPECT_NEAR(pack->images[image].width, 1800, 2);
  EXPECT_THAT(pixel(image, placement, {200.5, 100}), LooksLike(blue));
  // This is 0.4 units beside the blue line, or 6 pixels in the detail, so a blurred enlargement
  // would fail here.
  EXPECT_THAT(pixel(image, placement, {199.6, 100}), LooksLike(red));
}

TEST_F(Pictures, OnlyWhatChangedIsRenderedAgain) {
  const std::string art =
      "<use data-frames='1' href='a.svg#tile'/><circle data-frames='2' cx='9' cy='9' r='9'/>";
  const auto entries = [&] {
    return std::distance(std::filesystem::directory_iterator{folder / "cache"}, {});
  };
  draw("a.svg", tile("red"));
  const Baked first = bakeRoot(art);
  EXPECT_THAT(first.sources, testing::ElementsAre(folder / "a.svg", folder / "root.svg"));
  // Each frame of the art is a picture of its own: the tile and the circle.
  const auto forTwoPictures = entries();

  // The source text changes but nothing that is drawn does, so neither the pack nor the cache may
  // differ.
  draw("a.svg", "<radialGradient id='unused'/>" + tile("red"));
  EXPECT_EQ(bakeRoot(art).pack, first.pack);
  EXPECT_EQ(entries(), forTwoPictures);

  draw("a.svg", tile("blue"));
  EXPECT_THAT(pixel(layerOf<Picture>(packOf(art).symbols[0], 0), {20, 20}), LooksLike(blue));
  // The new colour touches one of the two pictures, so the cache grows by half.
  EXPECT_EQ(entries(), forTwoPictures + forTwoPictures / 2);
}

}  // namespace
}  // namespace vestry::bake
