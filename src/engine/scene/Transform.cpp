/*
 * Keeps a tree of transforms whose local position, rotation and scale are the stored truth, while
 * the world matrix is a cache rebuilt on demand. Setters write local values and mark the whole
 * subtree dirty; the next world read climbs through dirty parents and multiplies back down. World
 * setters convert into the parent's space first, then go through the local setters, so
 * invalidation happens in one place.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

glm::quat EulerDegrees(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Extracts in the same Y, X, Z order that EulerDegrees composes, so feeding the result back gives
// the same rotation, though perhaps with different angles. Negative angles are wrapped, so -90
// comes back as 270.
glm::vec3 ToEulerDegrees(const glm::quat& q) {
    glm::mat4 m = glm::mat4_cast(q);
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return;
    for (Transform* p = parent; p; p = p->_parent)
        if (p == this) return;  // never a parent of itself
    // World values must be read before the parent changes, since both are derived through it.
    // Scale is not compensated, so the world scale may change even with keepWorld.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    Detach();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    MarkDirty();
    _owner->OnParentChanged();
}

// Leaves the cached world matrix untouched, so the caller has to mark the transform dirty
// afterwards.
void Transform::Detach() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts among the other siblings: with three
    // children, index 5 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    _position = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    _rotation = glm::normalize(r);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    _scale = s;
    MarkDirty();
}
glm::vec3 Transform::LocalEulerAngles() const { return ToEulerDegrees(_rotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }

// Recurses even into children already dirty, because their versions must advance too.
void Transform::MarkDirty() {
    ++_version;
    _dirty = true;
    for (Transform* child : _children) child->MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
    // A clean transform can skip checking its parents, because a change above would have marked it
    // dirty.
    if (_dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), _position) * glm::mat4_cast(_rotation) *
                          glm::scale(glm::mat4(1), _scale);
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _world;
}

// Needs a nonzero scale on every axis here and in all parents, or there is no inverse.
glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

// Composed from quaternions rather than read from the matrix, which also contains scale.
glm::quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _scale : _scale; }

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(_parent ? glm::vec3(_parent->WorldToLocal() * glm::vec4(world, 1)) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const { return ToEulerDegrees(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerDegrees(degrees)); }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target at the own position gives no direction, and normalizing it would divide by zero;
    // the rotation stays as it was.
    if (glm::length(dir) < 1e-6f) return;
    // Left-handed: forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
}

}  // namespace engine
