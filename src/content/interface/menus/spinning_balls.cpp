/*
 * Adds three tennis balls that fly out of the menu's picture, each with a trail. A ball is one
 * flat quad whose shader draws a sphere, so turning the object turns the seam and not the disc.
 * Sizes are given in design units and converted to metres for the distance at which the balls hang
 * before the camera. The motion is left to tennisRotate, which receives the camera, the ball's
 * number and its trail.
 */
#include <array>

#include "content/interface/menus/menu_builders.h"
#include "engine/base/screen.h"
#include "engine/render/renderers.h"
#include "screens/menus/tennis_rotate.h"

namespace tennis {
namespace {

// A disc that is shaded as a sphere, so its edge is smooth. The vertex stage hands on the screen's axes in the ball's
// own space, and the seam is drawn there, which is how it turns.
const SharedShader kBallShader(Shader{.name = "MenuBall",
                                      .fragmentSource = R"(
void main() {
    float radius = length(uv.xy);
    float coverage = clamp((1.0 - radius) / fwidth(uv.x) + 0.5, 0.0, 1.0);
    vec3 normal = vec3(uv.xy, sqrt(max(1.0 - radius * radius, 0.0)));
    vec3 onBall = vertexColor.xyz + normal.z * vec3(uv.zw, vertexColor.w);
    float fromSeam = abs(onBall.z - 1.25 * (onBall.x * onBall.x - onBall.y * onBall.y));
    fromSeam /= length(vec2(1.0, 2.0 * length(onBall.xy)));
    vec3 felt = color.rgb * mix(0.8, 1.0, smoothstep(0.04, 0.14, fromSeam));
    vec3 surface = mix(vec3(0.98), felt, smoothstep(0.035, 0.055, fromSeam));
    float light = smoothstep(-0.5, 0.9, dot(normal, vec3(-0.45, 0.65, 0.6)));
    float rim = pow(1.0 - normal.z, 3.0) * smoothstep(-0.3, 0.9, dot(uv.xy, vec2(0.7, -0.7)));
    fragColor = vec4(surface * mix(vec3(0.3, 0.44, 0.4), vec3(1.0), light) + rim * vec3(0.2, 0.45, 0.8), 1.0) * coverage;
})",
                                      .vertexSource = R"(
void displace() {
    float radius = length(model[0].xyz);
    mat3 intoBall = transpose(mat3(model)) / radius;
    vec3 across = vec3((uv.xy - 0.5) * 2.2, 0.0);
    vec3 facing = -intoBall[2];
    uv = vec4(across.xy, facing.xy);
    vertexColor = vec4(intoBall * across, facing.z);
    worldPosition = model[3].xyz + across * radius;
})"});

// One ball coming out of the picture, caught three times.
struct Flight {
    float radius;   // design units
    float heading;  // degrees, anticlockwise from the right
};
// From the smallest ball to the largest, with headings that point ever more steeply down to the
// right. The position in this list gives the ball its number, starting from 1.
constexpr std::array kFlights{Flight{9, -28}, Flight{15, -40}, Flight{32, -60}};

constexpr Vec2 kTrailSize{10, 2.5f};  // in radii of the ball
constexpr float kTrailBehind = 3.75f;

void addQuad(Object& object, Material material) {
    auto& renderer = object.add<MeshRenderer>();
    renderer.mesh = unitQuad();
    renderer.material = makeMaterial(std::move(material));
}

// The outer object holds the direction and the inner one the offset and the stretch. The trail
// therefore lies behind the ball along its heading, and moving or turning the outer object keeps
// it there. The radius is in metres.
Object& addTrail(Object& parent, float radius, float heading) {
    Object& plane = parent.addChild("plane");
    plane.setEulerAngles({0, 0, heading});
    Object& trail = plane.addChild("trail");
    trail.localPosition.x = -kTrailBehind * radius;
    trail.localScale = {kTrailSize * radius, 1};
    addQuad(trail, {.shader = findShader("Sprites/Default"),
                    .mainTexture = menuPicture("trail"),
                    .renderQueue = kTransparentQueue});
    return plane;
}

}  // namespace

void addSpinningBalls(Object& menu, Camera& camera) {
    // The height of what the camera sees at that distance. At 5 m and a field of view of 60
    // degrees it would be 2 * 5 * tan 30, or 5.77 m.
    const float viewHeight = 2 * tennisRotate::kDistanceFromCamera * std::tan(glm::radians(camera.fieldOfView / 2));
    // With 2 pixels to the unit on a screen 1080 high, a radius of 32 units is 64 pixels, or 0.34
    // m of that 5.77 m view.
    const float metresPerUnit = viewHeight * pixelsPerUnit() / screen::size().y;
    for (int number = 1; const Flight& flight : kFlights) {
        Object& ball = menu.addChild("tennis");
        // The scale is the radius, not the diameter. The shader reads it back from the length of
        // the model's x axis and divides all three axes by it, so it has to be uniform.
        ball.localScale = Vec3(flight.radius * metresPerUnit);
        // One place later in the queue than the trails, so that the balls are drawn over them.
        addQuad(ball, {.shader = kBallShader.get(),
                       .color = theme::kBallYellow,
                       .renderQueue = kTransparentQueue + 1,
                       .blended = true});
        auto& spin = ball.add<tennisRotate>();
        spin.cam = camera;
        spin.currentNum = number++;
        // The trail hangs from the menu and not from the ball, or it would turn with the ball's
        // spin.
        spin.plane = addTrail(menu, ball.localScale.x, flight.heading);
    }
}

}  // namespace tennis
