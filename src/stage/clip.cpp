// The tree and its frames. Looks and geometry are in clip_looks.cpp, input and time in
// clip_events.cpp.
#include "stage/clip.hpp"

#include <algorithm>

#include "stage/stage.hpp"

namespace vestry::stage {
namespace {
constexpr int framesPerSecond = 24;
// Integer division drops the remainder: 1,000,000 / 24 gives 41,666 microseconds.
constexpr Duration framePeriod = Duration{std::chrono::seconds{1}} / framesPerSecond;
}  // namespace

// Builds the clip and, through layOut, its children all the way down. No set-up or script runs
// yet; the caller starts those once the clip is in the tree.
Clip::Clip(Stage& stage, Clip* holder, std::shared_ptr<const Pack> pack, const Placement& placement)
    : stage_(stage),
      holder_(holder),
      pack_(std::move(pack)),
      symbol_(pack_->symbols.at(placement.symbol)),
      name_(placement.name),
      pose_(placement.pose),
      visible_(!placement.hidden),
      field_(symbol_.field) {
  layOut();
}

Clip::~Clip() = default;

std::string Clip::path() const {
  const std::string above = holder_ != nullptr ? holder_->path() : "";
  return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

const Clip& Clip::operator[](std::string_view path) const {
  if (const Clip* found = find(path)) return *found;
  throw ArtError("no clip '" + std::string(path) + "' on frame " + std::to_string(frame_) +
                 " of '" + this->path() + "'");
}

// "list.clip_mc" looks up list, then clip_mc inside it. The first match for a part is final: if
// the rest is missing there, no other clip of that name is tried.
const Clip* Clip::find(std::string_view path) const {
  if (path.empty()) return this;
  const auto dot = path.find('.');
  const Clip* first = child(path.substr(0, dot));
  return first == nullptr || dot == std::string_view::npos ? first
                                                           : first->find(path.substr(dot + 1));
}

const Clip* Clip::child(std::string_view name) const {
  for (const auto& each : children_) {
    if (each->name_ == name) return each.get();
    // Nameless clips are looked through as if their children were this clip's own, so they take no
    // part in a path.
    if (const Clip* inside = each->name_.empty() ? each->child(name) : nullptr) return inside;
  }
  return nullptr;
}

Clip& Clip::numbered(std::string_view stem, int number) {
  return (*this)[std::string(stem) + std::to_string(number)];
}

Clip& Clip::add(std::shared_ptr<const Pack> pack, std::string name, const Script& setUp) {
  auto made = std::make_unique<Clip>(stage_, this, std::move(pack), Placement{std::move(name)});
  Clip& added = *made;
  // One above the highest keeps children_ sorted: over 5 layers the first added clip gets 6, the
  // next 7.
  added.depth_ = topDepth() + 1;
  children_.push_back(std::move(made));
  stage_.changed_ = true;
  if (setUp) setUp(added);
  added.setUp();
  added.runScripts();
  return added;
}

void Clip::remove() {
  if (removed_ || holder_ == nullptr) return;
  auto& siblings = holder_->children_;
  const auto self = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& each) { return each.get() == this; });
  // Ownership moves to the stage instead of ending here, as retire() still needs this clip.
  stage_.removed_.push_back(std::move(*self));
  siblings.erase(self);
  stage_.changed_ = true;
  retire();
}

void Clip::retire() {
  // Set first, so that a farewell calling remove() again returns at once. The farewells are taken
  // out before they run, so none runs twice.
  removed_ = true;
  stage_.forget(*this);
  for (Clip* each : childrenNow()) each->retire();
  for (const Action& farewell : std::exchange(farewells_, {})) farewell();
}

void Clip::raise() {
  if (removed_ || holder_ == nullptr) return;
  depth_ = holder_->topDepth() + 1;
  holder_->layOut();
  stage_.changed_ = true;
}

int Clip::topDepth() const {
  const int drawn = static_cast<int>(symbol_.layers.size());
  return children_.empty() ? drawn : std::max(drawn, children_.back()->depth_);
}

/// A copy to walk over while scripts change the children.
std::vector<Clip*> Clip::childrenNow() const {
  std::vector<Clip*> now;
  now.reserve(children_.size());
  for (const auto& each : children_) now.push_back(each.get());
  return now;
}

void Clip::whenMade(std::string path, Script setUp) {
  Clip* present = find(path);
  // A clip still waiting for its set-up is left to setUp(), which finds the entry stored below.
  // The entry stays, so a clip remade on a later frame is set up again.
  if (present != nullptr && present->isSetUp_) setUp(*present);
  std::erase_if(setUps_, [&](const SetUp& each) { return each.path == path; });
  setUps_.push_back({std::move(path), std::move(setUp)});
}

