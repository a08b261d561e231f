#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

// All that the game needs of an advertising SDK. Each platform's build supplies one.
namespace tennis {

class Camera;

// The name of every advert's own object begins with this.
inline constexpr std::string_view kAdObjectPrefix = "IMMERSIVEINGAMEDISPLAY";
bool isAdObject(const Object* object);
// The last child so named, or else the last child: a replaced advert stays among them until the end of the tick.
Object* newestAdObject(const Object& parent);

struct AdAspect {
    int width = 1;
    int height = 1;

    float ratio() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1; }
    std::string label() const;  // as "16:5"
    bool operator==(const AdAspect&) const = default;
};

enum class AdLoaderKind { Scene3D, Canvas };
std::string_view nameOf(AdLoaderKind kind);

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };
std::string_view nameOf(AdValuePrecision precision);

// What an impression has earned.
struct AdValue {
    std::string currencyCode;
    std::int64_t valueMicros = 0;
    AdValuePrecision precision = AdValuePrecision::Unknown;
};
// A blank and the value's text, or nothing, to end a log line with.
std::string logSuffix(const std::optional<AdValue>& value);

struct AdLoadError {
    int code = -1;
    std::string message;
};

// A loaded advert. Any operation may throw.
class DisplayAd {
public:
    virtual ~DisplayAd() = default;

    virtual void setParent(Object& parent) = 0;
    virtual void setLocalScale(float scale) = 0;
    virtual void show() = 0;
    virtual float aspectRatio() const = 0;
    virtual void destroy() = 0;

    // For an advert in the scene.
    virtual void setLocalPosition(Vec3 position) = 0;
    virtual void setLocalRotation(Quat rotation) = 0;
    virtual bool setMaterial(const Material& material) = 0;  // answers whether it took it
    virtual void setChildLocalZOffset(float offset) = 0;

    // For an advert on a canvas.
    virtual void setAnchorMin(Vec2 anchor) = 0;
    virtual void setAnchorMax(Vec2 anchor) = 0;
    virtual void setPivot(Vec2 pivot) = 0;
    virtual void setAnchoredPosition(Vec3 position) = 0;
};

using DisplayAdPtr = std::shared_ptr<DisplayAd>;

// Destroys the advert, and gives the SDK's complaint instead of throwing it.
std::optional<std::string> tryDestroy(DisplayAd& ad);

// One request for an advert, and whom to tell what becomes of it. Every handler runs on the main thread.
struct AdLoader {
    std::string adUnitId;
    AdLoaderKind kind = AdLoaderKind::Scene3D;
    std::vector<AdAspect> aspects;
    bool optimizeAspectRatio = false;

    std::function<void(DisplayAdPtr)> onLoaded;
    std::function<void(const std::optional<AdLoadError>&)> onFailed;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void(const std::optional<AdValue>&)> onPaid;
};

struct AdAdapterStatus {
    std::string name;
    std::string state;
    int latencyMilliseconds = 0;
};
using AdSdkStatus = std::vector<AdAdapterStatus>;

enum class AdCheck { Visible, Angle, OnScreen, Area, Occlusion };
inline constexpr std::array kAdChecks{AdCheck::Visible, AdCheck::Angle, AdCheck::OnScreen, AdCheck::Area,
                                      AdCheck::Occlusion};

struct AdCheckResult {
    bool passed = false;
    std::string status = "n/a";
    std::string message;
};

// Sits on an advert's object and tells whether it counts as seen. Both checks may throw.
class AdInspector : public Component {
public:
    virtual AdLoaderKind kind() const = 0;
    virtual void checkViewability() = 0;
    virtual AdCheckResult result(AdCheck check) const = 0;  // of the last viewability check
    virtual AdCheckResult checkClickability() = 0;
};

struct AdInspectorType {
    std::string name;
    AdLoaderKind kind = AdLoaderKind::Scene3D;
    std::function<AdInspector&(Object&)> addTo;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;

    static void install(std::shared_ptr<AdSdk> sdk);
    static AdSdk& current();  // throws std::logic_error when none is installed

    // The completion may run on any thread.
    virtual void initialize(std::function<void(std::optional<AdSdkStatus>)> completion) = 0;
    // Runs the step during a later tick.
    virtual void postToMainThread(std::function<void()> step) = 0;

    virtual bool isImmersiveSupported() const = 0;                           // may throw
    virtual void initializeImmersive(std::function<void()> completion) = 0;  // may throw
    virtual void setMeasureCamera(Camera& camera) = 0;
    virtual void load(AdLoader loader) = 0;

    virtual std::optional<AdInspectorType> inspectorType(AdLoaderKind kind) const = 0;
};

}  // namespace tennis
