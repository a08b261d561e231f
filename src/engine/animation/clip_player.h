#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace tennis {

// One clip on one player. Speed and wrap mode stay as they are set, from one playing to the next.
struct ClipState {
    std::shared_ptr<const Clip> clip;
    float speed = 1;  // negative plays backwards, starting from the end
    WrapMode wrap = WrapMode::Once;
    float time = 0;

    float length() const { return clip->length; }
};

// Plays named clips on its object and those below it, in game time. Deactivating the object stops them.
// Naming a clip that was never added throws MissingTarget.
class ClipPlayer : public Component {
public:
    std::string playOnEnable;  // a clip that starts by itself whenever the object becomes active
    bool useRealTime = false;  // for clips that have to move while game time stands still

    ClipState& add(std::shared_ptr<const Clip> clip);
    ClipState& add(Clip clip) { return add(std::make_shared<const Clip>(std::move(clip))); }
    ClipState& state(std::string_view name);
    std::vector<std::string> clipNames() const;

    // Asking for the clip that is already playing lets it go on; any other starts from its beginning.
    void crossFade(std::string_view name, float seconds = 0.3f);
    void play(std::string_view name) { crossFade(name, 0); }
    void play();                             // the first clip added
    void playQueued(std::string_view name);  // once the current clip has ended, or at once when none plays
    void stop();                             // the pose stays as it is, and the next clip fades in from there

    bool isPlaying() const { return current_ != nullptr; }
    bool isPlaying(std::string_view name) const;

    // Stops, and poses the objects as the clip has them at `time`.
    void pose(std::string_view name, float time);

    void onEnable() override;
    void onDisable() override;

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Target {
        Handle<Object> object;
        Placement held;  // where a fade from no clip starts
    };
    struct Entry {
        ClipState state;
        bool bound = false;
        std::vector<std::size_t> transformTargets;  // into targets_, one per track
        std::vector<std::size_t> valueTargets;
    };
    struct Layer {
        Entry* entry;
        float time;  // its own, since a clip can start anew while its last playing still fades out
        float weight;
        float fadeRate;  // weight per second
    };

    void onAnimate() override;
    Entry& entry(std::string_view name);
    void bind(Entry& entry);
    std::size_t targetIndex(const std::string& name);
    void holdPose();
    void advanceLayers(float seconds);
    void applyLayers();
    void applyTransforms(const Layer& layer, bool isLowest);
    void applyValues(const Layer& layer);
    void finishCurrent();

    std::map<std::string, Entry, std::less<>> entries_;
    std::string firstClip_;
    std::vector<Target> targets_;
    std::vector<Layer> layers_;  // each is blended over those before it
    Entry* current_ = nullptr;
    std::deque<std::string> queue_;
};

}  // namespace tennis
