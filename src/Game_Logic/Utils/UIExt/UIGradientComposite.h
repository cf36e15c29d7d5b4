#pragma once
// Fades one unit of a gradient mask's content whose meshes the mask's effect
// cannot cut (skeletal UI graphics): every frame the unit's subtree is drawn
// into a render texture with the graphics' own materials, the unit's graphics
// are hidden, and a raw image on top of the unit (cut and faded by its own
// mask effect) shows the texture instead.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Canvas;
class UiSkeletonGraphic;
}  // namespace engine

namespace UIExt {

class UIGradientMask;
class UIGradientMaskEffect;

class UIGradientComposite {
public:
    static constexpr std::string_view s_strShaderName = "UI/GradComposite";
    static constexpr std::string_view s_strViewName = "GradComposite";
    static constexpr int s_iRtDepth = 24;  // includes the stencil bits the replayed masks use
    static constexpr int s_iRtSizeMax = 2048, s_iRtSizeMin = 1;
    static constexpr float s_fDrawDepth = 10000;
    static constexpr float s_fViewportMin = 0.0f;
    static constexpr float s_fBoundsPad = 1.0f;
    static constexpr float s_fBoundsHold = 1.0f;
    static constexpr float s_fAnimStep = 0.02f;
    static constexpr int s_iAnimSampleMax = 128;
    static constexpr int s_iSpineVertMin = 1;
    static constexpr float s_fClipRange = 100000;
    static constexpr int s_iColorLevel = 256;
    static constexpr float s_fColorMax = 255.0f;
    static constexpr int s_iUvChannel = 0, s_iSubMain = 0, s_iPassMain = 0;

    static const engine::Vector2 s_vecHalf;
    static const engine::Vector4 s_vecSampleAddAlpha;
    static const engine::Vector4 s_vecClipAll;
    static const int32_t s_iMainTex, s_iColor, s_iTextureSampleAdd, s_iClipRect, s_iAlphaTex;

    // `pMask` may be null for a composite used on its own (no marks are sent then).
    UIGradientComposite(UIGradientMask* pMask, engine::RectTransform* pTranUnit);
    ~UIGradientComposite() { Stop(); }
    UIGradientComposite(const UIGradientComposite&) = delete;
    UIGradientComposite& operator=(const UIGradientComposite&) = delete;

    engine::RectTransform* GetUnit() const { return m_pTranUnit.get(); }
    // Exists, is not this composite's view, is active and enabled.
    bool IsDrawTarget(const engine::Graphic* graphic) const;
    // Every drawing target of the unit can supply a mesh: skeletons rebuilt
    // when they have none, other graphics capturing theirs.
    void PrepareSources();
    // Before render: stencil-mask graphics without a recorded mesh are un-culled and rebuilt.
    void PrepareForRebuild();
    // The per-frame step; false tells the mask to drop this composite.
    bool Render(engine::CommandList* cmd, engine::PropertyBlock* block, const std::shared_ptr<engine::Material>& viewMat);
    // Undoes everything: colours, captures, copies, view and texture.
    void Stop();

    // Gamma-to-linear on red, green and blue when `linear` is set.
    static void ConvertColors(std::vector<engine::Color32>& colors, bool linear);
    static bool NeedLinearColor(const engine::Graphic* graphic);
    // Entry i: the linear value of i / 255, times 255, rounded half to even.
    static const std::array<uint8_t, 256>& LinearTable();

    // Measures the unit's drawn area (unit space), padded and snapped outward,
    // and grows the stored bounds; false when they are empty.
    bool MeasureBounds();
    // The grow-only rule: a side moves out only when the new one is more than 1 beyond it.
    static void GrowBounds(engine::Rect& stored, bool& set, const engine::Rect& measured);
    // One texture side for `extent` units at `pixelScale`: ceil, 1..2048.
    static int TextureSide(float pixelScale, float extent);
    // Pixels per unit of the unit in its root canvas (0 without a canvas).
    float PixelScale();
    // Makes (or remakes on a size change) the render texture for the bounds.
    std::shared_ptr<engine::RenderTarget> EnsureTexture(float pixelScale);
    // Hides every drawing target (colour (0, 0, 0, 0)), remembering its colour once.
    void HideGraphics();
    // Records and runs the drawing of the unit into the texture; the list is cleared after.
    void DrawUnit(engine::CommandList& cmd, engine::PropertyBlock& block);

    const engine::Rect& bounds() const { return m_sBounds; }
    bool boundsSet() const { return m_bBoundsSet; }
    const std::shared_ptr<engine::RenderTarget>& texture() const { return m_pRt; }
    engine::TextureImage* view() const { return m_pRawView.get(); }
    bool shown() const { return m_bShown; }
    bool armed() const { return m_bArmed; }
    bool stencilReady() const { return m_bStencilReady; }

private:
    void collectTargets(std::vector<engine::Graphic*>& out) const;
    void captureOn(engine::Graphic* graphic);
    bool readyFrame();
    void collectBounds(engine::Transform* node, const engine::Matrix4x4& toUnit, engine::Rect& acc) const;
    void sweepAnimations(engine::Rect& acc);
    bool showView(const std::shared_ptr<engine::Material>& viewMat);
    void placeView();
    void buildViewFade();
    void refreshView();
    void drawNode(engine::Transform* node, const engine::Matrix4x4& unitWorldToLocal, engine::CommandList& cmd,
                  engine::PropertyBlock& block);
    void drawGraphic(engine::Graphic* graphic, const std::shared_ptr<engine::Mesh>& mesh, const engine::Matrix4x4& m,
                     bool pop, engine::CommandList& cmd, engine::PropertyBlock& block);
    void fillBlock(engine::Graphic* graphic, const std::shared_ptr<engine::Material>& mat, engine::PropertyBlock& block);
    std::shared_ptr<engine::Mesh> copySpineMesh(engine::UiSkeletonGraphic* skeleton);
    UIGradientMaskEffect* viewEffect() const;

    engine::Ref<UIGradientMask> m_pMask;
    engine::Ref<engine::RectTransform> m_pTranUnit;
    engine::Ref<engine::Canvas> m_pRootCanvas;
    engine::Ref<engine::SceneObject> m_pObjView;
    engine::Ref<engine::RectTransform> m_pTranView;
    engine::Ref<engine::TextureImage> m_pRawView;
    std::shared_ptr<engine::RenderTarget> m_pRt;
    bool m_bShown = false;
    bool m_bArmed = false;
    bool m_bStencilReady = false;
    bool m_bLinear = false;
    engine::Rect m_sBounds;
    bool m_bBoundsSet = false;
    std::vector<engine::Ref<engine::UiRenderState>> m_lstHideRenderer;
    std::vector<engine::Color> m_lstHideColor;
    std::vector<engine::Ref<UIGradientMaskEffect>> m_lstCapture;
    std::vector<engine::Ref<engine::UiSkeletonGraphic>> m_lstSpine;
    std::vector<std::shared_ptr<engine::Mesh>> m_lstSpineMesh;
};

}  // namespace UIExt
