#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace tennis {

// The fragment stage of a surface, as GLSL ES 3.00 that defines `void main()` and writes premultiplied `fragColor`.
// The renderer declares for it:
//   in       vec3 worldPosition, worldNormal; vec4 uv, vertexColor
//   uniform  sampler2D mainTexture, secondTexture (premultiplied; white when unset); vec4 color, params[4];
//            vec3 eyePosition, sunDirection; float time
//   vec3 shade(vec3 albedo, vec3 normal, float occlusion, float specular, float shininess), the scene's lighting,
//            which takes and gives colours as displayed
struct Shader {
    std::string name;
    std::string fragmentSource;
    // Optionally `void displace()`, which may change a vertex's worldPosition, uv and vertexColor. It can read model,
    // eyePosition, params and time. Culling still goes by the mesh's own bounds.
    std::string vertexSource;
    bool sprite = false;  // blended and two-sided, whatever the material says
};

using ShaderPtr = std::shared_ptr<const Shader>;

// A shader that one screen's objects share. The driver's program for it lives only while something draws with it, so
// a screen that is left does not keep its programs.
class SharedShader {
public:
    explicit SharedShader(Shader definition) : definition_(std::move(definition)) {}

    ShaderPtr get() const {
        ShaderPtr shader = shared_.lock();
        if (!shader) {
            shader = std::make_shared<const Shader>(definition_);
            shared_ = shader;
        }
        return shader;
    }

private:
    Shader definition_;
    mutable std::weak_ptr<const Shader> shared_;
};

// "Lit": texture × colour × vertex colour under the scene's lighting; params[0] is (specular, shininess, 0, 0).
// "Unlit": texture × colour × vertex colour. "Sprites/Default": the same, always blended and two-sided.
ShaderPtr findShader(std::string_view name);

inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kShadowQueue = 2400;  // blobs on the ground, over whatever is painted there
inline constexpr int kFigureQueue = 2500;  // the opaque parts of every Figure, and flattened shadows
inline constexpr int kTransparentQueue = 3000;

struct Material {
    std::string name;
    ShaderPtr shader;  // "Unlit" when unset
    TexturePtr mainTexture;
    TexturePtr secondTexture;
    Color color{1};
    std::array<Vec4, 4> params{};
    int renderQueue = kOpaqueQueue;  // lower queues are drawn first
    bool blended = false;            // blended surfaces leave the depth buffer alone
    bool twoSided = false;
    bool tiled = false;  // the main texture repeats
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material definition) {
    return std::make_shared<Material>(std::move(definition));
}

}  // namespace tennis
