/*
 * Blends named clips onto this object and its descendants. crossFade() binds a clip's tracks to
 * objects and puts a layer on top of the list. Each onAnimate() moves the layers on, applies them
 * from the oldest up, and then lets a clip that has ended give way to the queued one or to the one
 * it settles into. While current_ is set, its layer is the last one, and the steps here rely on
 * that.
 */
#include "engine/animation/clip_player.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr float kSettleSeconds = 0.2f;

float wrapped(float time, const ClipState& state) {
    // The length check keeps a zero out of the modulo. Backwards play wraps as well: -0.1 in a 2
    // second clip becomes 1.9.
    if (state.wrap == WrapMode::Loop && state.length() > 0) return glm::mod(time, state.length());
    return std::clamp(time, 0.0f, state.length());
}

bool hasEnded(const ClipState& state) {
    // Loop and HoldLast never end, so a clip queued behind one does not start by itself.
    return state.wrap == WrapMode::Once && (state.speed < 0 ? state.time <= 0 : state.time >= state.length());
}

template <class T>
void blendTowards(T& property, T from, const Curve<T>& curve, float time, float weight) {
    if (curve.empty()) return;
    const T value = sample(curve, time);
    if (weight >= 1) {
        property = value;
    } else if constexpr (std::is_same_v<T, Quat>) {
        property = blendRotations(from, value, weight);
    } else {
        property = glm::mix(from, value, weight);
    }
}

}  // namespace

ClipState& ClipPlayer::add(std::shared_ptr<const Clip> clip) {
    if (entries_.empty()) firstClip_ = clip->name;
    Entry& added = entries_[clip->name];
    added = {.state = {.clip = clip, .wrap = clip->wrap}};
    return added.state;
}

ClipPlayer::Entry& ClipPlayer::entry(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        throw MissingTarget("\"" + object().name + "\" has no clip \"" + std::string(name) + "\"");
    }
    return found->second;
}

ClipState& ClipPlayer::state(std::string_view name) {
    return entry(name).state;
}

std::vector<std::string> ClipPlayer::clipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    return names;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    return current_ && current_->state.clip->name == name;
}

void ClipPlayer::crossFade(std::string_view name, float seconds) {
    Entry& next = entry(name);
    // Comes before the check, so asking again for the current clip still drops what was queued
    // behind it.
    queue_.clear();
    if (&next == current_) return;
    bind(next);
    // While layers run, the lowest keeps fading from the pose held earlier; holding a half-blended
    // pose now would shift the start of that fade.
    if (layers_.empty()) holdPose();

    current_ = &next;
    next.state.time = next.state.speed < 0 ? next.state.length() : 0;
    const bool fades = seconds > 0;
    layers_.push_back(
        {.entry = &next, .time = next.state.time, .weight = fades ? 0.0f : 1.0f, .fadeRate = fades ? 1 / seconds : 0});
}

void ClipPlayer::play() {
    if (!entries_.empty()) play(firstClip_);
}

void ClipPlayer::playQueued(std::string_view name) {
    if (isPlaying()) {
        // The lookup makes an unknown name throw now and not when its turn comes.
        queue_.push_back(entry(name).state.clip->name);
    } else {
        play(name);
    }
}

void ClipPlayer::stop() {
    layers_.clear();
    queue_.clear();
    current_ = nullptr;
}

void ClipPlayer::pose(std::string_view name, float time) {
    stop();
    Entry& posed = entry(name);
    bind(posed);
    const Layer layer{.entry = &posed, .time = time, .weight = 1, .fadeRate = 0};
    applyTransforms(layer, true);
    applyValues(layer);
}

void ClipPlayer::onEnable() {
    if (!playOnEnable.empty()) play(playOnEnable);
}

void ClipPlayer::onDisable() {
    stop();
}

void ClipPlayer::onAnimate() {
    if (layers_.empty()) return;
    advanceLayers(useRealTime ? static_cast<float>(clocks::kTickSeconds) : clocks::gameDelta());
    applyLayers();
    // Comes after the layers are applied, so the last frame is posed first. The next clip's layer
    // is first applied in the following tick.
    if (current_ && hasEnded(current_->state)) finishCurrent();
    // An ended clip lets go of its objects once it has faded in completely.
    if (!current_ && !layers_.empty() && layers_.back().weight >= 1) layers_.clear();
}

