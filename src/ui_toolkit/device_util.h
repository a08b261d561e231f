#pragma once

namespace tennis {

// The design resolution for either orientation, and how the screen compares with it.
class DeviceUtil {
public:
    static inline bool isLandscape = true;
    static inline int fullscreenWidth = 800;
    static inline int fullscreenHeight = 480;
    static inline int width = 800;
    static inline int height = 480;
    static inline float scaleX = 1;
    static inline float scaleY = 1;
    static inline float ngui_Scale = 1;
    static inline float ngui_Scale_Height = 480;
    static inline float adjustScaleX = 1;
    static inline float adjustScaleY = 1;
    static inline bool inited = false;

    static void Init();
    static void SetLandscape(bool landscape);
    static void ApplyDesignResolution();
    static void updateByScreenResize();
};

}  // namespace tennis
