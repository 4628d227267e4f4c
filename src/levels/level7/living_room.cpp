// The living room: the record in its sleeve plays on the radiogram, which pushes out a drawer with
// the folded card; the knob from the sewing box starts the television, whose test card, once its
// shapes are sorted, is the code of the wall unit's left drawer.
#include "levels/level7/level7.hpp"
#include "levels/puzzles/group_move.hpp"

namespace vestry::levels::level7 {
namespace {

constexpr Duration step = 300ms;

}  // namespace

void Level7::recordSleeve() {
  mainView().shows("baseImage.cdp.cd", 2, p.sleeveOpen);
  Timeline& t = timeline("baseImage.cdp.cd").in("bg1");
  t.frame(1).onTap("zs1", then().sets(p.sleeveOpen).goesTo(2));
  t.frame(2).pickUp("thing11", Item::Record);
}

/// The record plays, a button rises, and the button pushes out a drawer.
void Level7::radiogram() {
  const std::string radiogram = "baseImage.place6";
  constexpr int buttonUp = 18;
  constexpr int drawerOut = 19;

  use(Item::Record).on("hitstobj6").once(p.recordOn).spends().plays(radiogram, 2);
  mainView().useTarget("baseImage.hitstobj6", p.recordOn).shows(radiogram, buttonUp, p.recordOn);

  Timeline& t = timeline(radiogram).in("bg1");
  t.frame(buttonUp)
      .skipTo(drawerOut, p.cardDrawerOut)
      .onTap("zs1", then().sets(p.cardDrawerOut).goesTo(drawerOut));
  t.frame(drawerOut).pickUp("thing5", Item::FoldedCard);
}

/// Its knob turns it on: a dot, then static, then a board of six shapes to sort. Sorted, it shows
/// the test card.
void Level7::television() {
  const std::string set = "baseImage.tv";
  constexpr int board = 4;
  constexpr int testCard = 5;

  use(Item::TelevisionKnob).on("hitstobj7").once(p.knobFitted).spends().shows(set, 2);
  mainView()
      .useTarget("baseImage.hitstobj7", p.knobFitted)
      .shows(set, board, p.knobFitted)
      .shows(set, testCard, p.shapesSorted);

  // The places lie on a 3 x 3 grid, with a line for each exchange that an arrow can make:
  //   1 2 .
  //   5 . 6
  //   . 4 3
  // and each pair of arrows points along its lines, one each way.
  const std::vector<std::vector<int>> across{{5, 6}, {1, 2}, {3, 4}};
  const std::vector<std::vector<int>> upAndDown{{2, 4}, {1, 5}, {3, 6}};
  const std::vector<std::vector<int>> falling{{1, 3}};
  const std::vector<std::vector<int>> rising{{4, 6}, {2, 5}};
  const puzzles::GroupMove shapes{
      .places = {"ss"},
      .start = {6, 5, 4, 3, 2, 1},
      .target = {2, 4, 1, 3, 5, 6},
      .moves = {{"a1", across},
                {"a6", across},
                {"a3", upAndDown},
                {"a4", upAndDown},
                {"a2", falling},
                {"a5", falling},
                {"a7", rising},
                {"a8", rising}},
      .selectors = {"s"},
      .keepsSelecting = true,
      .success = {.atOnce = then().advert(),
                  .delay = step,
                  .then = then().sets(p.shapesSorted).onLevel(then().shows(set, testCard))}};

  Timeline& t = timeline(set).in("bg1");
  t.frames(2, 3).step(step);
  t.frame(board).puzzle("solp7", shapes);
}

}  // namespace vestry::levels::level7
