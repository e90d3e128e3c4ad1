#pragma once
// Stand-in until the engine core lands; replaced by the core's Math.h on merge.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
struct Color {
    float r, g, b, a;
};
} // namespace engine
