/*
 * Bakes small SVG drawings and checks the symbols, layers and placements in the resulting pack.
 * The cases go from frame numbers and labels, through poses, press areas and text fields, to
 * drawings that share an image and stills that flatten everything. Each expected value can be
 * worked out from the attributes in the art. Layers are looked up by index, so their order is
 * checked along the way.
 */
#include "bake/studio.hpp"

namespace vestry::bake {
namespace {

using Clips = Studio;
using device::Point;
using device::Rect;
using stage::Placement;
using testing::ElementsAre;
using testing::Pair;

// Label `side` is written before `fixed` but gets frame 3, since `fixed` claims frame 2 and `main`
// has 1.
TEST_F(Clips, HaveTheFramesThatTheirElementsName) {
  const stage::Symbol& root = packOf(R"(
      <g data-label='main' data-clip='a'/>
      <g data-label='side' data-clip='a'/>
      <g data-label='fixed' data-frames='2'/>
      <g data-clip='b' data-frames='main,5'/>
      <g data-frames='side-'><g data-clip='c' data-frames='1-4'/></g>
      <g data-clip='d' data-length='9'><g data-frames='7'/></g>)")
                                  .symbols[0];
  // The highest frame named in the root is 5; the 7 and 9 belong to clip d's own timeline.
  EXPECT_EQ(root.frameCount, 5);
  EXPECT_THAT(root.labels, ElementsAre(Pair("fixed", 2), Pair("main", 1), Pair("side", 3)));
  std::vector<std::vector<int>> frames;
  for (const stage::Layer& layer : root.layers) frames.push_back(layer.frames);
  // The open range `side-` starts at 3 and the inner `1-4` ends it at 4, which leaves 3 and 4.
  // Clip d names no frames and so is on all of them.
  EXPECT_EQ(frames, (std::vector<std::vector<int>>{{1}, {3}, {1, 5}, {3, 4}, {}}));
  EXPECT_EQ(pack->symbols[layerOf<Placement>(root, 4).symbol].frameCount, 9);
}

TEST_F(Clips, KeepTheirPlacementAreasAndFields) {
  draw("props.svg", R"svg(<g id='box'>
      <rect data-hit='' transform='translate(5 0)' width='10' height='20'/>
      <text data-clip='txt' data-box='1 2 30 40' font-family='serif' text-anchor='end'>a &amp; b</text>
    </g>)svg");
  const stage::Symbol& root = packOf(R"svg(
      <g transform='translate(100 0)' opacity='.5' fill='#f80' font-size='22' font-weight='700'>
        <use data-clip='box' href='props.svg#box' transform='rotate(90) scale(2)' x='10' opacity='.5'
             data-hidden='' data-solid='' data-mask='0 0 7 8'/></g>)svg")
                                  .symbols[0];
  const auto& box = layerOf<Placement>(root, 0);
  // The x of 10 is doubled by the scale and turned onto the y axis, giving (100, 20). The two
  // opacities of .5 multiply to 0.25.
  EXPECT_EQ(box.pose, (stage::Pose{100, 20, 2, 2, 90, 0, 0.25}));
  EXPECT_TRUE(box.hidden);

  const stage::Symbol& symbol = pack->symbols[box.symbol];
  EXPECT_TRUE(symbol.solid);
  EXPECT_EQ(symbol.mask, (Rect{0, 0, 7, 8}));
  EXPECT_THAT(layerOf<stage::Area>(symbol, 0).outline,
              ElementsAre(Point{5, 0}, Point{15, 0}, Point{15, 20}, Point{5, 20}));
  const auto field = pack->symbols[layerOf<Placement>(symbol, 1).symbol].field.value();
  EXPECT_EQ(field.text, "a & b");
  EXPECT_EQ(field.box, (Rect{1, 2, 30, 40}));
  // Size, colour and weight are inherited from the group around the `use`, across the file
  // boundary; family and anchor come from the text itself.
  EXPECT_EQ(field.style,
            (device::TextStyle{22, {0xFF8800}, device::TextStyle::Align::Right, true, true}));
  // Neither a press area nor a text field is painted into an image.
  EXPECT_TRUE(pack->images.empty());
}

TEST_F(Clips, InBetweensAndRepeatsShareImageAndSymbol) {
  packOf(R"svg(
      <defs><g id='dial'><rect data-frames='2-4' width='20' height='10' transform='scale(1)'
                               data-to='scale(3)' data-opacity-to='.5'/></g></defs>
      <use data-clip='dial1' href='#dial' x='100.3'/><use data-clip='dial2' href='#dial' x='200'/>)svg");
  EXPECT_EQ(pack->images.size(), 1);
  ASSERT_EQ(pack->symbols.size(), 2);
  const stage::Symbol& dial = pack->symbols[1];
  ASSERT_EQ(dial.layers.size(), 3);
  // The range 2-4 makes one layer for each frame, so index 1 is frame 3, halfway: scale 2 turns 20
  // by 10 into 40 by 20, and opacity is 0.75.
  EXPECT_THAT(dial.layers[1].frames, ElementsAre(3));
  EXPECT_THAT(layerOf<stage::Picture>(dial, 1).ink, IsAbout(Rect{0, 0, 40, 20}));
  EXPECT_EQ(layerOf<stage::Picture>(dial, 1).alpha, 0.75);
  // At scale 3 the shape is 60 wide, and 1.5 pixels to the unit make 90.
  EXPECT_GE(pack->images[0].width, 90) << "sharp at its largest";
}

TEST_F(Clips, AStillIsOnePictureOfOneFrame) {
  const stage::Symbol& root = packOf(R"svg(<g data-still='3'>
      <rect data-frames='1-2' width='500' height='10'/>
      <rect data-frames='1-5' width='10' height='10' data-to='translate(40 0)'/>
      <g data-clip='inner' data-mask='0 0 50 60'>
        <rect data-frames='1' x='30' width='90' height='90'/><rect data-frames='3' width='9' height='400'/>
      </g>
      <rect data-clip='hidden' data-hidden='' width='300' height='300'/></g>)svg")
                                  .symbols[0];
  EXPECT_EQ(root.frameCount, 1);
  ASSERT_EQ(root.layers.size(), 1);
  // On frame 3 the moving square is halfway, at x 20 to 30. The inner clip shows its own frame 1,
  // cut by the mask to x 30 to 50 and y 0 to 60. Together they span 20 to 50; the hidden clip adds
  // nothing.
  EXPECT_THAT(layerOf<stage::Picture>(root, 0).ink, IsAbout(Rect{20, 0, 30, 60}));
}

}  // namespace
}  // namespace vestry::bake
