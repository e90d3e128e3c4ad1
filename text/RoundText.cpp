#include "text/RoundText.h"

#include <cmath>
#include <numbers>

namespace {

// Turns v counter-clockwise (towards −x from +y) by `degrees` about the z axis.
glm::vec3 TurnAboutZ(const glm::vec3& v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return glm::vec3(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
}

} // namespace

float RoundText::GetAngleByLength(float length) const {
    return length / (2.0f * std::numbers::pi_v<float> * radius) * 360.0f;
}

void RoundText::Bend(std::vector<glm::vec3>& vertices) const {
    if (vertices.empty()) return;
    const float a = vertices.front().x;
    const float b = vertices.back().x;
    // The middle of the line goes to the top of the circle.
    const glm::vec3 start = TurnAboutZ(glm::vec3(0, 1, 0), GetAngleByLength(b - a) / 2.0f);
    for (glm::vec3& v : vertices) {
        const glm::vec3 p = TurnAboutZ(start, GetAngleByLength(a - v.x));
        v = p * (v.y + radius) - glm::vec3(0, radius, 0);
        v.z = 0;
    }
}
