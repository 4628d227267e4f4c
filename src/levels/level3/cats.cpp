// Three porcelain cats wear one, two and three collar bells. The picture in the glass case shows
// them as they should be: their heads' patterns, the hours on their bellies and the animals in
// their vases. Put right, the third cat's plinth opens a drawer on the scissors.
#include <array>

#include "levels/level3/level3.hpp"
#include "levels/puzzles/dial_lock.hpp"
#include "levels/puzzles/needle_lock.hpp"

namespace vestry::levels::level3 {
namespace {

constexpr int catCount = 3;

/// Where each cat's puzzles stand: its links in the cats' close-up, and their views.
struct Cat {
  std::string headLink;
  std::string headView;
  std::string bodyLink;
  std::string bodyView;
  std::string vaseLink;
  std::string vaseView;
};

const std::array<Cat, catCount> catsAt{{
    {"zsss1", "zoom17", "zss7", "zoom18", "zsss2", "zoom19"},
    {"zsss3", "zoom20", "zss8", "zoom21", "zsss4", "zoom22"},
    {"zsss5", "zoom23", "zss9", "zoom24", "zsss6", "zoom25"},
}};

const Cat& catAt(int cat) { return catsAt.at(static_cast<std::size_t>(cat - 1)); }
std::string catName(int cat) { return "cat" + std::to_string(cat); }

// The flags run heads and vases in turns, then the bodies: head 1, vase 1, head 2, ... body 3.
Flag& headDone(Progress& p, int cat) { return p.catPartDone[2 * cat - 1]; }
Flag& vaseDone(Progress& p, int cat) { return p.catPartDone[2 * cat]; }
Flag& bodyDone(Progress& p, int cat) { return p.catPartDone[2 * catCount + cat]; }

}  // namespace

void Level3::cats() {
  View& overview = view("zoom15");
  overview.link("zss6", "zoom16").also(catsShown());
  View& closeUp = view("zoom16").from("zoom15");
  for (int cat = 1; cat <= catCount; ++cat) {
    const Cat& at = catAt(cat);
    closeUp.link(at.headLink, at.headView, headDone(p, cat))
        .link(at.bodyLink, at.bodyView, bodyDone(p, cat))
        .link(at.vaseLink, at.vaseView, vaseDone(p, cat));
  }
  closeUp.also(catsShown());

  for (const char* label : {"zoom15", "zoom16"}) {
    timeline("cat3").in(label).frame(2).pickUp("thing10", Item::Scissors);
  }
  timeline("cat3").in("bg1").frame(2).hides("thing10", taken(Item::Scissors));
}

/// The vases of cats 1 and 3 are shown unsolved on their frame 3 in every view.
Script Level3::catsShown() {
  constexpr int unsolvedVase = 3;
  Script shown;
  for (int cat = 1; cat <= catCount; ++cat) {
    const std::string name = catName(cat);
    shown.shows(name + ".head", 2, headDone(p, cat)).shows(name + ".body", 2, bodyDone(p, cat));
    if (cat != 2) shown.shows(name + ".va", unsolvedVase);
    shown.shows(name + ".va", 2, vaseDone(p, cat));
  }
  return shown.shows("cat3", 2, p.catPartDone);
}

/// Each head is four quarters of three patterns; the picture shows them striped, spotted and
/// chequered.
void Level3::heads() {
  const std::array<std::vector<int>, catCount> starts{{{1, 1, 3, 3}, {3, 3, 1, 1}, {2, 2, 1, 1}}};
  for (int cat = 1; cat <= catCount; ++cat) {
    const puzzles::DialLock head{
        .start = starts.at(static_cast<std::size_t>(cat - 1)),
        .solution = {2, 2, 2, 2},
        .gate = p.portraitWhole,
        .armingDelay = 100ms,
        .success = {.delay = 300ms,
                    .then = then().sets(headDone(p, cat)).opens("zoom16").advert()}};
    view(catAt(cat).headView).from("zoom16").puzzle("ca" + std::to_string(cat), head);
  }
}

/// The hand of each belly clock is dragged round to the hour that the picture shows.
void Level3::bodies() {
  for (int cat = 1; cat <= catCount; ++cat) {
    const puzzles::NeedleLock clock{
        .needles = {{.name = "small", .mark = "kit", .target = "hit2", .offset = 240}},
        .gate = p.portraitWhole,
        .success = then().sets(bodyDone(p, cat)).opens("zoom16").advert()};
    view(catAt(cat).bodyView).from("zoom16").puzzle("body", clock);
  }
}

/// One dial each, turning the vase's painted animal: bird, mouse and fish, as the picture has them.
void Level3::vases() {
  const std::array<int, catCount> starts{3, 1, 3};
  for (int cat = 1; cat <= catCount; ++cat) {
    const puzzles::DialLock vase{
        .dials = {"ss"},
        .start = {starts.at(static_cast<std::size_t>(cat - 1))},
        .solution = {2},
        .gate = p.portraitWhole,
        .success = {.delay = 300ms, .then = then().sets(vaseDone(p, cat)).opens("zoom16")}};
    view(catAt(cat).vaseView).from("zoom16").puzzle("", vase);
  }
}

}  // namespace vestry::levels::level3
