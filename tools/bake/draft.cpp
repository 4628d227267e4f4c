/*
 * Walks the expanded element tree and turns it into symbols, layers, sketches and drawings. Each
 * clip gets its own drafter, which starts another for every clip inside it, and all of them add to
 * one shared draft. Plain pictures on the same frames gather in a run that becomes a layer for
 * each visible step. A run must be ended before anything else adds a clip or stands apart, or the
 * stacking order would change. Cameras are paired with their marks after the whole tree has been
 * walked.
 */
#include "bake/draft.hpp"

#include <unordered_map>
#include <utility>

#include "bake/areas.hpp"
#include "bake/cameras.hpp"
#include "bake/text_field.hpp"
#include "bake/timeline.hpp"

namespace vestry::bake {
namespace {

/// What the drafting of all clips adds to.
struct Shared {
  const Definitions& definitions;
  Draft draft;
  Cameras cameras;
  std::unordered_map<std::string, std::size_t> drawingByMarkup;

  // Returns the index of an earlier drawing if the markup is the same, so that sketches can share
  // it.
  std::size_t add(Drawing drawing) {
    const auto [entry, isNew] = drawingByMarkup.try_emplace(drawing.markup, draft.drawings.size());
    if (isNew) draft.drawings.push_back(std::move(drawing));
    return entry->second;
  }
};

/// What a clip takes over from its holders.
struct Surroundings {
  Setting setting;
  // From the clip's own units to the stage, through all its holders.
  Matrix toStage;
  double sharpness = 1;
  std::optional<std::size_t> camera;
};

bool moves(const Path& path) {
  return std::any_of(path.begin(), path.end(), [](const Element* each) { return each->motion; });
}

// The determinant without its sign, so mirrored pictures compare by size as well.
double areaScale(const Setting& setting) {
  const Matrix& matrix = setting.toClip;
  return std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
}

/// Makes the symbol of one clip.
class Drafter {
 public:
  Drafter(Shared& shared, Surroundings around)
      : shared_(shared), around_(std::move(around)), index_(shared.draft.symbols.size()) {
    // Takes the slot before any inner clip is drafted, which fixes the index that cameras and
    // sketches record and gives the root symbol index 0.
    shared_.draft.symbols.emplace_back();
  }

  /// `body` is the clip's element without what speaks of its holder. Returns the symbol's index.
  std::size_t draft(Element& body) {
    const Timeline timeline = resolveFrames(body);
    symbol_.frameCount = timeline.length;
    symbol_.labels = timeline.labels;
    symbol_.solid = body.has("solid");
    if (body.has("mask")) symbol_.mask = body.dataRect("mask");
    if (body.has("sharpness")) around_.sharpness *= body.dataFactor("sharpness");
    if (body.has("box")) {
      symbol_.field = textFieldOf(body, around_.setting.inherited);
    } else {
      visit(body, timeline.all());
      endRun();
    }
    // Stored by index at the very end, because inner clips have grown the vector and may have
    // moved its elements.
    shared_.draft.symbols[index_] = std::move(symbol_);
    return index_;
  }

 private:
  void visit(Element& element, const Frames& framesAround) {
    // An element never outlasts its holder: frames 3 to 6 inside a group on 5 to 8 leave 5 and 6.
    const Frames frames = element.frames ? common(*element.frames, framesAround) : framesAround;
    if (frames.empty()) return;

    // What moves, or is zoomed into, cannot share an image with its neighbours.
    const bool standsApart = element.motion || element.has("camera");
    // A camera set by this element holds for its descendants only and is put back below.
    const auto cameraAround = around_.camera;
    if (standsApart) endRun();
    // Has to precede the camera work, which computes its setting from the path.
    path_.push_back(&element);
    noteCameraWork(element, frames);

    if (element.has("clip")) {
      addClip(element, frames);
    } else if (element.has("hit")) {
      addAreas(element, frames);
    } else if (!element.holdsData()) {
      addToRun(frames);
    } else if (element.isGroup()) {
      for (Element& child : element.children) visit(child, frames);
    } else {
      element.origin.fail("only groups can hold clips, frames and areas");
    }

    path_.pop_back();
    if (standsApart) endRun();
    around_.camera = cameraAround;
  }

  Setting settingOn(int frame) const { return around_.setting.along(path_, frame); }

  void addLayer(Frames frames, decltype(stage::Layer::content) content) {
    // No frames in a layer stands for all of them. A truly empty list cannot arrive here, since
    // `visit` turns back before that.
    if (std::ssize(frames) == symbol_.frameCount) frames.clear();
    symbol_.layers.push_back({std::move(frames), std::move(content)});
  }

  /// Each frame by itself if something on `path` moves, else all in one.
  static std::vector<Frames> stepsOf(const Path& path, const Frames& frames) {
    if (!moves(path)) return {frames};
    std::vector<Frames> steps;
    for (const int frame : frames) steps.push_back({frame});
    return steps;
  }

  void noteCameraWork(const Element& element, const Frames& frames) {
    if (element.has("zoom")) {
      // The mark is the element's own origin, taken on its first frame. It is noted before the
      // camera below, so an element with both does not count as inside itself.
      const Point onStage = (around_.toStage * settingOn(frames.front()).toClip).map(Point{});
      shared_.cameras.addMark(element, onStage, {index_, frames, around_.camera});
    }
    if (element.has("camera"))
      around_.camera = shared_.cameras.addCamera(element, {index_, frames});
  }

