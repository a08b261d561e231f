/*
 * Declares the component that owns overlay adverts by name. Callers go through Instance and pass a
 * name; placement comes from the slot of that name, with optional overrides for a single show.
 * Each name has one Runtime holding the advert, its event receiver and its resolved placement.
 * Receiver and Runtime refer to each other, which is why a Runtime has to stay at a fixed address.
 */
#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/package/held_ad.h"
#include "ads/package/immersive_ad_event_info.h"
#include "engine/scene/component.h"

namespace tennis {

class LayoutRect;

// Shows adverts in named rectangles of a canvas. Closing one only hides it: the next show presents the same advert
// until the inventory's rule asks for a fresh one.
class ImmersiveOverlayMgr : public Component {
public:
    static constexpr float AdReferenceSize = 300;  // an advert's width at scale 1, in canvas units

    struct OverlaySlot {
        std::string adName;
        Handle<LayoutRect> host;
        Vec2 adAnchorMin{0.5f};
        Vec2 adAnchorMax{0.5f};
        Vec2 adPivot{0.5f};
        Vec3 adAnchoredPosition{0};
        float adScale = 1;
    };

    // What one show sets differently from its slot.
    struct OverlayShowParams {
        // An unset field takes the slot's value. The scale multiplies the advert's own size, so 2
        // doubles it.
        std::optional<float> scale;
        std::optional<Vec2> anchorMin;
        std::optional<Vec2> anchorMax;
        std::optional<Vec2> pivot;
        std::optional<Vec3> anchoredPosition;
    };

    static ImmersiveOverlayMgr* Instance() { return g_Instance.get(); }
    // A target of 600 gives a scale of 2. A target that is not positive gives 1, not an error.
    static float ScaleForTargetSize(float targetSize) { return targetSize > 0 ? targetSize / AdReferenceSize : 1; }

    // Read into _slots once, in onCreate, so entries added afterwards are unknown to Show.
    std::vector<OverlaySlot> slots;

    bool IsReady(std::string_view adName);
    bool IsShowing(std::string_view adName);
    bool Show(std::string_view adName, const OverlayShowParams& layout);
    bool Show(std::string_view adName) { return Show(adName, OverlayShowParams{}); }
    bool Show(std::string_view adName, float scale) { return Show(adName, OverlayShowParams{.scale = scale}); }
    void Close(std::string_view adName);
    void CloseAll();

    bool TrySetShowingScale(std::string_view adName, float scale);
    LayoutRect* TryGetAdRectTransform(std::string_view adName);
    std::optional<float> TryGetAdAspectRatio(std::string_view adName);
    LayoutRect* firstHostOf(std::string_view adName) const;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    struct Runtime;

    struct OverlayAdReceiver : IImmersiveAdEventReceiver {
        OverlayAdReceiver(std::string_view adName, Runtime& runtime) : AdName(adName), Rt(runtime) {}

        std::string AdName;
        // Must outlive no Runtime but its own: the receiver is a member of the object it refers
        // to, so both end together.
        Runtime& Rt;

        void OnAdImpression() override;
        void OnAdClicked() override;
        void OnAdPaidEvent(const std::optional<AdValue>& value) override;
    };

    // The state of one name.
    struct Runtime : HeldAd {
        explicit Runtime(std::string_view adName) : Receiver(adName, *this) {}
        // A copy would carry a receiver that still refers to the original, so events would change
        // the wrong state.
        Runtime(const Runtime&) = delete;

        OverlayAdReceiver Receiver;
        // Found anew by each present and cleared by DestroyAd. It can be null while an advert is
        // held, so check it before use.
        Handle<Object> AdGo;
        bool IsShowing = false;
        float AppliedScale = 1;
        Vec2 AnchorMin{0};
        Vec2 AnchorMax{0};
        Vec2 Pivot{0};
        Vec3 AnchoredPos{0};

        const std::string& adName() const { return Receiver.AdName; }
        void resolvePlacement(const OverlaySlot& slot, const OverlayShowParams& layout);
        bool takeFreshAd();
        void present(Object& host);
        void DestroyAd();
    };

    // Null unless an advert is held, whereas runtimeFor creates a missing entry and may return one
    // without an advert.
    Runtime* findHolding(std::string_view adName);
    Runtime& runtimeFor(std::string_view adName);

    static inline Handle<ImmersiveOverlayMgr> g_Instance;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, OverlaySlot, std::less<>> _slots;
    std::list<Runtime> _runtime;  // a list, because the inventory keeps their addresses
};

}  // namespace tennis
