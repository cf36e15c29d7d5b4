/*
 * Keeps each node's local position, rotation and scale, and works out world values by walking the
 * parent chain, with no cache to invalidate. World setters convert their input into the parent's
 * space and store the local result. The setters finish in markChanged(), which raises the flag,
 * moves the stamps up to the root and calls the placement hook. Reparenting goes through
 * Lifecycle, which also activates or deactivates the object when the move changes its effective
 * state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

using detail::Lifecycle;
using detail::World;

namespace {
Quaternion normalizedOrIdentity(Quaternion q) {
    float n = Quaternion::dot(q, q);
    // The negated test catches NaN as well as a zero length, neither of which can be normalized.
    if (!(n > 0.0f)) return Quaternion::identity();
    return q.normalized();
}
}  // namespace

// A plain field copy: it sets no flag, moves no stamp and calls no hook.
void Transform::copyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

// The flag and stamps are updated before the hook, so an override already sees them. The hook runs
// on this transform only, not on its ancestors or descendants.
void Transform::markChanged() {
    hasChanged = true;
    stampTree();
    onPlacementChanged();
}

// ---- hierarchy ----

void Transform::setParent(Transform* p, bool keepWorld) {
    if (p && !p->alive()) p = nullptr;
    if (p == parent_) return;
    // A cycle would make every upward walk over parent_, such as root() or lossyScale(), run
    // forever.
    if (p && (p == this || p->isChildOf(this))) {
        ENGINE_LOG_ERROR("setParent: '{}' cannot become a child of itself or of its own descendant", name());
        return;
    }
    SceneObject* obj = sceneObject();
    // World values and the active state depend on the old parent chain, so they must be read
    // before the detach.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = obj->activeInHierarchy();
    Lifecycle::detach(obj);
    Lifecycle::attach(obj, p);
    if (keepWorld) {
        setPositionAndRotation(worldPos, worldRot);
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // Divides per axis: a world scale of 6 under a parent of scale 2 becomes a local 3. On an
        // axis where the parent's scale is 0 no local value can restore the world scale, so the
        // world value itself is stored.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    }
    // Needed even after setPositionAndRotation(): localScale_ was written directly since then, and
    // without keepWorld nothing has been marked yet.
    markChanged();
    // Taken from the object's own flag and the new parent's state, before parentChanged() runs.
    bool nowActive = obj->activeSelf() && (!p || p->sceneObject()->activeInHierarchy());
    Lifecycle::parentChanged(obj);
    if (wasActive && !nowActive) Lifecycle::deactivate(obj);
    if (!wasActive && nowActive) Lifecycle::activate(obj);
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Tests each child's own flag, so children that are switched on are listed even under an inactive
// ancestor.
std::vector<Transform*> Transform::activeChildren() const {
    std::vector<Transform*> out;
    for (Transform* c : children_)
        if (c->sceneObject()->activeSelf()) out.push_back(c);
    return out;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t cut = path.find('/');
        std::string_view head = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        // Empty segments are skipped, so "/a//b" finds the same child as "a/b".
        if (head.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->name() == head) {
                // The first child with the name wins and there is no backtracking: if it lacks the
                // next segment, a later sibling of the same name is not tried.
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as a child of itself; setParent() refuses
// self-parenting separately for clarity only.
bool Transform::isChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    auto& roots = World::get().roots;
    auto it = std::find(roots.begin(), roots.end(), sceneObject());
    // An object that is not in the root list reports 0.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

namespace {
template <class T>
void moveTo(std::vector<T>& v, T item, int index) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    v.erase(it);
    int n = static_cast<int>(v.size());
    // The index applies to the list without the item: moving A to 2 in [A, B, C] leaves [B, C],
    // then inserts at the end, giving [B, C, A].
    index = std::clamp(index, 0, n);
    v.insert(v.begin() + index, item);
}
}  // namespace

void Transform::setSiblingIndex(int index) {
    if (parent_)
        moveTo(parent_->children_, this, index);
    else
        moveTo(World::get().roots, sceneObject(), index);
    markChanged();
}

// Relies on moveTo() clamping the oversized index to the end of the list.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

void Transform::detachChildren() {
    while (!children_.empty()) children_.back()->setParent(nullptr, true);
}

// ---- placement ----

void Transform::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    markChanged();
}

void Transform::setLocalRotation(Quaternion q) {
    localRotation_ = normalizedOrIdentity(q);
    markChanged();
}

void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    markChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    // The parent's matrix goes on the left, so a point passes through the local placement first
    // and then up to the root.
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().multiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().multiplyPoint3x4(p) : p;
    markChanged();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion q) {
    q = normalizedOrIdentity(q);
    // World rotation is parent * local, so local is inverse(parent) * world. The product is
    // normalized again to keep rounding errors from building up.
    localRotation_ = parent_ ? normalizedOrIdentity(Quaternion::inverse(parent_->rotation()) * q) : q;
    markChanged();
}

void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
}

// A per-axis product that ignores rotation: scales of 2, 3 and 0.5 along the chain give 3. Under a
// rotated parent with uneven scale it is only an approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::scale(s, t->localScale_);
    return s;
}

// In Self space the delta is turned by the rotation but not scaled, so one unit moves one world
// unit whatever the scale.
void Transform::translate(Vector3 delta, Space space) {
    if (space == Space::World)
        setPosition(position() + delta);
    else
        setPosition(position() + transformDirection(delta));
}

void Transform::translate(Vector3 delta, const Transform& relativeTo) {
    setPosition(position() + relativeTo.transformDirection(delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world axes.
void Transform::rotate(Vector3 eulerDeg, Space space) {
    Quaternion e = Quaternion::euler(eulerDeg);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * e);
    else
        setRotation(e * rotation());
}

void Transform::rotate(Vector3 axis, float deg, Space space) {
    if (space == Space::Self)
        setLocalRotation(localRotation_ * Quaternion::angleAxis(deg, axis));
    else
        setRotation(Quaternion::angleAxis(deg, axis) * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float deg) {
    Quaternion q = Quaternion::angleAxis(deg, axis);
    Vector3 p = position();
    // Rotates the offset from the pivot: 180 degrees about y around (1, 0, 0) takes (3, 0, 0) to
    // (-1, 0, 0).
    setPosition(point + q * (p - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 dir = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(dir, worldUp));
}

Vector3 Transform::transformPoint(Vector3 p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
Vector3 Transform::transformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::transformVector(Vector3 v) const { return localToWorldMatrix().multiplyVector(v); }
Vector3 Transform::inverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
Vector3 Transform::inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }
Vector3 Transform::inverseTransformVector(Vector3 v) const { return worldToLocalMatrix().multiplyVector(v); }

}  // namespace engine
