#pragma once
// Draws one unit of a gradient mask's content (a subtree whose meshes the
// mask's effect cannot cut) into a render texture: bounds that only grow,
// the texture sized from them, the unit's graphics hidden while the picture
// stands in for them and their colours restored on stop.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace UIExt {

class UIGradientComposite {
public:
    static constexpr int s_iTextureMax = 2048;

    explicit UIGradientComposite(engine::RectTransform* unit) : m_pUnit(unit) {}
    ~UIGradientComposite() { Stop(); }
    UIGradientComposite(const UIGradientComposite&) = delete;
    UIGradientComposite& operator=(const UIGradientComposite&) = delete;

    engine::RectTransform* unit() const { return m_pUnit.get(); }

    // Measures the unit's drawn area in its local space, padded by one unit and
    // snapped outward; grows the stored bounds only. False when empty.
    bool MeasureBounds();
    // The grow-only rule: a side moves out only when the new one is more than 1 beyond it.
    static void GrowBounds(engine::Rect& stored, bool& set, const engine::Rect& measured);
    const engine::Rect& bounds() const { return m_sBounds; }
    bool boundsSet() const { return m_bBoundsSet; }

    // One texture side for `extent` units at `pixelScale`: ceil, 1..2048.
    static int TextureSide(float pixelScale, float extent);
    // Makes (or remakes on a size change) the render texture for the bounds.
    std::shared_ptr<engine::RenderTarget> EnsureTexture(float pixelScale);
    const std::shared_ptr<engine::RenderTarget>& texture() const { return m_pTexture; }

    // Hides every graphic of the unit (colour (0, 0, 0, 0)), remembering its colour once.
    void HideGraphics();
    // Records the unit into `cmd`: target, viewport, clear, projection over the
    // bounds, then each drawn node with its stencil pushed around its children.
    void DrawUnit(engine::CommandList& cmd);
    // Restores every hidden colour, releases the texture and the mesh copies.
    void Stop();

private:
    void collect(engine::Transform* node, const engine::Matrix4x4& toUnit, engine::Rect& acc, bool& any) const;
    void drawNode(engine::Transform* node, const engine::Matrix4x4& unitWorldToLocal, engine::CommandList& cmd);

    engine::Ref<engine::RectTransform> m_pUnit;
    engine::Rect m_sBounds;
    bool m_bBoundsSet = false;
    std::shared_ptr<engine::RenderTarget> m_pTexture;
    struct Hidden {
        engine::Ref<engine::UiRenderState> renderer;
        engine::Color color;
    };
    std::vector<Hidden> m_lstHidden;
    std::vector<std::shared_ptr<engine::Mesh>> m_lstCopies;
};

}  // namespace UIExt
