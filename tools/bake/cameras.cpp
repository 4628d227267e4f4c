/*
 * Collects cameras and zoom marks during drafting and pairs them only when asked for the spots,
 * since a mark can be met before its camera. A pair shares a symbol and at least one frame, or the
 * mark was met inside the camera.
 */
#include "bake/cameras.hpp"

#include "bake/timeline.hpp"

namespace vestry::bake {

std::size_t Cameras::addCamera(const Element& picture, Place place) {
  const auto aim = picture.dataNumbers("camera", 2);
  cameras_.push_back({{aim[0], aim[1]}, std::move(place)});
  return cameras_.size() - 1;
}

void Cameras::addMark(const Element& mark, Point onStage, Place place) {
  marks_.push_back({onStage, mark.dataFactor("zoom"), std::move(place), mark.origin});
}

std::vector<std::vector<Spot>> Cameras::spots() const {
  std::vector<std::vector<Spot>> spots(cameras_.size());
  for (const Mark& mark : marks_) {
    bool seen = false;
    for (std::size_t index = 0; index < cameras_.size(); ++index) {
      const auto& [aim, place] = cameras_[index];
      const bool beside =
          place.holder == mark.place.holder && !common(place.frames, mark.place.frames).empty();
      if (!beside && mark.place.camera != index) continue;
      // The mark lands on the aim once enlarged: with aim (300, 200), zoom 2 and a mark at (500,
      // 400), the corner is (350, 300).
      const Point corner = mark.onStage - aim * (1 / mark.zoom);
      spots[index].push_back({{corner.x, corner.y, device::stageRect.width / mark.zoom,
                               device::stageRect.height / mark.zoom},
                              mark.zoom});
      seen = true;
    }
    if (!seen) mark.origin.fail("data-zoom without a data-camera beside it");
  }
  return spots;
}

}  // namespace vestry::bake
