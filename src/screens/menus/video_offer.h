#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/handle.h"

namespace tennis {

class GUITexture;
class MyButton;
class Object;

// The rewarded video's button, for the screens that show the balance to inherit.
class VideoOffer {
public:
    Handle<Object> ObjectButton;
    Handle<MyButton> btMovie;
    Handle<GUITexture> guiMovie;
    std::array<TexturePtr, 2> MovieTextures;  // a video is ready, none is
    float TimeUpdate = 1;                     // real seconds between two looks at the host's video
    float LastUpdateTime = 0;

    void UpdateMovieState();

protected:
    void hideVideoUnlessOffered();  // after the screen's tree was activated
    void setVideoEnabled(bool enable);
    void updateVideo();  // every frame

private:
    bool videoEnabled_ = true;
};

}  // namespace tennis
