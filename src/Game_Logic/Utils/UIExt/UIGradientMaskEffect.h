#pragma once
// The mesh modifier behind the gradient mask: cuts a graphic's triangles along
// the mask's stop lines, subdivides where two ramps overlap, and scales each
// vertex alpha by the mask alpha at that vertex. On request it first records
// the graphic's unfaded mesh for the mask's off-screen composite.
#include <memory>
#include <string_view>
#include <vector>

#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace engine {
class UiParticleRenderer;
class UiSkeletonGraphic;
}  // namespace engine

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
    static constexpr int s_iUv0 = 0, s_iUv1 = 1, s_iUv2 = 2, s_iUv3 = 3;
    static constexpr float s_fMeshPlane = 0.0f;
    static constexpr int s_iBoundAxisCount = 2, s_iBoundCornerCount = 8;
    static constexpr std::string_view s_strCaptureName = "GradCapture";
    static constexpr int s_iCaptureSub = 0;

    UIGradientMaskEffect();

    // True also re-finds the skeletal and particle graphics on the object; false forgets the skeleton.
    void SetAlive(bool alive);
    bool HasSpine() const { return m_pSpine.get() != nullptr; }
    engine::UiSkeletonGraphic* spine() const { return m_pSpine.get(); }
    // The particle-in-UI renderer counts this effect's graphic as one of its own.
    bool IsBakeGraphic() const;
    // False without a particle graphic; otherwise marks it dirty while it draws.
    bool RefreshParticleGraphic();
    void MarkGraphicDirty();
    bool NeedRebuild(const UIGradientMask* mask) const;
    bool HasAppliedFade() const { return m_bApplied; }
    EFadeHit Classify(const UIGradientMask* mask) const;
    // Smallest n in 1..8 with 3·n² at least `error` (8 when none is).
    static int CornerSplitCount(int error);

    void SetCapture(bool capture);
    bool IsCapturing() const { return m_bCapture; }
    // The recorded mesh, only while capture is on and ready.
    std::shared_ptr<engine::Mesh> GetCaptureMesh() const;

    void modifyMesh(engine::UiMeshBuilder& builder) override { ModifyMesh(builder); }
    void modifyMesh(engine::Mesh& mesh) override { ModifyMesh(mesh); }
    void ModifyMesh(engine::UiMeshBuilder& builder);
    // The finished-mesh entry: the same rebuild on a mesh object.
    void ModifyMesh(engine::Mesh& mesh);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool m_bAlive = true;
    bool m_bApplied = false;

private:
    void findGraphics();
    bool carriesSpine() const;
    void capture(engine::UiMeshBuilder& builder);
    void releaseCapture();
    void cutAlong(const UIGradientSplitLine& line, bool xAxis, const std::vector<SFadeVertex>& src,
                  std::vector<SFadeVertex>& dst);
    void subdivide(const std::vector<SFadeVertex>& src, std::vector<SFadeVertex>& dst);
    bool trySubdivide(const SFadeVertex& a, const SFadeVertex& b, const SFadeVertex& c, std::vector<SFadeVertex>& dst);
    int sampleAlpha(const SFadeVertex& v) const;
    void pushPiece(SFadeVertex* piece, int& count, const SFadeVertex& v) const;
    void writePiece(const SFadeVertex* piece, int count, std::vector<SFadeVertex>& dst, bool& wrote) const;

    engine::Ref<engine::UiSkeletonGraphic> m_pSpine;
    bool m_bCapture = false, m_bCaptureReady = false;
    std::shared_ptr<engine::Mesh> m_pCaptureMesh;
    static std::vector<engine::Vector3> s_lstCapturePos;
    static std::vector<engine::Color32> s_lstCaptureColor;
    static std::vector<engine::Vector4> s_lstCaptureUv0, s_lstCaptureUv1;
    static std::vector<int> s_lstCaptureTri;
    engine::Ref<engine::UiParticleRenderer> m_pParticles;
    std::unique_ptr<engine::UiMeshBuilder> m_pMeshHelper;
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
