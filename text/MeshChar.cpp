#include "text/MeshChar.h"

MeshChar::MeshChar(float size, float kerning, float x, float y, float w, float h)
    : width(size * kerning), height(size) {
    const float a = size * kerning / 2.0f;
    const float b = size / 2.0f;
    vertices = {glm::vec3(-a, -b, 0), glm::vec3(-a, b, 0), glm::vec3(a, b, 0), glm::vec3(a, -b, 0)};
    const float left = x + (w - w * kerning) / 2.0f;
    const float right = left + w * kerning;
    uv = {glm::vec2(left, y - h), glm::vec2(left, y), glm::vec2(right, y), glm::vec2(right, y - h)};
}

void MeshChar::offset(const glm::vec3& by) {
    for (glm::vec3& v : vertices)
        v += by;
}
