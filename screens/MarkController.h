// Owns the marks of a mission and places them once a frame, after every update: a mark whose
// point lies horizontally inside the main camera's view rests over its thing; one beyond the left
// or right edge gets an edge arrow on the line `offset` world units inside that edge, at the
// height where the line from the player's plane to the thing crosses it, pointing outwards.
// Only the horizontal coordinate decides (a thing far above the view counts as on screen), and
// a point exactly on an edge is off screen.
//
// Of the enemies off screen only the `enemyArrows` nearest the player's plane show their edge
// arrow, so a crowded edge stays readable.
//
// A player listener: the player tells it each new plane (it is a child of the player's object).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "flight/PlayerListener.h"

#include <vector>

class Mark;

class MarkController : public PlayerListener {
    SKY_COMPONENT(MarkController, PlayerListener)

public:
    static constexpr const char* TAG = "MarkController";

    float offset = 10; // world units inside the screen's left and right edges
    // Off-screen enemies that show an edge arrow, nearest first; a negative value: all.
    int enemyArrows = 3;
    engine::Ref<AObject> playerPlane;
    engine::Ref<engine::Transform> cameraLocation;
    engine::Vec2 cameraScreenSize{0, 0}; // half the view's width and height, world units
    std::vector<engine::Ref<Mark>> marks;

    static MarkController* Find();

    float leftBorder() const;
    float rightBorder() const;

    void AddMark(Mark* mark);
    void RemoveMark(Mark* mark);
    bool Contains(const Mark* mark) const;

    void OnUnitSet(AObject* plane) override { playerPlane = plane; }

    // Where the edge arrow of a thing at `point` stands, seen from `origin`, and the direction
    // it points along; false when the thing is on screen.
    bool EdgePoint(engine::Vec3 origin, engine::Vec3 point, engine::Vec3& crossing,
                   engine::Vec3& direction) const;
    // Places every mark (the after-frame pass).
    void PlaceMarks();

    void Start() override;
    void LateUpdate() override { PlaceMarks(); }

private:
    // An enemy's mark on the edge, by its distance; `order` keeps equal distances in list order.
    struct Edge {
        Mark* mark;
        float distance;
        size_t order;
    };
    // Scratch of the pass, kept so that a frame allocates nothing once they have grown.
    std::vector<engine::Ref<Mark>> placed_;
    std::vector<Edge> edges_;
};
