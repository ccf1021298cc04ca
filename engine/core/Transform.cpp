/*
 * Places objects in a tree: a transform stores position, angles and scale relative to its parent,
 * and world values are computed on demand by walking up the parent chain. World setters convert
 * through the parent and store the local result. Parent changes go through the Runtime, while
 * sibling order is edited in the parent's child list and then announced to both Runtime and
 * parent.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

Vector3 RotateZ(const Vector3& v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 RotateX(const Vector3& v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

Vector3 RotateY(const Vector3& v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

} // namespace

Vector3 Transform::Rotate(const Vector3& v, const Vector3& euler) {
    Vector3 p = euler.z != 0 ? RotateZ(v, euler.z) : v;
    if (euler.x != 0) {
        p = RotateX(p, euler.x);
    }
    return euler.y != 0 ? RotateY(p, euler.y) : p;
}

// Undoes Rotate with negated angles in the opposite order; keeping the order z, x, y would not
// restore v in general.
Vector3 Transform::InverseRotate(const Vector3& v, const Vector3& euler) {
    Vector3 p = euler.y != 0 ? RotateY(v, -euler.y) : v;
    if (euler.x != 0) {
        p = RotateX(p, -euler.x);
    }
    return euler.z != 0 ? RotateZ(p, -euler.z) : p;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Read before Reparent, since afterwards these would be computed through the new parent.
    Vector3 world = Position();
    Vector3 worldEuler = EulerAngles();
    Vector3 worldScale = LossyScale();
    Runtime::Get().Reparent(this, parent);
    // Restores the world values only if the requested parent was really taken.
    if (worldPositionStays && _parent == parent) {
        SetPosition(world);
        SetEulerAngles(worldEuler);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        // World scale 2 under a parent of scale 4 becomes 0.5; where the parent's scale is 0 the
        // world value is stored undivided.
        _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? _children[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (_parent) {
        list = &_parent->_children;
    } else {
        for (GameObject* o : Runtime::Get().Roots()) {
            roots.push_back(o->GetTransform());
        }
        list = &roots;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i] == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        return; // root order is creation order
    }
    auto& list = _parent->_children;
    // Erasing first makes index the final position: moving A to 2 in [A, B, C] leaves [B, C] and
    // inserts at the end. SetAsLastSibling passes 3 here, which is clamped to 2.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    Runtime::Get().HierarchyChanged();
    _parent->OnHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (_parent) {
        SetSiblingIndex(static_cast<int>(_parent->_children.size()));
    }
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) {
        t = t->_parent;
    }
    return t;
}

// A transform counts as its own child here; a null ancestor gives false, as the loop ends before
// comparing it.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // The first match is final: with two children named a, the path a/b searches only the
        // first. An empty part, as after a trailing slash, needs a child with an empty name.
        for (Transform* c : current->_children) {
            if (c->GetGameObject()->Name() == part) {
                next = c;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

// Scale, then rotation, then translation: (1, 0, 0) with scale 2, a z angle of 90 and position (5,
// 0, 0) goes to (2, 0, 0), (0, 2, 0) and (5, 2, 0) before the parent applies its own.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = Rotate(Vector3::Scale(local, _localScale), _localEuler) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

// Undoes the outermost parent first, then each level in reverse step order. An axis scaled by 0
// cannot be inverted and yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    p = InverseRotate(p - _localPosition, _localEuler);
    return {_localScale.x != 0 ? p.x / _localScale.x : 0, _localScale.y != 0 ? p.y / _localScale.y : 0,
            _localScale.z != 0 ? p.z / _localScale.z : 0};
}

Vector3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

// Sums the angles per axis without wrapping, so 300 under a parent at 90 reads 390; SetEulerAngles
// subtracts the same parent sum.
Vector3 Transform::EulerAngles() const {
    Vector3 e = _localEuler;
    for (Transform* p = _parent; p; p = p->_parent) {
        e = e + p->_localEuler;
    }
    return e;
}

void Transform::SetEulerAngles(const Vector3& world) {
    Vector3 parentEuler = _parent ? _parent->EulerAngles() : Vector3::Zero();
    _localEuler = world - parentEuler;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    for (Transform* p = _parent; p; p = p->_parent) {
        s = Vector3::Scale(s, p->_localScale);
    }
    return s;
}

void Transform::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("localPosition", _localPosition);
    visitor.Field("localEulerAngles", _localEuler);
    visitor.Field("localScale", _localScale);
}

} // namespace engine
