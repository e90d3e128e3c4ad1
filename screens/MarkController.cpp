/*
 * Sorts the listed marks each frame into on screen and off screen, using the camera's horizontal
 * borders and the player's plane. Off-screen marks get an edge point and a direction from
 * EdgePoint; the rest are told to stand over their things. Enemy marks off screen are collected
 * first and shown or hidden only after the pass, once all their distances can be compared. Start
 * must have measured the camera for the borders to mean anything.
 */
#include "screens/MarkController.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "screens/Mark.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

SKY_REFLECT(MarkController) {
    SKY_FIELD(offset);
    SKY_FIELD(enemyArrows);
}

MarkController* MarkController::Find() {
    return engine::FindObjectOfType<MarkController>();
}

void MarkController::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    cameraLocation = &camera->transform();
    const float height = 2 * camera->orthographicSize;
    // The height is kept at 1 or more to avoid dividing by zero. A 2000 x 1000 screen with
    // orthographic size 50 gives a view 200 by 100, stored as halves (100, 50).
    const float width = static_cast<float>(engine::Screen::width()) /
                        static_cast<float>(std::max(1, engine::Screen::height())) * height;
    cameraScreenSize = engine::Vec2(width / 2, height / 2);
}

float MarkController::leftBorder() const {
    const engine::Transform* c = cameraLocation.get();
    return (c ? c->position().z : 0) - cameraScreenSize.x;
}

float MarkController::rightBorder() const {
    const engine::Transform* c = cameraLocation.get();
    return (c ? c->position().z : 0) + cameraScreenSize.x;
}

void MarkController::AddMark(Mark* mark) {
    // No duplicate check here: Mark::Join asks Contains first. RemoveMark erases a single entry,
    // so a mark listed twice would stay behind once.
    if (mark) marks.emplace_back(mark);
}

void MarkController::RemoveMark(Mark* mark) {
    auto it = std::find_if(marks.begin(), marks.end(),
                           [mark](const engine::Ref<Mark>& m) { return m.get() == mark; });
    if (it != marks.end()) marks.erase(it);
}

bool MarkController::Contains(const Mark* mark) const {
    return std::any_of(marks.begin(), marks.end(),
                       [mark](const engine::Ref<Mark>& m) { return m.get() == mark; });
}

bool MarkController::EdgePoint(engine::Vec3 origin, engine::Vec3 point, engine::Vec3& crossing,
                               engine::Vec3& direction) const {
    const float left = leftBorder(), right = rightBorder();
    if (point.z > left && point.z < right) return false;
    direction = engine::math::Normalize(point - origin);
    // Straight above or below the plane: no edge to cross (only when the plane itself has left
    // the view); the arrow keeps its place.
    if (direction.z == 0) return false;
    const float a = direction.z > 0 ? right - offset : left + offset;
    // Similar triangles; the length of direction cancels out in the ratio. With borders -100 and
    // 100, offset 10, origin (0, 50, 0) and point (0, 80, 150), a is 90 and y is 50 + 90 x 30 /
    // 150 = 68. The zero test above keeps the division valid.
    crossing = engine::Vec3(0, origin.y + (a - origin.z) * direction.y / direction.z, a);
    return true;
}

void MarkController::PlaceMarks() {
    // A copy: a mark may leave the list while it is placed (its arrow's lifecycle).
    placed_.assign(marks.begin(), marks.end());
    const AObject* plane = playerPlane.get();
    std::vector<Edge>& enemies = edges_;
    enemies.clear();
    for (const auto& ref : placed_) {
        Mark* mark = ref.get();
        if (!mark) continue;
        const engine::Vec3 p = mark->GetPosition();
        engine::Vec3 crossing, direction;
        if (!plane || !EdgePoint(plane->position(), p, crossing, direction)) {
            mark->SetVisibility(false);
            // Undoes the hiding an enemy's arrow may have had from the edge limit in an earlier
            // frame.
            mark->ShowArrow(true);
            continue;
        }
        mark->SetVisibility(true);
        mark->UpdatePosition(crossing, direction);
        // An enemy's arrow is neither shown nor hidden yet, since its rank depends on marks still
        // to come.
        if (mark->enemy) {
            const float d = glm::length(p - plane->position());
            // A distance that is not a number would break the sort's order: it goes last.
            enemies.push_back(
                {mark, std::isnan(d) ? std::numeric_limits<float>::infinity() : d, enemies.size()});
        } else
            mark->ShowArrow(true);
    }
    // Stable by the list order, without the buffer a stable sort takes.
    std::sort(enemies.begin(), enemies.end(), [](const Edge& a, const Edge& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    // With a limit of 3 and five enemies, indices 0 to 2 are shown and 3 and 4 hidden. A limit of
    // 0 hides them all.
    for (size_t i = 0; i < enemies.size(); ++i)
        enemies[i].mark->ShowArrow(enemyArrows < 0 || static_cast<int>(i) < enemyArrows);
}
