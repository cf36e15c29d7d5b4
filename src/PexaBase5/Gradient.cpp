#include "PexaBase5/Gradient.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UiMeshBuilder.h"

namespace {

uint8_t lerpChannel(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(static_cast<float>(from) + t * (static_cast<float>(to) - static_cast<float>(from)));
}

engine::Color32 lerp(engine::Color32 from, engine::Color32 to, float t) {
    return {lerpChannel(from.r, to.r, t), lerpChannel(from.g, to.g, t), lerpChannel(from.b, to.b, t),
            lerpChannel(from.a, to.a, t)};
}

}  // namespace

void Gradient::updateColors() {
    if (enablestatus) {
        currentTopColor = topColor;
        currentBottomColor = bottomColor;
    } else if (useRatio) {
        // Towards opaque black: alpha moves from 255 towards the colour's.
        const engine::Color32 black{0, 0, 0, 255};
        const float t = std::clamp(ratio, 0.0f, 1.0f);
        currentTopColor = lerp(black, topColor, t);
        currentBottomColor = lerp(black, bottomColor, t);
    } else {
        currentTopColor = disabletopColor;
        currentBottomColor = disablebottomColor;
    }
    inited = true;
}

engine::Color32 Gradient::CurrentTopColor() {
    if (!inited) updateColors();
    return currentTopColor;
}

engine::Color32 Gradient::CurrentBottomColor() {
    if (!inited) updateColors();
    return currentBottomColor;
}

void Gradient::SetEnableStatus(bool enable) {
    const bool changed = enable != enablestatus;
    enablestatus = enable;
    updateColors();
    if (!changed || !sceneObject()) return;
    // Hide and show again so that the graphic rebuilds its mesh.
    const bool wasActive = sceneObject()->activeSelf();
    sceneObject()->setActive(false);
    sceneObject()->setActive(wasActive);
    if (auto* g = graphic()) g->setVerticesDirty();
}

template <class GetY, class SetColor>
void Gradient::paint(size_t count, GetY y, SetColor set) {
    if (count == 0) return;
    if (!inited) updateColors();
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < count; ++i) {
        lowest = std::min(lowest, y(i));
        highest = std::max(highest, y(i));
    }
    const float range = highest - lowest;
    for (size_t i = 0; i < count; ++i) {
        const float t = range > 0 ? std::clamp((y(i) - lowest) / range, 0.0f, 1.0f) : 0.0f;
        set(i, lerp(currentBottomColor, currentTopColor, t));
    }
}

void Gradient::modifyMesh(engine::UiMeshBuilder& builder) {
    if (!isActiveAndEnabled()) return;
    std::vector<engine::UiVertex> stream;
    builder.getUiVertexStream(stream);
    paint(stream.size(), [&](size_t i) { return stream[i].position.y; },
          [&](size_t i, engine::Color32 c) { stream[i].color = c; });
    builder.setUiVertexTriangleStream(stream);
}

void Gradient::modifyMesh(engine::Mesh& mesh) {
    if (!isActiveAndEnabled()) return;
    mesh.colors.assign(mesh.vertices.size(), engine::Color32{});
    paint(mesh.vertices.size(), [&](size_t i) { return mesh.vertices[i].y; },
          [&](size_t i, engine::Color32 c) { mesh.colors[i] = c; });
}
