/*
 * Holds the stops, marks and render resources of a fading clip mask and offers the queries needed
 * to cut and shade what lies under it. Evaluation takes the fade rectangle as an argument, so a
 * caller can fetch it once with TryGetFadeRect and use it for many points. Composites are owned
 * here, while views, content and effects are held as engine references.
 */
#pragma once
// A rectangle clipping mask that also fades the graphics below it towards its
// edges: each edge holds alpha stops; an effect on every maskable graphic below
// cuts its mesh along the stop lines and scales vertex alpha by the mask alpha.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClipper.h"
#include "engine/ui/RectTransform.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "engine/ui/ScrollView.h"

namespace UIExt {

class UIGradientComposite;
class UIGradientMaskEffect;

// The percent is a distance from the stop's own edge as a fraction of the fade rectangle: 0.2 on
// the right edge of a 200 wide rectangle lies 40 in from the right.
struct UIGradientAlpha {
    float m_fPercent = 0;
    int m_iAlpha = 0;
};

// One cut position, with the coordinates at which alpha is read for the piece below it and for the
// piece above it.
struct UIGradientSplitLine {
    float m_fPos = 0;
    float m_fNegSample = 0;
    float m_fPosSample = 0;
};

class UIGradientMask : public engine::RectClipper {
public:
    // Used as array indices and loop bounds, so they must stay contiguous from 0.
    static constexpr int s_iEdgeLeft = 0, s_iEdgeRight = 1, s_iEdgeUp = 2, s_iEdgeDown = 3;
    static constexpr int s_iAlphaOpaque = 255, s_iAlphaClear = 0, s_iAlphaHalf = 127;
    static constexpr float s_fPercentLimit = 1.0f;
    static constexpr float s_fPercentEpsilon = 0.0001f;
    static constexpr float s_fSampleNudgeRate = 0.01f;
    // Multiplied by s_fSampleNudgeRate this makes the sample offset a millionth of the axis
    // length, or 0.0002 for a length of 200.
    static constexpr float s_fSplitRelative = 0.0001f;
    static constexpr float s_fSplitMin = 0.001f;
    static constexpr int s_iUtCount = 3;
    static constexpr float s_fDefaultUtCd = 0.04f;
    static constexpr int s_iFollowFrameCount = 2;
    static constexpr int s_iCornerCount = 4;
    static constexpr int s_iPolyMax = 4;
    static constexpr int s_iCornerTriDenom = 3;
    static constexpr int s_iCornerSplitMax = 8;
    static constexpr int s_iCornerGridCount = 81;
    static constexpr int s_iMeshVertMax = 65000;
    static constexpr float s_fDegenerateArea = 0.000001f;
    static constexpr std::string_view s_strCompositeName = "GradComposite";

    UIGradientMask();
    // A copy takes the settings (followed views, interval, stops) and starts afresh.
    UIGradientMask(const UIGradientMask& other);
    ~UIGradientMask() override;
    // Template form of an edge's stops: [[percent, alpha], ...] in list order.
    engine::ValueArray stopsOf(int edge) const;
    void setStops(int edge, const engine::ValueArray& stops);

    engine::ScrollView* m_pScrollRect() const { return scrollRect_.get(); }
    // Only stores the view. The listener moves to it at the next bindContent, which runs from
    // onEnable and, on an active mask, from onParentChanged.
    void setScrollRect(engine::ScrollView* v) { scrollRect_ = engine::Ref<engine::ScrollView>(v); }
    UILoopScrollRect* m_pLoopScrollRect() const { return loopScrollRect_.get(); }
    void setLoopScrollRect(UILoopScrollRect* v) { loopScrollRect_ = engine::Ref<UILoopScrollRect>(v); }
    float m_fUtCd = s_fDefaultUtCd;
    // A slot may be null, which readers treat like an edge without stops.
    std::unique_ptr<std::vector<UIGradientAlpha>> m_lstLeft, m_lstRight, m_lstUp, m_lstDown;
    int m_iNeedUtCount = s_iUtCount;
    float m_fPassedTime = 0;
    bool m_bFadeDirty = false;
    // Starts true but has no effect until a refresh runs, which the marks raised in onEnable bring
    // about.
    bool m_bStructureDirty = true;
    // Refreshes still owed; goes down by one in a PerformClipping call that has no newer reason to
    // refresh.
    int m_iFollowFrame = 0;
    // Rebuilds still owed; goes down only in a refresh that did not start with m_bStructureDirty
    // set.
    int m_iStructureFollow = 0;

