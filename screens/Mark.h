// The base of the marks: a 3D arrow that hovers over a thing while it is on screen and waits at
// the screen's edge, pointing at it, while it is off screen (MarkController places it). The kinds
// decide what the thing is, when the mark joins and leaves the controller's list and where the
// arrow comes from; the arrow's two placements are shared:
//
//   off screen   at the edge point, facing world forward (0, 0, 1) to the right, back (0, 0, -1)
//                to the left
//   on screen    at the thing + offset + animateVector x (ping-pong(game time x animateSpeed,
//                1) - 0.5), facing -offset: by default 1 unit above it, pointing down at it,
//                bobbing +-0.5 with a 2 s period
//
// Arrows are lent: a mark gives its arrow back only while it holds one, and forgets it then, so
// no arrow is pushed into the pool twice.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "screens/MarkController.h"

class Mark : public AObject {
    SKY_COMPONENT(Mark, AObject)

public:
    engine::Ref<AObject> arrowPrefab;
    engine::Ref<MarkController> markController; // found before the first frame
    engine::Vec3 offset{0, 1, 0};
    engine::Vec3 animateVector{0, 1, 0};
    float animateSpeed = 1;
    engine::Ref<AObject> arrow; // the arrow in use, or none
    // An enemy's mark: of these, only the nearest few show an edge arrow (MarkController).
    bool enemy = false;

    // Slot order: UpdatePosition, SetVisibility, GetPosition.
    // Places the arrow for an off-screen thing.
    virtual void UpdatePosition(engine::Vec3 point, engine::Vec3 direction) {
        (void)point;
        (void)direction;
    }
    // True while the thing is off screen (the edge arrow is wanted); false while it is on screen
    // or the player has no plane.
    virtual void SetVisibility(bool visible) { (void)visible; }
    // The point the mark stands for: the object's position + offset / 2.
    virtual engine::Vec3 GetPosition() const;

    // Shows or hides the arrow's pictures without taking it from the mark.
    void ShowArrow(bool value);

protected:
    // The two placements, for the kinds.
    void PlaceAtEdge(engine::Vec3 point, engine::Vec3 direction);
    void RestOver(engine::Vec3 followed);
    // An arrow from the pool at the mark's pose, activated; none without a template.
    AObject* TakeArrow();
    // Back to the pool, if one is held; then none is held.
    void GiveArrowBack();
    // Joins the controller's list with a fresh arrow, or leaves it giving the arrow back; each
    // only when not already so, and only with a controller.
    void Join();
    void Leave();
    bool joined() const;
    // Finds the controller when no scene data gave one.
    void FindController();

    // The life in the list of the marks that join before their first frame and again at each
    // later enabling (a pooled unit or bonus coming back), for the kinds' callbacks. A mark whose
    // thing goes back to the pool without its leaving event (pooled, not destroyed) leaves the
    // list and gives its arrow back when disabled, so no arrow waits over an empty place.
    void JoinAtStart();
    void JoinOnEnable();
    void LeaveOnDisable();

private:
    bool arrowShown_ = true;
    bool started_ = false;
};
