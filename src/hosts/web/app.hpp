#pragma once

#include <emscripten/val.h>

#include <optional>

#include "hosts/web/canvas_painter.hpp"
#include "hosts/web/web_host.hpp"
#include "shell/game.hpp"

namespace vestry::hosts::web {

/// The game as the page drives it. Places are in stage units and times in microseconds.
class App {
 public:
  explicit App(emscripten::val page);

  void advance(double elapsed);
  /// How long the page may sleep if no input comes; infinity for ever.
  double idleFor() const;
  bool needsPaint() const;
  void paint();

  void move(double x, double y);
  void down(double x, double y);
  void up(double x, double y);
  void cancel();
  bool showsHand() const;
  void tilt(double x, double y, double z);
  void backKey();
  void activate();
  void deactivate();

 private:
  /// An exception that reached the page would have lost its message, so it is reported here.
  template <typename Action>
  void guarded(Action action);

  emscripten::val page_;
  WebHost host_;
  CanvasPainter painter_;
  std::optional<shell::Game> game_;  ///< Empty only if it failed to start.
};

}  // namespace vestry::hosts::web