    // Marking.
    void SetNeedUt();
    void OnScrollRect(engine::Vector2 /*pos*/) { SetNeedUt(); }
    void MarkFadeDirty();
    void MarkStructureDirty();

    // Stops.
    bool ClearEdge(int edge);
    void ClearAllEdges();
    bool AddPercentAlpha(int edge, float percent, int alpha);
    float GetEdgePercentSum(int edge) const;
    float GetEdgePercentMax(int edge) const;
    const std::vector<UIGradientAlpha>* edgeList(int edge) const;

    // Evaluation.
    bool TryGetFadeRect(engine::Rect& out) const;
    bool HasAnyStop() const;
    int EvaluateAlpha(float x, float y, const engine::Rect& fade) const;
    static int EvaluateEdgeAlpha(const std::vector<UIGradientAlpha>* stops, float d);
    int SampleAlpha(float u, float v) const;
    void GetOpaqueBounds(const engine::Rect& fade, float& minX, float& maxX, float& minY, float& maxY) const;
    void FillSplitLines(std::vector<UIGradientSplitLine>& out, bool xAxis, const engine::Rect& fade) const;
    void FillSplitAxes(std::vector<float>& xs, std::vector<float>& ys, const engine::Rect& fade) const;

    void PerformClipping();
    void performClipping() override { PerformClipping(); }
    std::vector<UIGradientMaskEffect*> effects() const;
    const std::vector<std::unique_ptr<UIGradientComposite>>& composites() const { return m_lstComposites; }
    const std::shared_ptr<engine::Material>& compositeMaterial() const { return m_pCompositeMat; }

    void onEnable() override;
    void onDisable() override;
    void onRectChanged() override;
    void onParentChanged() override;
    void onCanvasChanged() override;

private:
    std::unique_ptr<std::vector<UIGradientAlpha>>* listOf(int edge);
    void ensureLists();
    void refresh();
    void rebuildEffects();
    void clearEffects();
    void bindContent();
    void unbindContent();
    bool contentMoved();
    void markAll(bool structure);
    void updateComposites();
    bool ensureCompositeResources();
    bool unitInFadeZone(engine::RectTransform* unit, const engine::Rect& fade) const;
    void stopComposites();
    void releaseCompositeResources();
    void hookRender();
    void unhookRender();
    void onBeforeRender();
    void onWillRenderCanvases();
    static void hookBake();

    engine::Ref<engine::ScrollView> scrollRect_;
    engine::Ref<UILoopScrollRect> loopScrollRect_;
    // The views that actually carry the listener, which can differ from the configured ones above
    // until the next binding.
    engine::Ref<engine::ScrollView> m_pBoundScrollRect;
    engine::Ref<UILoopScrollRect> m_pBoundLoopScrollRect;
    // contentMoved watches its matrix, and its direct children are the units that composites are
    // made for.
    engine::Ref<engine::RectTransform> m_pTranContent;
    engine::Matrix4x4 m_sLastContentMatrix = engine::Matrix4x4::identity();
    // Created once and added to both kinds of view, so unbindContent can remove exactly what
    // bindContent added.
    engine::Callback<void(engine::Vector2)> listener_;
    // Bare pointers, refilled and read only within rebuildEffects; do not rely on them afterwards,
    // as a graphic may be gone by then.
    std::vector<engine::ClippableGraphic*> m_lstGraphics;
    std::vector<engine::Ref<UIGradientMaskEffect>> m_lstEffects;
    std::vector<std::unique_ptr<UIGradientComposite>> m_lstComposites;
    std::vector<engine::RectTransform*> m_lstUnitScan;
    // Scratch space for unitInFadeZone, mutable because that method is const.
    mutable engine::Vector3 m_arrUnitCorners[s_iCornerCount];
    // When this is set, the command list and the property block exist too.
    std::shared_ptr<engine::Material> m_pCompositeMat;
    std::unique_ptr<engine::CommandList> m_pCompositeCmd;
    std::unique_ptr<engine::PropertyBlock> m_pCompositeBlock;
    // Survives disabling, since releaseCompositeResources leaves it alone; a copied mask starts
    // with false and looks for the shader again.
    bool m_bCompositeMiss = false;
    bool m_bRenderHooked = false;
    engine::Callback<void()> beforeRender_, willRender_;
    // Shared by all masks, so the first one enabled adds the bake handler for the rest.
    static bool s_bBakeHooked;
};

}  // namespace UIExt
