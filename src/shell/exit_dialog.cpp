/*
 * Shows the dialog by moving it into place and, on No, fades it out and parks it at y 1500 with
 * the same x.
 */
#include "shell/exit_dialog.hpp"

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;

constexpr stage::Point shownAt{615, 402};
constexpr stage::Point parkedAt{shownAt.x, 1500};
constexpr auto fadeTime = 700ms;

}  // namespace

ExitDialog::ExitDialog(stage::Clip& dialog, const Captions& captions, stage::Action quit)
    : dialog_(dialog), captions_(captions) {
  dialog_["yes_btn"].onPress(std::move(quit));
  dialog_["no_btn"].onPress([this] { fadeOut(); });
}

void ExitDialog::show() {
  fillCaptions();
  // A fade still under way would otherwise go on to hide and park the dialog just shown.
  dialog_.stopTween();
  dialog_.setAlpha(1);
  dialog_.moveTo(shownAt);
  dialog_.show();
}

void ExitDialog::fillCaptions() {
  captions_.fill(dialog_["aru"], "IDS_TR_ARE_YOU_SURE=");
  captions_.fill(dialog_["yes_btn"], "IDS_TR_YES=");
  captions_.fill(dialog_["no_btn"], "IDS_TR_NO=");
}

void ExitDialog::fadeOut() {
  // A second press on No during the fade is ignored.
  if (dialog_.tweening()) return;
  const auto park = [this] {
    dialog_.hide();
    dialog_.moveTo(parkedAt);
  };
  dialog_.tween({.duration = fadeTime, .alpha = 0, .then = park});
}

}  // namespace vestry::shell
