/*
 * Turns the skeleton player's state into canvas vertices by way of an intermediate mesh.
 * onLateUpdate marks the graphic dirty when the player's mesh version differs from the one last
 * drawn. rebuild then runs updateMesh in the PreRender stage, and updateMesh records the version
 * it used, which keeps that check quiet until the version changes again.
 */
#include "engine/anim/UiSkeletonGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSkeletonPlayer* UiSkeletonGraphic::player() const {
    return sceneObject() ? sceneObject()->get<UiSkeletonPlayer>() : nullptr;
}

bool UiSkeletonGraphic::isValid() const {
    UiSkeletonPlayer* p = player();
    return p && p->skeletonData() != nullptr;
}

void UiSkeletonGraphic::updateMesh() {
    vertsDirty_ = false;
    UiSkeletonPlayer* p = player();
    UiRenderState* rs = renderState();
    // Only the canvas output is emptied here: lastMesh_ keeps its old contents and onMeshRebuilt
    // does not fire.
    if (!isValid()) {
        rs->clear();
        return;
    }
    seenVersion_ = p->meshVersion();
    // Later rebuilds refill this same Mesh object, so whoever holds lastMesh() sees its contents
    // change.
    if (!lastMesh_) lastMesh_ = std::make_shared<Mesh>("Skeleton Mesh");
    Mesh& m = *lastMesh_;
    m.clear();
    const Color32 tint = Color32::fromColor(color_ * p->tint);
    if (geometry) {
        m.vertices = geometry->vertices;
        m.uv[0] = geometry->uv[0];
        m.colors.assign(m.vertices.size(), tint);
        m.setSubMeshCount(geometry->subMeshCount());
        for (int s = 0; s < geometry->subMeshCount(); ++s) m.setTriangles(geometry->triangles(s), s, false);
    } else if (RectTransform* rt = rectTransform()) {
        const auto corners = rt->localCorners();
        m.vertices.assign(corners.begin(), corners.end());
        m.uv[0] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
        m.colors.assign(4, tint);
        m.setTriangles({0, 1, 2, 2, 3, 0}, 0, false);
    }
    m.recalculateBounds();  // once, after every submesh is set
    // The canvas draws the triangles of every submesh.
    rs->vertices.clear();
    // Indices are expanded to one vertex per triangle corner, so the quad's 4 vertices become 6; a
    // vertex past the end of the UV list gets a default UV.
    for (int s = 0; s < m.subMeshCount(); ++s)
        for (int i : m.triangles(s)) {
            const auto k = static_cast<size_t>(i);
            Vector4 uv = k < m.uv[0].size() ? m.uv[0][k] : Vector4();
            rs->vertices.push_back(UiVertex::simple(m.vertices[k], m.colors[k], {uv.x, uv.y}));
        }
    onMeshRebuilt.invoke();
}

void UiSkeletonGraphic::rebuild(CanvasStage stage) {
    if (stage == CanvasStage::PreRender && isActiveAndEnabled() && vertsDirty_) updateMesh();
    ClippableGraphic::rebuild(stage);
}

void UiSkeletonGraphic::onLateUpdate() {
    UiSkeletonPlayer* p = player();
    if (p && p->meshVersion() != seenVersion_) setVerticesDirty();
}

}  // namespace engine
