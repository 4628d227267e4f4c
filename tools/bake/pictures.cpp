/*
 * Takes a draft through measuring, planning, rendering and assembly. `renderPictures` measures
 * every drawing in parallel, has plans made from those bounds, and renders each distinct cut once
 * through `Prints`. It then swaps each blank picture layer for one picture per painted tile, while
 * `Images` gives equal encodings a single index.
 */
#include "bake/pictures.hpp"

#include <map>
#include <string_view>
#include <utility>

#include "bake/parallel.hpp"
#include "bake/plan.hpp"

namespace vestry::bake {
namespace {

/// Every cut that the plans ask for, rendered once.
class Prints {
 public:
  // Plans and sketches run in parallel, so `plans[index]` belongs to `draft.sketches[index]`.
  Prints(const Draft& draft, const std::vector<Plan>& plans) {
    for (std::size_t index = 0; index < plans.size(); ++index) {
      const std::size_t drawing = draft.sketches[index].drawing;
      for (const Cut& tile : plans[index].tiles) order(drawing, tile);
      for (const auto& closeUp : plans[index].closeUps) order(drawing, closeUp.cut);
    }
  }

  void render(const Draft& draft, const Renderer& renderer, unsigned threads) {
    // The largest first, so that no thread is left alone with one at the end.
    std::vector<Job*> queue;
    // Pointers into the map stay valid, since its nodes do not move. Ordering must be over by now,
    // as a later job would not be in the queue.
    for (auto& [key, job] : jobs_) queue.push_back(&job);
    std::sort(queue.begin(), queue.end(), [](const Job* a, const Job* b) {
      return a->cut.pixels.width * a->cut.pixels.height >
             b->cut.pixels.width * b->cut.pixels.height;
    });
    // Each index has its own job, so the threads write without a lock.
    inParallel(queue.size(), threads, [&](std::size_t index) {
      Job& job = *queue[index];
      job.print = renderer.print(draft.drawings[job.drawing], job.cut);
    });
  }

  // Throws if the cut was never ordered, and gives an empty print before `render` has run.
  const Print& of(const Sketch& sketch, const Cut& cut) const {
    return jobs_.at({sketch.drawing, cut.key()}).print;
  }

 private:
  struct Job {
    std::size_t drawing = 0;
    Cut cut;
    Print print;
  };

  void order(std::size_t drawing, const Cut& cut) {
    jobs_.try_emplace({drawing, cut.key()}, Job{drawing, cut});
  }

  std::map<std::pair<std::size_t, std::string>, Job> jobs_;
};

class Images {
 public:
  std::size_t indexOf(const Print& print) {
    // The key is a view of the print's own bytes, so the prints must outlive this object and stay
    // unchanged.
    const auto [entry, isNew] = indices_.try_emplace(print.webp, all_.size());
    if (isNew) {
      all_.push_back({static_cast<int>(print.pixels.width), static_cast<int>(print.pixels.height),
                      print.webp});
    }
    return entry->second;
  }

  std::vector<EncodedImage> take() { return std::move(all_); }

 private:
  std::vector<EncodedImage> all_;
  std::map<std::string_view, std::size_t> indices_;
};

// Dividing by the scale turns grid pixels back into drawing units: at scale 3, pixel 300 is unit
// 100.
Matrix gridToClip(const Sketch& sketch, const Cut& cut) {
  return sketch.toClip * Matrix{.a = 1 / cut.scale.x, .d = 1 / cut.scale.y};
}

// The image holds only the painted part of the cut, so its corner is moved to where that part
// begins in the grid.
Matrix placementOf(const Sketch& sketch, const Cut& cut, const Print& print) {
  return gridToClip(sketch, cut) * Matrix{.tx = print.pixels.x, .ty = print.pixels.y};
}

std::vector<stage::Picture> picturesOf(const Sketch& sketch, const Plan& plan, const Prints& prints,
                                       Images& images) {
  // Gathered before the tiles because each tile carries the full list of close-ups.
  std::vector<stage::Detail> details;
  for (const auto& [cut, window] : plan.closeUps) {
    const Print& print = prints.of(sketch, cut);
    if (print.pixels.empty()) continue;
    details.push_back({images.indexOf(print), placementOf(sketch, cut, print), window});
  }

  std::vector<stage::Picture> pictures;
  for (const Cut& tile : plan.tiles) {
    const Print& print = prints.of(sketch, tile);
    if (print.pixels.empty()) continue;
    // The sketch's own opacity counts as well: at 0.5 even full paint is not solid, and the ink
    // stays empty.
    const bool isSolid = sketch.opacity >= solidOpacity && !print.solid.empty();
    pictures.push_back({images.indexOf(print), placementOf(sketch, tile, print), sketch.opacity,
                        isSolid ? gridToClip(sketch, tile).map(print.solid) : Rect{}, details});
  }
  return pictures;
}

/// A clip that is all glass or smoke must still have a size.
void inkIfAllFaint(stage::Symbol& symbol, const std::vector<EncodedImage>& images) {
  // A single placement, area or inked picture makes this false, so the `std::get` below cannot
  // fail. A symbol without layers passes, but then has nothing to change.
  const bool allFaint = std::all_of(symbol.layers.begin(), symbol.layers.end(), [](auto& layer) {
    const auto* picture = std::get_if<stage::Picture>(&layer.content);
    return picture != nullptr && picture->ink.empty();
  });
  if (!allFaint) return;
  for (stage::Layer& layer : symbol.layers) {
    auto& picture = std::get<stage::Picture>(layer.content);
    const EncodedImage& image = images[picture.image];
    picture.ink = picture.placement.map(
        Rect{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)});
  }
}

}  // namespace

Art renderPictures(const Draft& draft, const Renderer& renderer, unsigned threads) {
  std::vector<Rect> bounds(draft.drawings.size());
  inParallel(bounds.size(), threads,
             [&](std::size_t index) { bounds[index] = renderer.measure(draft.drawings[index]); });
  const std::vector<Plan> plans = plansFor(draft, bounds);
  Prints prints{draft, plans};
  prints.render(draft, renderer, threads);

  Art art{draft.symbols};
  Images images;
  for (stage::Symbol& symbol : art.symbols) {
    // Takes the old layers out, so that new ones can be added to the symbol while these are
    // walked.
    for (stage::Layer& layer : std::exchange(symbol.layers, {})) {
      const auto* blank = std::get_if<stage::Picture>(&layer.content);
      if (blank == nullptr) {
        symbol.layers.push_back(std::move(layer));
        continue;
      }
      // In a draft, `image` is the index of a sketch. In the finished art it is the index of an
      // image.
      const std::size_t sketch = blank->image;
      // Several tiles become several layers on the same frames, in the blank's place in the stack.
      // With nothing painted, the layer disappears.
      for (auto& picture : picturesOf(draft.sketches[sketch], plans[sketch], prints, images)) {
        symbol.layers.push_back({layer.frames, std::move(picture)});
      }
    }
  }
  art.images = images.take();
  for (stage::Symbol& symbol : art.symbols) inkIfAllFaint(symbol, art.images);
  return art;
}

}  // namespace vestry::bake
