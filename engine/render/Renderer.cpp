/*
 * Holds the state of renderers and works out their draw order, bounds and paint colour. Enabling a
 * renderer puts it in a process-wide list of raw pointers, and disabling or destroying it takes it
 * out; allInDrawOrder() filters and sorts that list by keys built from the sorting layer table and
 * an enclosing sorting group. Materials and meshes are shared until a caller asks for its own
 * copy, which then takes the shared one's place. The bounds() overrides let a box given through
 * setBounds() win over the computed one.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// A layer's index is both its id and its place in draw order, so entries are appended and not
// reordered.
std::vector<std::string>& layerTable() {
    static std::vector<std::string> t{"Default"};
    return t;
}

// The pointers are not owned. Their order is that of enabling, which decides ties in
// allInDrawOrder().
std::vector<Renderer*>& liveRenderers() {
    static std::vector<Renderer*> v;
    return v;
}

}  // namespace

int SortingLayers::add(const std::string& name) {
    // Names stay unique: adding a known one returns its old id. On a fresh table the first new
    // name gets id 1, after Default.
    int id = idOf(name);
    if (id >= 0) return id;
    layerTable().push_back(name);
    return static_cast<int>(layerTable().size()) - 1;
}

int SortingLayers::idOf(const std::string& name) {
    auto& t = layerTable();
    auto it = std::find(t.begin(), t.end(), name);
    return it == t.end() ? -1 : static_cast<int>(it - t.begin());
}

std::string SortingLayers::nameOf(int id) {
    auto& t = layerTable();
    return id >= 0 && id < static_cast<int>(t.size()) ? t[static_cast<size_t>(id)] : std::string();
}

// Ids are positions in the table, so the value is the id itself.
int SortingLayers::valueOf(int id) { return id >= 0 && id < static_cast<int>(layerTable().size()) ? id : 0; }

std::vector<std::string> SortingLayers::names() { return layerTable(); }

// Renderers and groups keep the ids they stored. Ids past the end of the new table then sort as
// Default through valueOf().
void SortingLayers::reset() { layerTable() = {"Default"}; }

// ---- Renderer ----

Renderer::Renderer(const Renderer& o)
    : Component(o), sortingOrder(o.sortingOrder), receiveShadows(o.receiveShadows),
      shadowCastingMode(o.shadowCastingMode), lightProbeUsage(o.lightProbeUsage),
      reflectionProbeUsage(o.reflectionProbeUsage), shared_(o.shared_), ownCopy_(false), block_(o.block_),
      layerId_(o.layerId_), bounds_(o.bounds_), hasBounds_(o.hasBounds_) {}

// Covers a renderer destroyed while still listed, which would leave a dangling pointer in the
// list.
Renderer::~Renderer() { std::erase(liveRenderers(), this); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (shared_.empty())
        shared_.push_back(std::move(m));
    else
        shared_[0] = std::move(m);
    // The new material is shared again, so the next material() or materials() call must copy it
    // before handing it out for changes.
    ownCopy_ = allOwn_ = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    shared_ = std::move(ms);
    ownCopy_ = allOwn_ = false;
}

// The copy replaces slot 0, so drawing uses it and later calls return the same one. Gives null,
// and copies nothing, when there is no first material.
std::shared_ptr<Material> Renderer::material() {
    if (shared_.empty() || !shared_[0]) return nullptr;
    if (!ownCopy_) {
        shared_[0] = shared_[0]->instance();
        ownCopy_ = true;
    }
    return shared_[0];
}

// Turns the slots into own copies once: [A, A, B] becomes [A', A', B'], with both A slots pointing
// to one copy. Later calls return the same copies until new shared materials are set.
std::vector<std::shared_ptr<Material>> Renderer::materials() {
    if (!allOwn_) {
        // Slots that share one material share its copy.
        std::vector<std::pair<Material*, std::shared_ptr<Material>>> made;
        for (size_t i = 0; i < shared_.size(); ++i) {
            // Null slots stay null, and a first slot already copied by material() is kept, so
            // pointers handed out earlier still affect drawing.
            if (!shared_[i] || (i == 0 && ownCopy_)) continue;
            auto it = std::find_if(made.begin(), made.end(), [&](const auto& m) { return m.first == shared_[i].get(); });
            if (it != made.end()) {
                shared_[i] = it->second;
                continue;
            }
            auto copy = shared_[i]->instance();
            // The original's address must be noted before the slot is overwritten on the next
            // line, as it is the key that later slots are matched by.
            made.emplace_back(shared_[i].get(), copy);
            shared_[i] = std::move(copy);
        }
        ownCopy_ = allOwn_ = true;
    }
    return shared_;
}

std::string Renderer::sortingLayerName() const { return SortingLayers::nameOf(layerId_); }

void Renderer::setSortingLayerName(const std::string& name) {
    int id = SortingLayers::idOf(name);
    if (id < 0) {
        ENGINE_LOG_WARN("renderer '{}': unknown sorting layer '{}', Default used", this->name(), name);
        // The previous layer is not kept on an unknown name: the renderer moves to id 0.
        id = 0;
    }
    layerId_ = id;
}

Bounds Renderer::bounds() const {
    if (hasBounds_) return bounds_;
    // Without a known shape the box is a point of zero size at the object's position, or at the
    // origin without a transform.
    return Bounds(transform() ? transform()->position() : Vector3(), Vector3());
}

// A block colour replaces the material's instead of multiplying it. Sprite and line renderers
// multiply this result by their own colour, so their tint applies to a block colour too.
Color Renderer::paintColor() const {
    Color c = Color::white();
    int32_t id = propertyId("_Color");
    if (auto m = sharedMaterial(); m && m->hasProperty(id)) c = m->getColor(id);
    if (auto it = block_.colors.find(id); it != block_.colors.end()) c = it->second;
    return c;
}

void Renderer::setVisible(bool v) {
    if (visible_ == v) return;
    // Stored before the dispatch, so a handler that reads isVisible() sees the new state and one
    // that sets the same value again causes no second call.
    visible_ = v;
    if (sceneObject()) dispatch::becameVisible(*sceneObject(), v);
}

// groupId is compared before the inner fields, so two groups with equal layer and order do not
// interleave their members.
bool Renderer::SortKey::operator<(const SortKey& o) const {
    if (layerValue != o.layerValue) return layerValue < o.layerValue;
    if (order != o.order) return order < o.order;
    if (groupId != o.groupId) return groupId < o.groupId;
    if (innerLayerValue != o.innerLayerValue) return innerLayerValue < o.innerLayerValue;
    return innerOrder < o.innerOrder;
}

Renderer::SortKey Renderer::sortKey() const {
    SortKey k;
    k.layerValue = SortingLayers::valueOf(layerId_);
    k.order = sortingOrder;
    SortingGroup* g = sceneObject() ? sceneObject()->getInParent<SortingGroup>() : nullptr;
    // A group that is disabled or on an inactive object is ignored, and the renderer sorts by its
    // own layer and order.
    if (g && g->isActiveAndEnabled()) {
        // The renderer's own values must move to the inner fields before the group's overwrite the
        // outer ones. Layer 2, order 5 inside a group on layer 1, order 0 gives outer (1, 0) and
        // inner (2, 5).
        k.innerLayerValue = k.layerValue;
        k.innerOrder = k.order;
        k.layerValue = SortingLayers::valueOf(g->sortingLayerID());
        k.order = g->sortingOrder;
        k.groupId = static_cast<int64_t>(g->instanceId());
    }
    return k;
}

std::vector<Renderer*> Renderer::allInDrawOrder() {
    // Each key once: a key looks up the sorting group among the object's
    // ancestors, too dear to repeat for every comparison of a full table.
    std::vector<std::pair<SortKey, Renderer*>> keyed;
    keyed.reserve(liveRenderers().size());
    for (Renderer* r : liveRenderers())
        if (r->isActiveAndEnabled()) keyed.emplace_back(r->sortKey(), r);
    // Stability matters: renderers with equal keys stay in the order they were enabled, so
    // overlapping ones do not swap between calls.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The result is a separate list, so enabling or disabling renderers while walking it does not
    // disturb the loop. Its pointers hold only as long as the renderers live.
    std::vector<Renderer*> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

void Renderer::onEnable() {
    // A second entry would make the renderer draw twice.
    if (std::find(liveRenderers().begin(), liveRenderers().end(), this) == liveRenderers().end())
        liveRenderers().push_back(this);
}

void Renderer::onDisable() { std::erase(liveRenderers(), this); }

// ---- mesh ----

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!sharedMesh) return nullptr;
    if (!own_) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->setName(sharedMesh->name() + "(Clone)");
        // The copy takes the place of the shared mesh, so MeshRenderer::bounds() follows changes
        // made to it.
        sharedMesh = copy;
        own_ = true;
    }
    return sharedMesh;
}

Bounds MeshRenderer::bounds() const {
    if (hasBounds_) return bounds_;
    MeshFilter* f = sceneObject() ? sceneObject()->get<MeshFilter>() : nullptr;
    Vector3 p = transform() ? transform()->position() : Vector3();
    // Without a filter or mesh the box shrinks to a point at the object's position.
    if (!f || !f->sharedMesh) return Bounds(p, Vector3());
    Bounds b = f->sharedMesh->bounds();
    b.center = b.center + p;
    return b;
}

// ---- sprite ----

Bounds SpriteRenderer::bounds() const {
    if (hasBounds_) return bounds_;
    Vector3 p = transform() ? transform()->position() : Vector3();
    // Also guards the divisions below against a zero pixels-per-unit value.
    if (!sprite || sprite->pixelsPerUnit() <= 0) return Bounds(p, Vector3());
    Vector3 scale = transform() ? transform()->lossyScale() : Vector3(1, 1, 1);
    // The absolute scale keeps the size positive for a mirrored object. A 64x32 sprite at 32
    // pixels per unit and scale 1 measures 2x1 units.
    float w = sprite->rect().width / sprite->pixelsPerUnit() * std::fabs(scale.x);
    float h = sprite->rect().height / sprite->pixelsPerUnit() * std::fabs(scale.y);
    // The position is where the pivot sits, so the centre shifts by the pivot's distance from the
    // middle: pivot (0, 0) on a 2x1 sprite moves it by (1, 0.5), and (0.5, 0.5) by nothing.
    Vector3 center(p.x + (0.5f - sprite->pivotX()) * w, p.y + (0.5f - sprite->pivotY()) * h, p.z);
    return Bounds(center, Vector3(w, h, 0));
}

Color SpriteRenderer::paintColor() const { return Renderer::paintColor() * color; }

// ---- lines ----

void LineRenderer::setPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }

void LineRenderer::setPosition(int i, Vector3 p) {
    if (i < 0 || i >= positionCount()) {
        ENGINE_LOG_ERROR("line renderer '{}': position index {} out of range (count {})", name(), i, positionCount());
        return;
    }
    positions_[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::getPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[static_cast<size_t>(i)] : Vector3();
}

Bounds LineRenderer::bounds() const {
    // The base method handles both cases: the set box, or a point at the object when there are no
    // positions.
    if (hasBounds_ || positions_.empty()) return Renderer::bounds();
    Bounds b;
    bool first = true;
    for (Vector3 p : positions_) {
        Vector3 w = useWorldSpace || !transform() ? p : transform()->transformPoint(p);
        // The first point seeds the box, so the default box's own contents do not stretch it. Line
        // width is not counted.
        if (first) {
            b = Bounds(w, Vector3());
            first = false;
        } else {
            b.encapsulate(w);
        }
    }
    return b;
}

Color LineRenderer::paintColor() const { return Renderer::paintColor() * startColor; }

// ---- trails ----

Vector3 TrailRenderer::getPosition(int i) const {
    return i >= 0 && i < positionCount() ? points_[static_cast<size_t>(i)].position : Vector3();
}

void TrailRenderer::onLateUpdate() {
    float now = Time::time();
    // p.time is when the point was added, while time is the lifetime. With a lifetime of 5 at time
    // 12, a point from 6 is dropped and one from 7 stays. This runs before the emitting test, so a
    // stopped trail still fades out.
    std::erase_if(points_, [&](const Point& p) { return now - p.time > time; });
    if (!emitting || !transform()) return;
    Vector3 pos = transform()->position();
    // Points are appended oldest first, so back() is the latest. An object at rest adds no more
    // until its last point expires, then starts again with one.
    if (points_.empty() || Vector3::distance(points_.back().position, pos) >= minVertexDistance)
        points_.push_back({pos, now});
}

// ---- sorting group ----

std::string SortingGroup::sortingLayerName() const { return SortingLayers::nameOf(layerId_); }

void SortingGroup::setSortingLayerName(const std::string& name) {
    int id = SortingLayers::idOf(name);
    if (id < 0) {
        ENGINE_LOG_WARN("sorting group '{}': unknown sorting layer '{}', Default used", this->name(), name);
        id = 0;
    }
    layerId_ = id;
}

}  // namespace engine
