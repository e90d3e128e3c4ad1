/*
 * Keeps each node's local pose as the source of truth and derives the world pose from it on
 * demand. Setters store local values and mark the subtree dirty; reads of cached world values go
 * through UpdateWorld, which pulls from the parent chain first. World-space setters convert their
 * argument into the parent's space and end in the local setters. A change of parent goes through
 * the owning GameObject, and the local pose is then either recomputed or kept.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

Transform* RefTraits<Transform>::From(Object* o) {
    return &static_cast<GameObject*>(o)->transform();
}
Object* RefTraits<Transform>::To(Transform* t) {
    return &t->gameObject();
}

// The early return relies on a clean node having no dirty ancestor. UpdateWorld keeps that true by
// refreshing the parent before it clears a node's own flag.
void Transform::MarkDirty() {
    if (dirty_) return; // children of a dirty node are dirty already
    dirty_ = true;
    for (Transform* c : children_)
        c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = math::Compose(parent_->rotation(), localRotation_);
        // A component-wise product, so under a rotated, unevenly scaled parent it only
        // approximates the scale; the matrix carries the full result, shear included.
        lossyScale_ = parent_->lossyScale() * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    dirty_ = false; // force the walk: children must be marked as well
    MarkDirty();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = math::Normalized(q);
    dirty_ = false;
    MarkDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

// Needs only the parent's matrix, so this node's own cache is neither read nor refreshed.
Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1.0f));
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    UpdateWorld();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    UpdateWorld();
    return lossyScale_;
}

const Mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

void Transform::setPosition(Vec3 p) {
    // With w = 1 the parent's translation counts: under an unrotated parent at x = 10 with scale
    // 2, world x = 14 becomes local x = 2.
    if (parent_) p = Vec3(glm::inverse(parent_->localToWorldMatrix()) * Vec4(p, 1.0f));
    setLocalPosition(p);
}

void Transform::setRotation(Quat q) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    if (parent_) q = glm::inverse(parent_->rotation()) * q;
    setLocalRotation(q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::setForward(Vec3 v) {
    if (glm::length(v) < 1e-5f) return;
    setRotation(math::Look(v, Vec3(0, 1, 0)));
}

void Transform::setUp(Vec3 v) {
    if (glm::length(v) < 1e-5f) return;
    setRotation(math::FromTo(Vec3(0, 1, 0), v));
}

void Transform::setRight(Vec3 v) {
    if (glm::length(v) < 1e-5f) return;
    setRotation(math::FromTo(Vec3(1, 0, 0), v));
}

void Transform::Rotate(Vec3 e, Space space) {
    Quat r = math::Euler(e);
    if (space == Space::Self) {
        // Compose takes the outer rotation first, as in UpdateWorld. With r second the turn is
        // about the node's own axes; the other branch puts r first to turn about the world's.
        setLocalRotation(math::Compose(localRotation_, r));
    } else {
        setRotation(math::Compose(r, rotation()));
    }
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
    Quat r = math::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        setLocalRotation(math::Compose(localRotation_, r));
    } else {
        setRotation(math::Compose(r, rotation()));
    }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat r = math::AngleAxis(degrees, axis); // identity for a zero axis
    Vec3 p = position();
    // Position and rotation both turn by the same r, so the node keeps the same side towards the
    // point. Half a turn about y around (1,0,0) takes (3,0,0) to (-1,0,0).
    setPosition(point + math::Rotate(r, p - point));
    setRotation(math::Compose(r, rotation()));
}

void Transform::LookAt(Vec3 point, Vec3 upHint) {
    Vec3 d = point - position();
    if (glm::length(d) < 1e-5f) return;
    setRotation(math::Look(d, upHint));
}

void Transform::Translate(Vec3 delta, Space space) {
    // Rotated but not scaled, so a step of length 1 is one world unit whatever the node's scale.
    if (space == Space::Self) delta = TransformDirection(delta);
    setPosition(position() + delta);
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    return Vec3(localToWorldMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::InverseTransformDirection(Vec3 d) const {
    return math::Rotate(glm::inverse(rotation()), d);
}

Vec3 Transform::TransformVector(Vec3 v) const {
    // With w = 0 the translation drops out but scale still applies, unlike in TransformDirection.
    return Vec3(localToWorldMatrix() * Vec4(v, 0.0f));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    // A root is in no parent's child list, so its GameObject supplies the index.
    if (!parent_) return gameObject_->rootIndex();
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* t = this;
    size_t start = 0;
    // Descends one name per pass: "a/b" looks for "a" among the children, then from start = 2 for
    // "b" below it. A name that isn't found makes t null and ends the loop, so the result is null.
    while (t && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        t = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(t);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    parent_ = nullptr;
}

void Transform::Attach(Transform* parent) {
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A node can't become its own descendant; refusing keeps the tree a tree.
    if (parent && parent->IsChildOf(this)) return;
    // Read before Reparent, since these values derive from the parent that is about to change.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    gameObject_->Reparent(parent);
    if (worldPositionStays) {
        Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        // A parent scale of nearly zero can't be divided out, so the world value is then used as
        // the local one. Otherwise world 6 under parent 2 gives local 3.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale_ = Vec3(safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z));
        localRotation_ = parent ? math::Normalized(glm::inverse(parent->rotation()) * wr) : wr;
        localPosition_ =
            parent ? Vec3(glm::inverse(parent->localToWorldMatrix()) * Vec4(wp, 1.0f)) : wp;
    }
    // The fields were written directly, so the flag is cleared here to make MarkDirty walk the
    // whole subtree, even if this node was already dirty.
    dirty_ = false;
    MarkDirty();
}

} // namespace engine
