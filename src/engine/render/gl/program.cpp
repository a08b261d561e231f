/*
 * Joins a Shader's source to a fixed vertex stage and fragment prelude, links the two into one GL
 * program and feeds it uniforms. The constructor looks up the uniform locations once, and the
 * setters write straight to those. glUniform calls act on the program in use, so use() has to come
 * before a setter. A value stays in the program until its own setter runs again.
 */
#include "engine/render/gl/program.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace tennis::rendering {
namespace {

// With multisampling, the middle of a pixel may lie far outside a thin triangle, where its colours and normals would
// run out of range and sparkle. Texture coordinates stay in the middle, since their derivatives depend on it.
constexpr const char* kVertexStage = R"(#version 300 es
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inUv;
layout(location = 3) in vec4 inColor;
uniform mat4 viewProjection, model;
out vec3 worldPosition;
out vec4 uv;
centroid out vec3 worldNormal;
centroid out vec4 vertexColor;
uniform vec4 params[4];
uniform vec3 eyePosition;
uniform float time;
void displace();
void main() {
    worldPosition = (model * vec4(inPosition, 1.0)).xyz;
    worldNormal = mat3(model) * inNormal;
    uv = inUv;
    vertexColor = inColor;
    displace();
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
}
)";

// Squaring stands in for the display's gamma, and a rational curve for the highlight's power: both are far cheaper
// than pow() without a GPU.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec3 worldPosition;
in vec4 uv;
centroid in vec3 worldNormal;
centroid in vec4 vertexColor;
out vec4 fragColor;
uniform sampler2D mainTexture, secondTexture;
uniform vec4 color, params[4];
uniform vec3 eyePosition, sunDirection;
uniform vec3 lightColors[4];  // sun, sky, ground, rim
uniform float time;

vec3 shade(vec3 albedo, vec3 normal, float occlusion, float specular, float shininess) {
    vec3 linear = albedo * albedo;
    vec3 n = normalize(normal);
    vec3 toEye = normalize(eyePosition - worldPosition);
    float facing = max(dot(n, toEye), 0.0);
    float sunlight = smoothstep(-0.15, 0.85, dot(n, sunDirection));
    vec3 ambient = mix(lightColors[2], lightColors[1], n.y * 0.5 + 0.5) + 0.13 * facing;
    vec3 lit = linear * (ambient * occlusion + lightColors[0] * sunlight * (0.5 + 0.5 * occlusion));

    float edge = 1.0 - facing;
    float awayFromSun = smoothstep(-0.5, 0.6, n.y * 0.6 - dot(n.xz, sunDirection.xz));
    lit += (linear * 0.8 + 0.1) * lightColors[3] * (edge * edge * edge * occlusion * occlusion * awayFromSun);

    float highlight = max(1.0 - (1.0 - dot(n, normalize(sunDirection + toEye))) * shininess * 0.25, 0.0);
    highlight *= highlight;
    return sqrt(max(lit + specular * highlight * highlight * occlusion, 0.0));
}
#line 1
)";

// The driver's complaint, on one line.
std::string infoLog(GLuint name, decltype(&glGetShaderInfoLog) read) {
    // Filled with zeros, so it reads as an empty string when the driver writes nothing. A log
    // beyond 511 characters is cut, as GL counts the terminator in the size.
    std::array<char, 512> text{};
    read(name, text.size(), nullptr, text.data());
    std::string line = text.data();
    std::erase(line, '\n');
    return line;
}

// Gives the log and no status: a stage that fails to compile also makes the link fail, which the
// constructor checks once for both.
std::string attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader. Being attached keeps it alive, so its log can still be read
    // below, and detachStages() lets it go.
    glDeleteShader(shader);
    return infoLog(shader, glGetShaderInfoLog);
}

// A linked program has no more use for its stages, and the driver frees their syntax trees only now.
void detachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) {
        glDetachShader(program, stage);
    }
}

}  // namespace

Program::Program(const Shader& shader) : name_(glCreateProgram()) {
    // The vertex stage declares displace() and calls it, so without an empty definition a shader
    // with no vertex source would not build.
    const std::string displace = shader.vertexSource.empty() ? "void displace() {}" : shader.vertexSource;
    std::string complaints = attachStage(name_, GL_VERTEX_SHADER, kVertexStage + displace);
    complaints += attachStage(name_, GL_FRAGMENT_SHADER, kFragmentPrelude + shader.fragmentSource);
    glLinkProgram(name_);
    // Only after the link, which needs both stages attached.
    detachStages(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    valid_ = linked == GL_TRUE;
    if (!valid_) {
        logError("The shader \"{}\" does not compile: {}{}", shader.name, complaints,
                 infoLog(name_, glGetProgramInfoLog));
        return;
    }

    const auto at = [this](const char* uniform) { return glGetUniformLocation(name_, uniform); };
    // Filled by position, so the order must match the members of Locations. A uniform that the
    // linked program does not use gets -1, which glUniform calls ignore, so the setters need no
    // check.
    locations_ = {at("viewProjection"), at("model"),  at("eyePosition"),  at("time"),
                  at("color"),          at("params"), at("sunDirection"), at("lightColors")};
    use();
    // Samplers start at unit 0, which suits mainTexture, so only the second needs a unit, and only
    // once. The program is left in use.
    glUniform1i(at("secondTexture"), 1);
}

// Needs the context to be current. GL keeps a program that is still in use until another replaces
// it.
Program::~Program() {
    glDeleteProgram(name_);
}

void Program::setView(const Mat4& viewProjection, Vec3 eye) const {
    glUniformMatrix4fv(locations_.viewProjection, 1, GL_FALSE, &viewProjection[0].x);
    glUniform3fv(locations_.eyePosition, 1, &eye.x);
    // The clock is read only here, so whatever a shader moves by time stands still until the next
    // call.
    glUniform1f(locations_.time, static_cast<float>(clocks::gameTime()));
}

// The vertex stage turns normals by this matrix too. An even scale does them no harm, since
// shade() normalizes them.
void Program::setModel(const Mat4& model) const {
    glUniformMatrix4fv(locations_.model, 1, GL_FALSE, &model[0].x);
}

void Program::setSurface(Color color, const std::array<Vec4, 4>& params) const {
    glUniform4fv(locations_.color, 1, &color.x);
    // The location is that of the array's first element, and the count makes GL fill all four from
    // there.
    glUniform4fv(locations_.params, static_cast<GLsizei>(params.size()), &params[0].x);
}

void Program::setLighting(const Lighting& lighting) const {
    // shade() takes dot products with the direction as it is, so it must have length 1 and cannot
    // be zero.
    const Vec3 sun = glm::normalize(lighting.sunDirection);
    // shade() reads these by index: 0 is the sun, 1 the sky, 2 the ground and 3 the rim.
    const std::array colors{lighting.sunColor, lighting.skyColor, lighting.groundColor, lighting.rimColor};
    glUniform3fv(locations_.sunDirection, 1, &sun.x);
    glUniform3fv(locations_.lightColors, colors.size(), &colors[0].x);
}

}  // namespace tennis::rendering
