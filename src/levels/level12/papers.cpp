// Each pen, put on the papers, is drawn over them until its drawing is finished: a yellow dotted
// star, a red striped heart, a violet zigzag crescent. The paint pots on the paint table set them
// in order for the shape lock of the cupboard's left compartment, which holds a box of bulbs.
#include "levels/level12/level12.hpp"
#include "levels/level12/pen_drawing.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level12 {
namespace {

constexpr int penPlaced = 2;
constexpr int firstStage = 4;
constexpr int finished = 9;

/// The drawings' flags are those of frames 2 and 4 to 9.
int placeOf(int frame) { return frame == penPlaced ? 1 : frame - firstStage + 2; }

const Flag& finishedFlag(const FlagRow& drawn) { return drawn[placeOf(finished)]; }

}  // namespace

void Level12::papers() {
  drawing("yellow1", Item::YellowPen, p.yellowPenPut, p.yellowDrawn);
  drawing("red1", Item::RedPen, p.redPenPut, p.redDrawn);
  drawing("violet1", Item::VioletPen, p.violetPenPut, p.violetDrawn);

  // The icon's drawings are pictures, brought up to date as the panel shuts.
  Script iconDrawings;
  for (const auto& [name, drawn] :
       {std::pair{"yellow1", &p.yellowDrawn}, std::pair{"red1", &p.redDrawn},
        std::pair{"violet1", &p.violetDrawn}}) {
    iconDrawings.shows(name, penPlaced, (*drawn)[placeOf(penPlaced)]);
    for (int frame = firstStage; frame <= finished; ++frame) {
      iconDrawings.shows(name, frame, (*drawn)[placeOf(frame)]);
    }
  }
  panel(1, Item::Papers)
      .closed.onIcon(Item::Papers, iconDrawings)
      .shows("papers", 2, p.drawingsDone);

  Timeline& t = timeline("panel1_mc.papers");
  t.frame(1).useTarget("hitobj2");
  t.frame(2).sets(p.drawingsDone).onTap("colors1", then().goesTo(3));
}

/// One drawing at a time: while one grows, no pen can be taken from the strip.
void Level12::drawing(const std::string& name, Item pen, Flag& put, FlagRow& drawn) {
  const std::string path = "panel1_mc.papers." + name;
  use(pen).on("hitobj2").once(put).shows(path, penPlaced).also(pensPressable(false)).spends();

  const std::vector<PenDrawing::Stage> stages{{6, 10, 4},  {16, 20, 5}, {26, 30, 6},
                                              {36, 40, 7}, {46, 50, 8}, {56, 60, finished}};
  Timeline& t = timeline(path);
  t.frame(penPlaced)
      .sets(drawn[placeOf(penPlaced)])
      .puzzle("", PenDrawing{.area = "panel1_mc.papers.hitobj2",
                             .moves = p.penMoves,
                             .stages = stages,
                             .followsWhen = [this] { return panels().fullyOpen(Item::Papers); }});
  for (int frame = firstStage; frame < finished; ++frame)
    t.frame(frame).sets(drawn[placeOf(frame)]);
  t.frame(finished)
      .sets(drawn[placeOf(finished)])
      .also(pensPressable(true))
      .when(
          allOf(finishedFlag(p.yellowDrawn), finishedFlag(p.redDrawn), finishedFlag(p.violetDrawn)),
          then().onLevel(then().shows("panel1_mc.papers", 2)));
}

Script Level12::pensPressable(bool pressable) {
  return then().does([pressable](const Cue& cue) {
    for (const Item pen : {Item::VioletPen, Item::YellowPen, Item::RedPen}) {
      cue.level.strip().setPressable(pen, pressable);
    }
  });
}

void Level12::shapeLock() {
  const Condition drawn =
      allOf(finishedFlag(p.yellowDrawn), finishedFlag(p.redDrawn), finishedFlag(p.violetDrawn));
  view("s6").link("hita1", "s5", p.shapeLockOpen);
  view("s5").from("s6").puzzle(
      "puzzlee2",
      puzzles::DialLock{
          .dials = {"z"},
          .solution = {3, 1, 2},
          .gate = allOf(p.paintTableSeen, drawn),
          .armingDelay = 300ms,
          .success = {
              .atOnce = then().advert(),
              .delay = 300ms,
              .then = then().sets(p.shapeLockOpen).consumesFinished(Item::Papers).opens("s6")}});
  finishedWith(Item::Papers, p.shapeLockOpen, p.papersSpent);
}

void Level12::leftCompartment() {
  const std::string compartment = "cupboard1.cupboardx";
  for (View* shown : {&mainView(), &view("s6")}) shown->shows(compartment, 2, p.shapeLockOpen);
  timeline(compartment).in("s6").frame(2).pickUp("object6", Item::BulbBox);
  timeline(compartment).in("bg1").frame(2).hides("object6", taken(Item::BulbBox));
}

}  // namespace vestry::levels::level12
