// Engine core: the node of a scene object. Local pose relative to the parent, world pose derived
// and cached; ordered children. Conventions: left-handed, +x right, +y up, +z forward; Euler
// angles in degrees applied roll, pitch, yaw about world axes.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    // --- local pose
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return math::ToEuler(localRotation_); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(math::Euler(e)); }

    // --- world pose
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return math::ToEuler(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 e) { setRotation(math::Euler(e)); }
    void SetPositionAndRotation(Vec3 p, Quat q);

    // Unit direction vectors of the world rotation; scale is ignored.
    Vec3 forward() const { return math::Forward(rotation()); }
    Vec3 up() const { return math::Up(rotation()); }
    Vec3 right() const { return math::Right(rotation()); }
    // Writing a direction shorter than 1e-5 changes nothing. Writing up discards any yaw.
    void setForward(Vec3 v);
    void setUp(Vec3 v);
    void setRight(Vec3 v);

    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 upHint = Vec3(0, 1, 0));
    void Translate(Vec3 delta, Space space = Space::Self);

    // --- matrices and point transforms
    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const { return math::Rotate(rotation(), d); }
    Vec3 InverseTransformDirection(Vec3 d) const;
    Vec3 TransformVector(Vec3 v) const;

    // --- hierarchy
    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world pose (and the world scale as far as possible) unless keepLocal is set.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Room for n more children, so attaching them later allocates nothing.
    void ReserveChildren(size_t n) { children_.reserve(children_.size() + n); }
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* ancestor) const; // true for itself too
    // First direct child with this name, or a "/"-separated path of names.
    Transform* Find(const std::string& path) const;

private:
    friend class GameObject;
    friend class Runtime;
    void MarkDirty();
    void UpdateWorld() const;
    void Attach(Transform* parent);
    void Detach();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = math::Identity();
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable Mat4 world_{1};
    mutable Quat worldRotation_ = math::Identity();
    mutable Vec3 lossyScale_{1, 1, 1};
};

} // namespace engine
