#pragma once
// The board's element views: normal jewels, the drill and the treasure boxes.
// Normal and drill objects are pooled class-wide; boxes are made and destroyed
// each time. Main thread only.
#include <cstdint>
#include <memory>

#include "Game_Logic/Jewel/Jewel_BoardData.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "PexaBase5/FreeBusyPool.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

class Jewel_GameConfig;

namespace engine {
class ClipPlayer;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

class Jewel_Elem : public engine::Component, public IJewelElem {
public:
    using Pool = FreeBusyPool<engine::Ref<engine::SceneObject>>;

    Jewel_ElemType m_etype = Jewel_ElemType::Empty;
    bool m_bIsInit = false;
    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::ClipPlayer> m_ani;
    engine::Ref<engine::SceneObject> m_eliEffGo;

    static engine::Ref<engine::Transform> matrixForwardTf;
    static engine::AssetPtr elemNormalPfb;
    static engine::AssetPtr elemSpecialPfb;
    static engine::AssetPtr elemBoxPfb;
    static Pool elemNormalGoList;
    static Pool elemSpecialGoList;
    // Normal and drill objects the pools have made so far.
    static int32_t pooledMade;

    virtual void Init(Jewel_ElemType etype);
    void EliminateSelect() override {}
    void Eliminate() override {}
    void Disappear() override {}
    void DisapperInstant() override {}
    float Move(engine::Vector3 pos) override;
    virtual void OnMoveEnd();
    void MoveInstant(engine::Vector3 pos) override;

    // The release: back to its pool, or destroyed for boxes.
    void Destroy();

    static void Init(engine::Transform* forwardTf, engine::AssetPtr normalPfb, engine::AssetPtr specialPfb);
    static Jewel_Elem* Create(Jewel_ElemType etype);
    static void Destroy(Jewel_Elem* elem);
    // Fills the board's hook with these views.
    static void Install(JewelPresentation& pieces);

    // Whether the element is out of its pool (false once released).
    bool inUse() const { return m_inUse; }

protected:
    // Runs `step` on this element `seconds` of game time later, unless it has
    // been released (and perhaps handed out again) meanwhile.
    void later(float seconds, std::function<void(Jewel_Elem&)> step);
    void resetLook(const char* sprite);
    virtual void onRelease() {}
    static const Jewel_GameConfig& conf();

    uint32_t m_use = 0;  // counts hand-outs, so stale timers can tell

private:
    bool m_inUse = false;
};

class Jewel_ElemNormal : public Jewel_Elem {
public:
    engine::Ref<engine::SceneObject> m_eliSelectEffGo;

    void Init(Jewel_ElemType etype) override;
    void EliminateSelect() override;
    void Eliminate() override;
    void Disappear() override;
    void DisapperInstant() override;

    // The toss: control and end points from the start p and the draws a, b.
    struct Toss {
        engine::Vector3 control, end;
    };
    static Toss TossPath(engine::Vector3 p, int32_t a, int32_t b);

protected:
    void onRelease() override;
};

class Jewel_ElemSpecial : public Jewel_Elem {
public:
    void Init(Jewel_ElemType etype) override;
    void Eliminate() override;
    // A drill still standing at a clear goes back to its pool.
    void Disappear() override;
    void DisapperInstant() override;
    void OnAniEnd();

    static engine::Vector3 CalcControlPoint(engine::Vector3 s, engine::Vector3 e, const Jewel_GameConfig& c);
    static float CalcDuration(engine::Vector3 s, engine::Vector3 e, const Jewel_GameConfig& c);
    static int32_t CalcEase() { return 1; }
    // The full turn about z during the flight: clockwise towards a brick on the right.
    static float CalcTurn(engine::Vector3 s, engine::Vector3 e) { return e.x > s.x ? -360.0f : 360.0f; }

private:
    engine::Ref<engine::SceneObject> m_dirllEffGo;
};

class Jewel_ElemBox : public Jewel_Elem {
public:
    engine::Ref<engine::SceneObject> m_eliSelectEffGo;

    void Init(Jewel_ElemType etype) override;
    void EliminateSelect() override {}
    void Eliminate() override {}
    void Disappear() override;
    void DisapperInstant() override;

    // The launch from the draws: left unless r > 50.
    static float Signed(int32_t r, float v) { return r > 50 ? v : -v; }
};
