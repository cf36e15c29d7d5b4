#pragma once
// Renderers: what cameras draw, as state.
//
// A renderer holds shared materials; `material()` gives its own copy (made on
// first use, named "<original>(Clone)") and from then on draws with it.
// Draw order: sorting layer (by its place in the SortingLayers table), then
// sorting order; renderers under an enabled SortingGroup sort as one unit with
// the group's layer and order, keeping their own order inside it (nearest
// group counts). The visible flag is kept by the headless back end and set by
// tests; a change calls onBecameVisible on the object.
// The headless painter gives each renderer a colour: the material's "_Color"
// (white without one) times the renderer's own colour (sprite colour, line
// start colour), overridden by a property block's "_Color".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class Sprite;

// The sorting layer table; "Default" (id 0) always exists.
namespace SortingLayers {
// Appends a layer (drawn after the existing ones); its id, or the existing id.
int add(const std::string& name);
// -1 when unknown.
int idOf(const std::string& name);
std::string nameOf(int id);
// Place in draw order (0 for unknown ids, as Default).
int valueOf(int id);
std::vector<std::string> names();
void reset();
}  // namespace SortingLayers

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& o);

    // The first shared material.
    std::shared_ptr<Material> sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }
    void setSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    // The renderer's own copy of the first material (made on first call).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }
    // Own copies of every material (made on first call; slots sharing one
    // material share its copy).
    std::vector<std::shared_ptr<Material>> materials();

    void getPropertyBlock(PropertyBlock& out) const { out = block_; }
    void setPropertyBlock(const PropertyBlock& b) { block_ = b; }
    bool hasPropertyBlock() const { return !block_.isEmpty(); }

    std::string sortingLayerName() const;
    void setSortingLayerName(const std::string& name);
    int sortingLayerID() const { return layerId_; }
    void setSortingLayerID(int id) { layerId_ = id; }
    int sortingOrder = 0;

    bool receiveShadows = true;
    int shadowCastingMode = 1;  // 0 off, 1 on, 2 two-sided, 3 shadows only
    int lightProbeUsage = 1;
    int reflectionProbeUsage = 1;

    // World bounds; renderers that know their shape compute them.
    virtual Bounds bounds() const;
    void setBounds(Bounds b) { bounds_ = b; hasBounds_ = true; }
    // The colour the headless painter uses.
    virtual Color paintColor() const;

    bool isVisible() const { return visible_; }
    // Headless: tests (or the painter) decide; a change fires onBecameVisible.
    void setVisible(bool v);

    // Enabled renderers on active objects, in draw order.
    static std::vector<Renderer*> allInDrawOrder();
    // Layer value, order, and group position used for sorting.
    struct SortKey {
        int layerValue = 0;
        int order = 0;
        int64_t groupId = 0;  // 0 = no group
        int innerLayerValue = 0;
        int innerOrder = 0;
        bool operator<(const SortKey& o) const;
    };
    SortKey sortKey() const;

    void onEnable() override;
    void onDisable() override;
    ~Renderer() override;

protected:
    std::vector<std::shared_ptr<Material>> shared_;
    bool ownCopy_ = false;
    bool allOwn_ = false;
    PropertyBlock block_;
    int layerId_ = 0;
    Bounds bounds_;
    bool hasBounds_ = false;
    bool visible_ = false;
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    // The filter's own copy (made on first call).
    std::shared_ptr<Mesh> mesh();

private:
    bool own_ = false;
};

class MeshRenderer : public Renderer {
public:
    // The mesh's bounds moved by the object (no rotation or scale): state only.
    Bounds bounds() const override;
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool updateWhenOffscreen = false;
};

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Sprite size in world units, centred by its pivot, scaled by the object.
    Bounds bounds() const override;
    Color paintColor() const override;
};

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int n);
    // Out-of-range indices are refused (logged) / give zero.
    void setPosition(int i, Vector3 p);
    Vector3 getPosition(int i) const;
    void setPositions(const std::vector<Vector3>& ps) { positions_ = ps; }
    const std::vector<Vector3>& positions() const { return positions_; }
    float startWidth = 1, endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;
    Bounds bounds() const override;
    Color paintColor() const override;

private:
    std::vector<Vector3> positions_;
};

// Keeps the object's recent world positions for `time` seconds (game time).
class TrailRenderer : public Renderer {
public:
    float time = 5;
    float startWidth = 1, endWidth = 0;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;
    Color startColor = Color::white(), endColor{1, 1, 1, 0};
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 getPosition(int i) const;
    void clear() { points_.clear(); }
    void onLateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float time;
    };
    std::vector<Point> points_;
};

// Its renderers sort together, with the group's layer and order.
class SortingGroup : public Component {
public:
    std::string sortingLayerName() const;
    void setSortingLayerName(const std::string& name);
    int sortingLayerID() const { return layerId_; }
    int sortingOrder = 0;

private:
    int layerId_ = 0;
};

}  // namespace engine
