/*
 * Sorts the routes of a pack into series of scenes, each a function that arranges a root clip and
 * returns the rectangle to keep. seriesOf() only records them in one pass; clips move when a scene
 * is run. Scenes copy their route, but its pointers lead into the pack, which must still exist
 * then. Panels, clip frames and spots reach their clip through present(), while views and icons
 * arrange theirs directly.
 */
#include "sheets/scenes.hpp"

#include <set>

#include "bake/transform.hpp"
#include "sheets/routes.hpp"

namespace vestry::sheets {
namespace {

using device::stageRect;
using stage::Clip;

constexpr Point panelCentre{548, 309};
constexpr std::string_view firstSlot = "pos1";

bool isIconName(std::string_view name) {
  return name.starts_with("obj") || name.starts_with("stobj");
}

bool isPanel(const Route& route) {
  return !route.steps.empty() && route.steps.front().child->name.starts_with("panel");
}

bool isIcon(const Route& route, const stage::Pack& pack) {
  const auto& steps = route.steps;
  if (steps.empty() || !isIconName(steps.back().child->name)) return false;
  // The holder's symbol is that of the last step but one, or with a single step the pack's first
  // symbol, the root.
  const auto& siblings =
      pack.symbols[steps.size() > 1 ? steps[steps.size() - 2].child->symbol : 0].layers;
  return std::any_of(siblings.begin(), siblings.end(), [](const stage::Layer& layer) {
    const auto* sibling = std::get_if<stage::Placement>(&layer.content);
    return sibling != nullptr && sibling->name == firstSlot;
  });
}

// Hides the icons beside a first slot, at any depth. Runs before Route::follow(), which shows the
// clips on its way again and so brings back a wanted icon.
void emptyTheStrip(Clip& clip) {
  const bool isStrip = clip.find(firstSlot) != nullptr;
  for (const auto& child : clip.children()) {
    if (isStrip && isIconName(child->name())) child->hide();
    emptyTheStrip(*child);
  }
}

void centre(Clip& clip, Point onStage) {
  const Clip& holder = *clip.holder();
  // Positions count in the holder's coordinates, bounds on the stage, so both points are converted
  // before subtracting: in a holder scaled by 2, 100 units on stage are a move of 50.
  clip.moveTo(clip.position() + holder.toLocal(onStage) - holder.toLocal(clip.bounds().centre()));
}

// Empty bounds do not count as parked, since there is nothing to bring into sight.
bool isParked(const Clip& clip) {
  return !clip.bounds().empty() && !clip.bounds().overlaps(stageRect);
}

/// Follows a route, and brings its clip on stage as the game would.
Clip& present(const Route& route, Clip& root) {
  // Comes before the hiding, so that the strip is emptied on the frame that follow() will use.
  if (!route.steps.empty()) root.goTo(route.steps.front().frame);
  emptyTheStrip(root);
  Clip& clip = route.follow(root);
  if (isPanel(route)) {
    Clip& panel = root[route.steps.front().child->name];
    panel.raise();
    panel.moveTo(panelCentre);
    // Its origin need not be its middle.
    if (!panel.bounds().contains(panelCentre) || panel.bounds().right() > stageRect.right()) {
      centre(panel, panelCentre);
    }
  }
  // Works outwards from the clip and stops before the root, so each clip it handles has a holder.
  // Of parked clips directly inside one another, only the outermost moves.
  for (Clip* each = &clip; each != &root; each = each->holder()) {
    // A holder that is parked too brings it along.
    if (isParked(*each) && !isParked(*each->holder())) centre(*each, stageRect.centre());
  }
  return clip;
}

/// Around all that a clip paints on any of its frames.
Rect extentOverFrames(Clip& clip) {
  constexpr double margin = 30;
  Rect extent;
  for (int frame = 1; frame <= clip.frameCount(); ++frame) {
    clip.goTo(frame);
    extent = extent.united(clip.bounds());
    for (const Clip::Shown& shown : clip.pictures()) {
      extent = extent.united(clip.toStage().map(shown.picture->ink));
    }
  }
  const Rect seen = bake::inflated(extent, margin, margin).intersected(stageRect);
  // A clip that paints nothing, or nothing on stage, gets the whole stage instead of an empty
  // rectangle.
  return extent.empty() || seen.empty() ? stageRect : seen;
}

Series viewsOf(const stage::Symbol& root) {
  Series views{"views"};
  for (int frame = 1; frame <= root.frameCount; ++frame) {
    views.scenes.push_back({nameOfFrame(root, frame), [frame](Clip& clip) {
                              clip.goTo(frame);
                              emptyTheStrip(clip);
                              return stageRect;
                            }});
  }
  return views;
}

Series framesOf(const Route& route) {
  Series frames{"clip-" + route.name};
  for (int frame = 1; frame <= route.symbol->frameCount; ++frame) {
    frames.scenes.push_back({route.name + '-' + std::to_string(frame), [route, frame](Clip& root) {
                               Clip& clip = present(route, root);
                               const Rect extent = extentOverFrames(clip);
                               // Measuring left the clip on its last frame. As each scene measures
                               // all frames, the pictures of one clip share the same extent.
                               clip.goTo(frame);
                               return extent;
                             }});
  }
  return frames;
}

void addIcon(const Route& route, Series& icons) {
  constexpr double halfSlot = 60;
  for (int frame = 1; frame <= route.symbol->frameCount; ++frame) {
    const std::string name = route.steps.back().child->name + '-' + std::to_string(frame);
    icons.scenes.push_back(
        {name, [route, frame](Clip& root) {
           emptyTheStrip(root);
           Clip& icon = route.follow(root);
           const Clip& slot = (*icon.holder())[firstSlot];
           icon.goTo(frame);
           icon.moveTo(slot.position());
           // An empty slot has no centre to use, so the icon's own bounds, taken after its move,
           // stand in. Growing that point by 60 each way gives a box of 120 by 120.
           const Rect box = slot.bounds().empty() ? icon.bounds() : slot.bounds();
           return bake::inflated({box.centre().x, box.centre().y}, halfSlot, halfSlot);
         }});
  }
}

/// One for each window of the outermost clip that has details.
void addSpots(const Route& route, std::set<std::string>& zoomed, Series& spots) {
  const auto windows = spotsOf(*route.symbol);
  // Routes come holders first, so an outer clip is entered before those inside it. The dot keeps
  // "camp" from claiming "campfire", while "camp.fire" is still held.
  const auto holds = [&](const std::string& outer) { return route.name.starts_with(outer + '.'); };
  if (windows.empty() || std::any_of(zoomed.begin(), zoomed.end(), holds)) return;
  zoomed.insert(route.name);
  int number = 0;
  for (const Rect& window : windows) {
    spots.scenes.push_back(
        {route.name + "-spot" + std::to_string(++number), [route, window](Clip& root) {
           const Rect seen = present(route, root).toStage().map(window);
           const double zoom = stageRect.width / seen.width;
           // Scaling also moves the window's corner, so the shift is scaled too: a window at 100,
           // 50 and a quarter of the stage wide gives zoom 4 and a root at -400, -200, which puts
           // its corner at 0, 0.
           root.setPose({.x = -seen.x * zoom, .y = -seen.y * zoom, .scaleX = zoom, .scaleY = zoom});
           return stageRect;
         }});
  }
}

}  // namespace

std::vector<Series> seriesOf(const stage::Pack& pack) {
  std::vector<Series> all{viewsOf(pack.symbols.front())};
  Series panels{"panels"};
  Series icons{.name = "icons", .withSingles = false};
  Series spots{"spots"};
  std::set<std::string> zoomed;
  // The root counts as shown from the start, because its frames are already the views.
  std::set<const stage::Symbol*> shown{&pack.symbols.front()};
  for (const Route& route : routesOf(pack)) {
    addSpots(route, zoomed, spots);
    if (isIcon(route, pack)) {
      addIcon(route, icons);
      continue;
    }
    // Besides direct panels, a clip placed hidden gets a scene here if its symbol is solid and has
    // several layers.
    const bool liesOverAView = !route.steps.empty() && route.steps.back().child->hidden &&
                               route.symbol->solid && route.symbol->layers.size() > 1;
    if ((isPanel(route) && route.steps.size() == 1) || liesOverAView) {
      panels.scenes.push_back({route.name, [route](Clip& root) {
                                 present(route, root);
                                 return stageRect;
                               }});
    }
    // A symbol placed several times gets one series, under the first route that reaches this test;
    // icons never do.
    if (route.symbol->frameCount > 1 && shown.insert(route.symbol).second) {
      all.push_back(framesOf(route));
    }
  }
  all.insert(all.end(), {panels, icons, spots});
  return all;
}

}  // namespace vestry::sheets
