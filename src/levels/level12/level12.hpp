#pragma once

#include "levels/common/level.hpp"
#include "levels/level12/progress.hpp"

namespace vestry::levels::level12 {

/// The artist's studio. The three pens, drawn over the papers, give the shapes that open the
/// cupboard's left compartment, with a box of bulbs; each bulb lit in the lampstand leaves a figure
/// on its shade, and the figures open the right compartment, with a crank. Wound up, the picture
/// gives a drawing paper with the colour rows of the tile board, whose opening holds a folded
/// paper; the card inside it, laid on the diary's digit grid, opens the bag, where a medicine tin
/// holds the roll of knives. The knife cuts the rope that lashes the door's handles.
class Level12 : public LevelWith<Progress> {
 public:
  explicit Level12(const Setting& setting);

 private:
  // level12.cpp
  void room();

  // papers.cpp
  void papers();
  void drawing(const std::string& name, Item pen, Flag& put, FlagRow& drawn);
  Script pensPressable(bool pressable);
  void shapeLock();
  void leftCompartment();

  // bulbs.cpp
  void bulbBox();
  void lampstand();
  void bulb(Timeline& shows, int number, Item bulb, int firstFrame, int lastFrame);
  void bulbLock();
  void rightCompartment();

  // picture.cpp
  void picture();
  void drawingPaper();
  void tileBoard();
  Script boardShown();
  void colourLock(const std::string& view, const std::string& lock, std::vector<int> code,
                  Flag& solved);
  void foldedPaper();

  // bag.cpp
  void diary();
  void numberLock();
  void bag();
  void medicineTin();
  void knifeRoll();

  // way_out.cpp
  void door();
  void wayOut();
};

}  // namespace vestry::levels::level12
