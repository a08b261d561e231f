#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/material.h"

namespace tennis::rendering {

// A shader, completed with the renderer's vertex stage and declarations. The setters need it to be in use.
class Program {
public:
    explicit Program(const Shader& shader);  // logs an error when it does not compile
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool isValid() const { return valid_; }
    void use() const { glUseProgram(name_); }

    void setView(const Mat4& viewProjection, Vec3 eye) const;
    void setModel(const Mat4& model) const;
    void setSurface(Color color, const std::array<Vec4, 4>& params) const;
    void setLighting(const Lighting& lighting) const;

private:
    struct Locations {
        GLint viewProjection, model, eyePosition, time, color, params, sunDirection, lightColors;
    };

    GLuint name_;
    bool valid_ = false;
    Locations locations_{};
};

}  // namespace tennis::rendering