std::string_view Clip::label() const {
  for (const auto& [label, frame] : symbol_.labels) {
    if (frame == frame_) return label;
  }
  return {};
}

void Clip::goTo(int frame) {
  stop();
  enter(frame);
}

void Clip::goTo(std::string_view label) {
  const auto found = symbol_.labels.find(label);
  if (found == symbol_.labels.end()) {
    throw ArtError("no label '" + std::string(label) + "' in '" + path() + "'");
  }
  goTo(found->second);
}

void Clip::playFrom(int frame) {
  stop();
  // Playback starts before the frame is entered, so that a stop() in that frame's script holds.
  play();
  enter(frame);
}

void Clip::play() {
  if (playback_ != TimerId{}) return;
  // Of 10 frames, 3 leads to 4 and 10 wraps to 1.
  playback_ = every(framePeriod, [this] { enter(frame_ % frameCount() + 1); });
}

void Clip::stop() {
  if (playback_ != TimerId{}) cancel(std::exchange(playback_, {}));
}

void Clip::enter(int frame) {
  if (frame < 1 || frame > frameCount()) {
    throw ArtError("no frame " + std::to_string(frame) + " in '" + path() + "'");
  }
  if (removed_) return;
  const std::vector<Clip*> gone = releaseChildrenNotOn(frame);
  frame_ = frame;
  ++entries_;
  layOut();
  stage_.changed_ = true;
  // Farewells wait until the new frame is laid out, so they do not meet a half-changed tree. The
  // stage owns these clips by now, which keeps the pointers good.
  for (Clip* each : gone) each->retire();

  // A clip that is still waiting for its set-up has its turn afterwards, on this frame.
  if (!isSetUp_) return;
  setUpNewChildren();
  runScripts();
}

std::vector<Clip*> Clip::releaseChildrenNotOn(int frame) {
  std::vector<Clip*> gone;
  for (auto& each : children_) {
    // Clips made by add() have no layer and stay from frame to frame until they are removed.
    if (each->layer_ == nullptr) continue;
    // A child whose layer has a single entry in frames starts afresh each time, even when the same
    // frame is entered again. Others keep their state for as long as their layer is on.
    const bool madeAnew = each->layer_->frames.size() == 1 && frameCount() > 1;
    if (madeAnew || !each->layer_->isOn(frame)) {
      gone.push_back(each.get());
      stage_.removed_.push_back(std::move(each));
    }
  }
  std::erase(children_, nullptr);
  return gone;
}

void Clip::layOut() {
  pictures_.clear();
  areas_.clear();
  int depth = 0;
  for (const Layer& layer : symbol_.layers) {
    // Skipped layers count too, so a layer has the same depth on every frame.
    ++depth;
    if (!layer.isOn(frame_)) continue;
    if (const auto* picture = std::get_if<Picture>(&layer.content)) {
      pictures_.push_back({depth, picture});
    } else if (const auto* area = std::get_if<Area>(&layer.content)) {
      areas_.push_back(area);
    } else if (std::none_of(children_.begin(), children_.end(),
                            [&](const auto& each) { return each->layer_ == &layer; })) {
      auto made = std::make_unique<Clip>(stage_, this, pack_, std::get<Placement>(layer.content));
      made->layer_ = &layer;
      made->depth_ = depth;
      children_.push_back(std::move(made));
    }
  }
  std::sort(children_.begin(), children_.end(),
            [](const auto& a, const auto& b) { return a->depth_ < b->depth_; });
}

void Clip::setUp() {
  std::string below = name_;
  for (Clip* above = holder_; above != nullptr; above = above->holder_) {
    const auto& setUps = above->setUps_;
    const auto found = std::find_if(setUps.begin(), setUps.end(),
                                    [&](const SetUp& each) { return each.path == below; });
    // For b inside a inside the root, a is asked for "b" and the root for "a.b". A copy runs,
    // since the script may call whenMade and change setUps_.
    if (found != setUps.end()) Script{found->run}(*this);
    if (!above->name_.empty()) below.insert(0, above->name_ + '.');
  }
  isSetUp_ = true;
  setUpNewChildren();
}

void Clip::setUpNewChildren() {
  for (Clip* each : childrenNow()) {
    if (!each->isSetUp_ && !each->removed_) each->setUp();
  }
}

void Clip::runScripts() {
  // Set before the script, so that a script which makes the holder run its scripts again does not
  // start this clip twice.
  started_ = true;
  // Every handler runs from a copy, since it may replace itself.
  if (script_) Script{script_}(*this);
  // This clip's script runs on each frame it enters, but a child already started is not run again
  // from here.
  for (Clip* each : childrenNow()) {
    if (!each->started_ && !each->removed_) each->runScripts();
  }
}

}  // namespace vestry::stage