void ClipPlayer::bind(Entry& entry) {
    // Objects are looked up by name once, when the clip first plays or is posed.
    if (std::exchange(entry.bound, true)) return;
    for (const TransformTrack& track : entry.state.clip->transforms) {
        entry.transformTargets.push_back(targetIndex(track.target));
    }
    for (const ValueTrack& track : entry.state.clip->values) {
        entry.valueTargets.push_back(targetIndex(track.target));
    }
}

std::size_t ClipPlayer::targetIndex(const std::string& name) {
    Object* target = name.empty() ? &object() : object().findDescendant(name);
    const auto known = std::ranges::find_if(targets_, [target](const Target& entry) { return entry.object == target; });
    if (known != targets_.end()) return static_cast<std::size_t>(known - targets_.begin());

    Target& added = targets_.emplace_back(Target{.object = target});
    if (target) added.held = {target->localPosition, target->localRotation, target->localScale};
    return targets_.size() - 1;
}

void ClipPlayer::holdPose() {
    for (Target& target : targets_) {
        if (const Object* posed = target.object.get()) {
            target.held = {posed->localPosition, posed->localRotation, posed->localScale};
        }
    }
}

void ClipPlayer::advanceLayers(float seconds) {
    // Takes over a time set through state() since the last tick; the advanced time is handed back
    // after the loop.
    if (current_) layers_.back().time = current_->state.time;
    for (Layer& layer : layers_) {
        layer.time = wrapped(layer.time + seconds * layer.entry->state.speed, layer.entry->state);
        layer.weight = std::min(1.0f, layer.weight + seconds * layer.fadeRate);
    }
    if (current_) current_->state.time = layers_.back().time;

    const auto covering =
        std::find_if(layers_.rbegin(), layers_.rend(), [](const Layer& layer) { return layer.weight >= 1; });
    // Drops what lies under the topmost layer at full weight: of weights 1, 1 and 0.4 the first
    // goes. base() points one past the layer found, hence the step back.
    if (covering != layers_.rend()) layers_.erase(layers_.begin(), covering.base() - 1);
}

void ClipPlayer::applyLayers() {
    for (const Layer& layer : layers_) {
        applyTransforms(layer, &layer == &layers_.front());
    }
    // A copy, because a track may deactivate this object and so empty the list.
    applyValues(Layer(layers_.back()));
}

void ClipPlayer::applyTransforms(const Layer& layer, bool isLowest) {
    const auto& tracks = layer.entry->state.clip->transforms;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Target& target = targets_[layer.entry->transformTargets[i]];
        Object* moved = target.object.get();
        if (!moved) continue;
        // The objects still carry the last tick's blend, so the lowest layer starts from the held
        // pose, or a fade would compound from tick to tick. Higher layers start from what is there
        // now: held 0, a clip at 10 with weight 0.5 gives 5, and one above it at 20 with weight
        // 0.5 gives 12.5.
        const Placement from =
            isLowest ? target.held : Placement{moved->localPosition, moved->localRotation, moved->localScale};
        blendTowards(moved->localPosition, from.position, tracks[i].position, layer.time, layer.weight);
        blendTowards(moved->localRotation, from.rotation, tracks[i].rotation, layer.time, layer.weight);
        blendTowards(moved->localScale, from.scale, tracks[i].scale, layer.time, layer.weight);
    }
}

void ClipPlayer::applyValues(const Layer& layer) {
    const auto& tracks = layer.entry->state.clip->values;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Object* driven = targets_[layer.entry->valueTargets[i]].object.get();
        if (driven && !tracks[i].curve.empty()) tracks[i].apply(*driven, sample(tracks[i].curve, layer.time));
    }
}

void ClipPlayer::finishCurrent() {
    // current_ is cleared first because crossFade() does nothing for the clip that is current, and
    // a clip may be queued behind itself.
    const Clip& ended = *std::exchange(current_, nullptr)->state.clip;
    if (!queue_.empty()) {
        // play() clears queue_, so the waiting names are set aside and those after the first are
        // put back.
        auto waiting = std::exchange(queue_, {});
        play(waiting.front());
        waiting.pop_front();
        queue_ = std::move(waiting);
    } else if (!ended.settlesInto.empty()) {
        crossFade(ended.settlesInto, kSettleSeconds);
    }
}

}  // namespace tennis
