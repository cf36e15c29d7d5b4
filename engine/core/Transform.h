#pragma once
// Transform: placement and hierarchy of a SceneObject. Rotations written to it
// are normalized (a zero quaternion becomes identity). World values are
// computed from the parent chain on demand.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    // Copies placement only (instantiate); the copy starts without parent or children.
    Transform(const Transform& o)
        : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // keepWorld: the world placement stays, local values change. Refused (logged)
    // when `p` is this transform or one of its descendants.
    void setParent(Transform* p, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* getChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    std::vector<Transform*> activeChildren() const;
    // Path of child names, "a/b/c"; "" is this transform. Null when missing.
    Transform* find(std::string_view path) const;
    Transform* root() const;
    bool isChildOf(const Transform* p) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    void detachChildren();

    // ---- local placement ----
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 deg) { setLocalRotation(Quaternion::euler(deg)); }
    // Negative values allowed.
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s);

    // ---- world placement ----
    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 deg) { setRotation(Quaternion::euler(deg)); }
    Vector3 lossyScale() const;
    void setPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void setRight(Vector3 v) { setRotation(Quaternion::fromToRotation(Vector3::right(), v)); }
    void setUp(Vector3 v) { setRotation(Quaternion::fromToRotation(Vector3::up(), v)); }
    void setForward(Vector3 v) { setRotation(Quaternion::lookRotation(v, Vector3::up())); }

    void translate(Vector3 delta, Space space = Space::Self);
    void translate(Vector3 delta, const Transform& relativeTo);
    void rotate(Vector3 eulerDeg, Space space = Space::Self);
    void rotate(Vector3 axis, float deg, Space space = Space::Self);
    void rotateAround(Vector3 point, Vector3 axis, float deg);
    void lookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }

    Vector3 transformPoint(Vector3 p) const;
    Vector3 transformDirection(Vector3 d) const;
    Vector3 transformVector(Vector3 v) const;
    Vector3 inverseTransformPoint(Vector3 p) const;
    Vector3 inverseTransformDirection(Vector3 d) const;
    Vector3 inverseTransformVector(Vector3 v) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Set on any change of placement or parent; cleared by whoever watches it.
    bool hasChanged = false;

private:
    uint32_t treeStamp_ = 0;  // in the flag's padding: the transform grows by nothing

public:
    // Moves on whenever the local position, rotation or scale, the parent or
    // the children of this transform or of any transform below it are written
    // (a destroyed or re-parented descendant included). While one live
    // transform's stamp stays the same, every world matrix in its subtree is
    // what it was. Stamps of different transforms are not comparable.
    uint32_t treeStamp() const { return treeStamp_; }

protected:
    // Called after local values changed (RectTransform keeps its rect in step).
    virtual void onPlacementChanged() {}
    // Copies placement values from the Transform it replaces (add<RectTransform>()).
    virtual void copyPlacementFrom(const Transform& other);

private:
    friend class SceneObject;
    friend struct detail::World;
    friend struct detail::Lifecycle;
    void markChanged();
    // Moves the stamp of this transform and of each of its ancestors on.
    void stampTree() {
        for (Transform* t = this; t; t = t->parent_) ++t->treeStamp_;
    }

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
