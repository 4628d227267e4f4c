#pragma once

#include "levels/common/level.hpp"
#include "levels/level10/progress.hpp"

namespace vestry::levels::level10 {

/// The candle vault. The stone door's plate is screwed shut, and the screwdriver lies in a locked
/// drawer whose key is sealed in a bottle behind a dial lock. The dials' code is rubbed from a
/// dented paper with charcoal from a cupboard that five lit candles open; their lighter is in a
/// copper pipe that a hacksaw blade, hidden in a photo frame, cuts open; and the photo frame waits
/// in a drawer behind a maze whose route is drawn in a book.
class Level10 : public LevelWith<Progress> {
 public:
  explicit Level10(const Setting& setting);

 private:
  // level10.cpp
  void room();

  // shoes.cpp
  void penCase();
  void shoeBox();
  void shoes();
  void tilt();
  void glassBall();

  // chest.cpp
  void firstDrawer();
  void book();
  void maze();
  void mazeDrawer();
  void photoFrame();
  void pipe();

  // candles.cpp
  void candles();
  void candle(int number);
  void colourLock();
  void ballCupboard();
  void artistsTin();

  // cabinet.cpp
  void paper();
  void numberLock();
  void bottleCupboard();
  void bottle();
  void secondDrawer();

  // way_out.cpp
  void exitPlate();
  void screw(int number);
  void door();
  Script plateShown();
};

}  // namespace vestry::levels::level10
