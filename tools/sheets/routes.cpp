/*
 * Walks the pack's nested symbols depth first, and later drives live clips along the ways it
 * found. gather() extends the route of a holder by one step for each placed child, so routesOf()
 * lists a holder before what it holds. Routes keep pointers into the pack, which must outlive
 * them.
 */
#include "sheets/routes.hpp"

namespace vestry::sheets {
namespace {

void gather(const Route& route, const stage::Pack& pack, std::vector<Route>& routes) {
  routes.push_back(route);
  for (const stage::Layer& layer : route.symbol->layers) {
    const auto* child = std::get_if<stage::Placement>(&layer.content);
    if (child == nullptr) continue;
    const int frame = layer.frames.empty() ? 1 : layer.frames.front();
    Route further{route.steps, &pack.symbols[child->symbol], route.name,
                  route.toStage * child->pose.matrix()};
    // Only a child of the root that sits on exactly one frame is named after it: "campfire" on a
    // frame labelled "zoom2" becomes "zoom2.campfire", on two frames just "campfire".
    if (route.steps.empty() && layer.frames.size() == 1) {
      further.name = nameOfFrame(*route.symbol, frame);
    }
    further.name += (further.name.empty() ? "" : ".") + child->name;
    further.steps.push_back({frame, child});
    gather(further, pack, routes);
  }
}

}  // namespace

stage::Clip& Route::follow(stage::Clip& root) const {
  stage::Clip* clip = &root;
  for (const auto& [frame, child] : steps) {
    // present() has the root on its frame already, with icons hidden, so it is not sent there
    // again.
    if (clip->frame() != frame) clip->goTo(frame);
    clip = &(*clip)[child->name];
    clip->show();
  }
  return *clip;
}

std::vector<Route> routesOf(const stage::Pack& pack) {
  std::vector<Route> routes;
  gather({.symbol = &pack.symbols.front()}, pack, routes);
  return routes;
}

std::string nameOfFrame(const stage::Symbol& symbol, int frame) {
  for (const auto& [label, labelled] : symbol.labels) {
    if (labelled == frame) return label;
  }
  return "frame" + std::to_string(frame);
}

std::vector<device::Rect> spotsOf(const stage::Symbol& symbol) {
  std::vector<device::Rect> spots;
  for (const stage::Layer& layer : symbol.layers) {
    const auto* picture = std::get_if<stage::Picture>(&layer.content);
    if (picture == nullptr) continue;
    for (const stage::Detail& detail : picture->details) {
      // Details may share a window; the first keeps its place in the order.
      if (std::find(spots.begin(), spots.end(), detail.window) == spots.end()) {
        spots.push_back(detail.window);
      }
    }
  }
  return spots;
}

}  // namespace vestry::sheets