  void claimName(const Element& clip, const Frames& frames) {
    const std::string& name = clip.data.at("clip");
    if (name.empty() || name.find('.') != std::string::npos) {
      clip.origin.fail("an instance name cannot be empty or have a dot in it");
    }
    // A name may be used again on other frames: 1 to 3 and 4 to 6 go together, while 1 to 3 and 3
    // to 5 clash on frame 3.
    for (const auto& [taken, origin] : names_[name]) {
      if (const Frames both = common(taken, frames); !both.empty()) {
        clip.origin.fail("duplicate instance name '" + name + "' on frame " +
                         std::to_string(both.front()) + "; the other is " + origin.describe());
      }
    }
    names_[name].emplace_back(frames, clip.origin);
  }

  void addClip(Element& clip, const Frames& frames) {
    if (moves(path_)) clip.origin.fail("in-betweens are for pictures; a clip cannot have them");
    // Reads the name and origin, so it must come before the element is moved from.
    claimName(clip, frames);
    // Pictures met earlier get their layer first and stay below the clip.
    endRun();

    // The element's stance is the placement; its styles belong to the inside.
    Element body = std::move(clip);
    const Element stand{.stance = std::exchange(body.stance, {})};
    const Element* const emptied = std::exchange(path_.back(), &stand);
    const Setting setting = settingOn(frames.front());
    path_.back() = emptied;

    stage::Placement placement{.name = body.data.at("clip"),
                               .pose = stage::Pose::of(setting.toClip),
                               .hidden = body.has("hidden")};
    placement.pose.alpha = setting.opacity;
    // With "clip" still there, the inner drafter would treat the body as a clip inside itself,
    // without end. Camera and zoom were already noted for the holder.
    for (const char* ofHolder : {"clip", "camera", "zoom"}) body.data.erase(ofHolder);
    // These frames count on the holder's timeline; the inside has its own.
    body.frames.reset();

    // A clip that is drawn folded shut will be opened to its own size.
    const Matrix unfolded = setting.toClip.inverse() ? setting.toClip : Matrix{};
    placement.symbol = Drafter{
        shared_,
        {setting.insideClip(), around_.toStage * unfolded, around_.sharpness,
         around_.camera}}.draft(body);
    addLayer(frames, std::move(placement));
  }

  void addAreas(const Element& shape, const Frames& frames) {
    // A moving shape gets separate areas for each frame, a still one a single set for all its
    // frames.
    for (const Frames& step : stepsOf(path_, frames)) {
      for (auto& area : areasOf(shape, settingOn(step.front()).toClip)) addLayer(step, area);
    }
  }

  void addToRun(const Frames& frames) {
    // Must come before the assignment, because `endRun` still needs the frames of the old run.
    if (frames != runFrames_) endRun();
    runFrames_ = frames;
    // A copy, as `path_` goes on changing during the walk.
    run_.push_back(path_);
  }

  void endRun() {
    if (run_.empty()) return;
    // Empties the member at once, so a second call without new pictures does nothing.
    const Run run{std::exchange(run_, {})};
    const std::vector<Frames> steps = stepsOf(run.stem(), runFrames_);
    std::vector<Setting> settings;
    settings.reserve(steps.size());
    for (const Frames& step : steps) {
      settings.push_back(around_.setting.along(run.stem(), step.front()));
    }

    // Grain and shadow move with a picture, so its largest step can stand for all of them.
    const Setting& model = *std::max_element(
        settings.begin(), settings.end(),
        [](const Setting& a, const Setting& b) { return areaScale(a) < areaScale(b); });
    // With a window effect each step is drawn from its own setting. Otherwise every step draws
    // from the model, and `add` folds the equal markup into one drawing.
    const bool behindWindow = std::any_of(model.effects.begin(), model.effects.end(),
                                          [](const Effect& effect) { return effect.isWindow(); });
    for (std::size_t step = 0; step < steps.size(); ++step) {
      const Setting& setting = settings[step];
      // An invisible or flattened step gets neither layer nor sketch, so the run is absent on
      // those frames.
      if (setting.opacity <= 0 || !setting.toClip.inverse()) continue;
      const auto drawing =
          shared_.add(run.draw(behindWindow ? setting : model, shared_.definitions));
      auto& sketches = shared_.draft.sketches;
      // The size is the index of the sketch pushed right after, so these two lines must keep their
      // order.
      addLayer(steps[step], stage::Picture{.image = sketches.size()});
      sketches.push_back({drawing, index_, setting.toClip, around_.toStage, setting.opacity,
                          around_.sharpness, around_.camera});
    }
  }

  Shared& shared_;
  Surroundings around_;
  std::size_t index_;
  stage::Symbol symbol_;
  Path path_;  ///< To the element at hand.
  std::vector<Path> run_;
  Frames runFrames_;
  std::map<std::string, std::vector<std::pair<Frames, Origin>>> names_;
};

}  // namespace

Draft draftOf(Element root, const Definitions& definitions) {
  Shared shared{definitions};
  Drafter{shared, {}}.draft(root);
  shared.draft.cameras = shared.cameras.spots();
  // The draft is a member of a local, which a plain return would copy.
  return std::move(shared.draft);
}

}  // namespace vestry::bake
