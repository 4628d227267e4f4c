#pragma once

namespace vestry::levels {

/// All that a level sees of the game around it.
class Shell {
 public:
  virtual ~Shell() = default;

  /// The level is on screen and takes input: its seconds count from here.
  virtual void startClock() = 0;
  /// Shows or hides `ophide`, the cover over the options button.
  virtual void coverOptions(bool covered) = 0;
  /// Shows an interstitial if one is ready, and else asks for one.
  virtual void interAdFun() = 0;
  /// The way out is open: hides the options button, stops the clock, scores and stores.
  virtual void recordEscape() = 0;
  /// Leaves the game screen for the completion page, which removes the level.
  virtual void showCompletion() = 0;
};

}  // namespace vestry::levels
