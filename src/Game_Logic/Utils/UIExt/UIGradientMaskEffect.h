#pragma once
// The mesh modifier behind the gradient mask: cuts a graphic's triangles along
// the mask's stop lines, subdivides where two ramps overlap, and scales each
// vertex alpha by the mask alpha at that vertex.
#include <vector>

#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace UIExt {

enum class EFadeHit { OUTSIDE = 0, CENTER = 1, FADE = 2 };

struct SFadeVertex {
    engine::UiVertex m_sVertex;
    engine::Vector2 m_vecMaskLocal;
    engine::Vector2 m_vecSample;
};

class UIGradientMaskEffect : public engine::MeshEffect {
public:
    static constexpr int s_iMeshBufferCap = 64;
    static constexpr int s_iTriStride = 3, s_iTriIndexB = 1, s_iTriIndexC = 2;

    UIGradientMaskEffect();

    void SetAlive(bool alive) { m_bAlive = alive; }
    bool HasSpine() const { return false; }
    void MarkGraphicDirty();
    bool NeedRebuild(const UIGradientMask* mask) const;
    bool HasAppliedFade() const { return m_bApplied; }
    EFadeHit Classify(const UIGradientMask* mask) const;
    // Smallest n in 1..8 with 3·n² at least `error` (8 when none is).
    static int CornerSplitCount(int error);

    using engine::MeshEffect::modifyMesh;
    void modifyMesh(engine::UiMeshBuilder& builder) override { ModifyMesh(builder); }
    void ModifyMesh(engine::UiMeshBuilder& builder);

    bool m_bAlive = true;
    bool m_bApplied = false;

private:
    bool opaquePoint(engine::Vector2 p) const;
    void cutAlong(const UIGradientSplitLine& line, bool xAxis, const std::vector<SFadeVertex>& src,
                  std::vector<SFadeVertex>& dst);
    void subdivide(const std::vector<SFadeVertex>& src, std::vector<SFadeVertex>& dst);
    bool trySubdivide(const SFadeVertex& a, const SFadeVertex& b, const SFadeVertex& c, std::vector<SFadeVertex>& dst);
    int sampleAlpha(const SFadeVertex& v) const;
    void pushPiece(SFadeVertex* piece, int& count, const SFadeVertex& v) const;
    void writePiece(const SFadeVertex* piece, int count, std::vector<SFadeVertex>& dst, bool& wrote) const;

    float m_fSplitEps = UIGradientMask::s_fSplitMin;
    std::vector<engine::UiVertex> m_lstStream, m_lstWrite;
    std::vector<SFadeVertex> m_lstVertA, m_lstVertB;
    std::vector<UIGradientSplitLine> m_lstSplitX, m_lstSplitY;
    SFadeVertex m_arrNeg[UIGradientMask::s_iPolyMax], m_arrPos[UIGradientMask::s_iPolyMax];
    int m_iNegCount = 0, m_iPosCount = 0;
    const UIGradientMask* m_pFadeMask = nullptr;
    engine::Rect m_sFadeRect;
    SFadeVertex m_arrGrid[UIGradientMask::s_iCornerGridCount];
};

// Interpolations used by the cuts (exposed for tests).
SFadeVertex LerpFadeVertex(const SFadeVertex& a, const SFadeVertex& b, float t);
SFadeVertex Lerp3FadeVertex(const SFadeVertex& a, const SFadeVertex& b, const SFadeVertex& c, float wB, float wC);

}  // namespace UIExt
