#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation and scale in a parent chain. Rotation is held as Euler angles in degrees,
// applied about z, then x, then y; a 2D view drops the depth, so a turn about the vertical axis
// narrows (and past 90 degrees mirrors) what it holds.
class Transform : public Component {
public:
    Transform* Parent() const { return _parent; }
    // Appends to the new parent's children. worldPositionStays keeps the world position.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p) { _localPosition = p; }
    const Vector3& LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(const Vector3& e) { _localEuler = e; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) { _localScale = s; }

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& world);
    Vector3 LossyScale() const;

    // A vector turned by Euler angles in degrees (z, then x, then y), and back.
    static Vector3 Rotate(const Vector3& v, const Vector3& euler);
    static Vector3 InverseRotate(const Vector3& v, const Vector3& euler);

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    void Reflect(Visitor& visitor) override;

protected:
    // Hierarchy changes that UI layout needs to hear about.
    virtual void OnHierarchyChanged() {}

private:
    friend class GameObject;
    friend class Runtime;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Vector3 _localEuler;
    Vector3 _localScale = Vector3::One();
};

MENAGERIE_TYPE(Transform, "engine::Transform", Component)

} // namespace engine
