/*
 * Moves a level's item panels through opening, closing and being set aside, with at most one
 * counted as open. A pointer to that panel and the flags for closing and aside decide which
 * requests take effect. Opening raises the panel blocker, fades in a shade and may cover the
 * options button. The ways to close all end in one shared step, which resets this state before it
 * runs the panel's last script and the consumption rules.
 */
#include "levels/common/panels.hpp"

#include <algorithm>
#include <utility>

#include "levels/common/level.hpp"

namespace vestry::levels {
namespace {

using Motion = PanelStyle::Motion;

constexpr std::string_view shadeName = "panel_shade";

stage::Tween scaling(const PanelStyle& style, double scale, Duration duration) {
  stage::Tween tween{.duration = duration, .scaleX = scale};
  if (style.motion == Motion::ZoomIn) tween.scaleY = scale;
  return tween;
}

stage::Tween sliding(Point to, Duration duration) {
  return {.duration = duration, .x = to.x, .y = to.y};
}

void bringIn(Clip& clip, const PanelStyle& style) {
  clip.show();
  clip.setTouchable(true);
  if (style.motion == Motion::Slide) {
    clip.tween(sliding(style.openAt, style.opening));
    return;
  }
  clip.moveTo(style.openAt);
  // A zoom grows from nothing; an unfolding panel starts at zero width with its height as it was.
  clip.setScale(0, style.motion == Motion::ZoomIn ? 0 : clip.pose().scaleY);
  clip.tween(scaling(style, style.openScale, style.opening));
}

void flashPressed(Clip& button) {
  constexpr int pressedLook = 2;
  constexpr Duration shownFor = 100ms;
  button.goTo(pressedLook);
  button.after(shownFor, [&button] { button.goTo(1); });
}

}  // namespace

Panel& Panels::add(int number, ItemId item) {
  return panels_.emplace_back(Panel{number, item, level_.family().panels});
}

std::optional<ItemId> Panels::inspected() const {
  return open_ != nullptr && !aside_ ? std::optional{open_->item} : std::nullopt;
}

bool Panels::fullyOpen(ItemId item) const {
  return inspected() == item && !closing_ && !clipOf(*open_).tweening();
}

Clip* Panels::closeButton() const {
  if (open_ == nullptr || closing_ || aside_) return nullptr;
  return &clipOf(*open_)[open_->style.closeButton(open_->number)];
}

Clip& Panels::clipOf(const Panel& panel) const {
  return level_.clip()[panel.style.name(panel.number)];
}

void Panels::open(ItemId item) {
  const auto found = std::find_if(panels_.begin(), panels_.end(),
                                  [item](const Panel& each) { return each.item == item; });
  if (open_ != nullptr || found == panels_.end() || !found->opensOnlyWhen.holds()) return;

  const Panel& panel = *found;
  // Set before `closeButton` is called below, which gives null without an open panel or while one
  // is closing.
  open_ = &panel;
  closing_ = false;
  if (panel.coversOptions) level_.shell().coverOptions(true);
  level_.blockers().setPanelOpen(true);
  level_.strip().setInspected(item);
  if (panel.style.deselectsOnOpening) level_.strip().forgetSelection();

  Clip& clip = clipOf(panel);
  bringIn(clip, panel.style);
  fadeShade(1, panel.style.opening);
  closeButton()->on(panel.style.closeGesture, [this, &panel] { close(panel); });
  panel.opening.run({level_, clip});
}

void Panels::close(const Panel& panel) {
  const PanelStyle& style = panel.style;
  Clip& clip = clipOf(panel);
  // Has to come before `closing_` is set, after which `closeButton` returns null.
  flashPressed(*closeButton());
  closing_ = true;
  clip.setTouchable(false);
  // The shade fades over the whole closing: 150ms of pause and 500ms of shrinking make 650ms.
  fadeShade(0, style.pause + style.closing);
  if (style.optionsFreeAfter == Duration::zero()) {
    level_.shell().coverOptions(false);
  } else {
    clip.after(style.optionsFreeAfter, [this] { level_.shell().coverOptions(false); });
  }
  panel.closing.run({level_, clip});

  if (style.motion == Motion::Slide) {
    clip.tween(sliding(style.parkAt, style.closing));
    // A sliding panel counts as shut while it still moves, so another can open at once; the other
    // motions are shut when the shrinking ends.
    shut(panel);
    return;
  }
  stage::Tween shrink = scaling(style, 0, style.closing);
  shrink.then = [this, &panel, &clip] {
    clip.moveTo(panel.style.parkAt);
    shut(panel);
  };
  clip.after(style.pause, [&clip, shrink] { clip.tween(shrink); });
}

void Panels::dismiss() {
  if (open_ == nullptr || closing_) return;
  Clip& clip = clipOf(*open_);
  clip.stopTween();
  clip.moveTo(open_->style.parkAt);
  fadeShade(0, Duration::zero());
  level_.shell().coverOptions(false);
  level_.strip().deselect();
  shut(*open_);
}

void Panels::setAside(Clip& away) {
  if (open_ == nullptr || closing_ || aside_ || away.removed()) return;
  aside_ = true;
  Clip& clip = clipOf(*open_);
  clip.stopTween();
  clip.hide();
  fadeShade(0, Duration::zero());
  optionsHeld_ = open_->style.optionsCoveredAside;
  if (!optionsHeld_) level_.shell().coverOptions(false);
  level_.blockers().setPanelOpen(false);
  level_.strip().deselect();
  // If the panel was brought back first, `aside_` is already false and this does nothing.
  away.onRemoved([this] {
    if (!std::exchange(aside_, false)) return;
    clipOf(*open_).show();
    dismiss();
  });
}

void Panels::bringBack(Point at) {
  if (!std::exchange(aside_, false)) return;
  const Panel& panel = *open_;
  Clip& clip = clipOf(panel);
  clip.show();
  clip.moveTo(at);
  // Setting aside may have stopped the opening tween halfway, so the full scale is set here.
  if (panel.style.motion != Motion::Slide) {
    const double scale = panel.style.openScale;
    clip.setScale(scale, panel.style.motion == Motion::ZoomIn ? scale : clip.pose().scaleY);
  }
  fadeShade(1, Duration::zero());
  // A held button is still covered; once the main view has freed it, it has to be covered again.
  if (panel.coversOptions && !optionsHeld_) level_.shell().coverOptions(true);
  level_.blockers().setPanelOpen(true);
}

void Panels::enteredMainView() {
  if (std::exchange(optionsHeld_, false)) level_.shell().coverOptions(false);
}

void Panels::shut(const Panel& panel) {
  // Cleared before the scripts run, so they find no panel open and can open one themselves.
  open_ = nullptr;
  optionsHeld_ = false;
  level_.blockers().setPanelOpen(false);
  level_.strip().setInspected({});
  level_.strip().clearGlow();
  if (panel.style.deselectsOnClosing) level_.strip().forgetSelection();
  panel.closed.run({level_, clipOf(panel)});
  if (panel.consumesOnClosing) level_.consumeFinished(panel.item);
}

void Panels::fadeShade(double alpha, Duration duration) {
  Clip& shade = level_.clip()[shadeName];
  // A hidden shade starts from fully clear; a visible one fades on from its present alpha.
  if (!shade.visible()) shade.setAlpha(0);
  shade.show();
  shade.tween({.duration = duration, .alpha = alpha, .then = [&shade, alpha] {
                 shade.setVisible(alpha > 0);
               }});
}

}  // namespace vestry::levels
