#pragma once

#include "shell/captions.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// The back key's "are you sure". It pauses nothing, and blocks only what it covers.
class ExitDialog {
 public:
  ExitDialog(stage::Clip& dialog, const Captions& captions, stage::Action quit);
  ExitDialog(const ExitDialog&) = delete;
  ExitDialog& operator=(const ExitDialog&) = delete;

  /// Also brings back a dialog that is fading out.
  void show();
  void fillCaptions();

 private:
  void fadeOut();

  stage::Clip& dialog_;
  const Captions& captions_;
};

}  // namespace vestry::shell
