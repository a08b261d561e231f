#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;
class ImmersiveAdAnchor;

// Once a scene has two boards, shows a single advert and carries it to whichever board is best placed in view.
class ImmersiveAdSlotRouter : public Component {
public:
    static ImmersiveAdSlotRouter* Instance() { return _instance.get(); }
    static void Register(ImmersiveAdAnchor* anchor);
    static void Unregister(ImmersiveAdAnchor* anchor);

    Handle<ImmersiveAdAnchor> carrier;
    Handle<Camera> viewCamera;        // the main camera unless set
    float switchScoreMargin = 0.35f;  // by how much a rival has to beat the current board
    float minBoardFacing = 0.2f;
    float boardFacingWeight = 1;
    float distanceWeight = 0.3f;
    float startDelay = 3;  // real seconds

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // A board as it was when it registered; the carrier's own object moves afterwards.
    struct Slot {
        Handle<ImmersiveAdAnchor> anchor;
        Vec3 position;
        Quat rotation;
        float adScale = 1;
        Handle<Object> player;
        float showDistance = 30;
        float hideDistance = 40;
        bool enableHeightCheck = false;
        float maxHeightDifference = 3;
    };

    struct SlotScore {
        bool valid = false;
        bool inShow = false;
        float score = 0;
        float front = 0;
        float near = 0;
    };

    enum class Hold { No, Current };
    static constexpr int kNone = -1;

    static Slot capture(ImmersiveAdAnchor& anchor);
    int indexOf(const ImmersiveAdAnchor* anchor) const;
    void addSlot(ImmersiveAdAnchor& anchor);
    void removeSlot(int index);
    void removeVanishedSlots();
    void takeOver(ImmersiveAdAnchor& board) const;
    void activate();

    SlotScore Evaluate(const Slot& slot) const;
    int chooseSlot(Hold hold) const;
    void refresh(Hold hold);
    void moveCarrierTo(const Slot& slot);
    void hideCarrier();

    static inline Handle<ImmersiveAdSlotRouter> _instance;
    static inline std::vector<Handle<ImmersiveAdAnchor>> _pending;
    std::vector<Slot> _slots;
    int _current = kNone;
    bool _active = false;
    bool _hidden = false;
    double _startTime = 0;
};

}  // namespace tennis
