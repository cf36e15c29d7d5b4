#pragma once
// The Tramzel ball shooter: plays its animation and launches up to seven balls
// one after another, each once the ball before it has gone the right angle
// round the wheel's centre, then watches them for the special area near the
// centre and for dropping into a hole. The balls' motion is the scene's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/Callback.h"

class BallShooter : public engine::Component {
public:
    static constexpr int32_t MAX_SHOOT_NUM = 7;

    engine::Ref<engine::ClipPlayer> m_pAnimation;
    std::vector<engine::Ref<engine::SceneObject>> m_lstBall;  // launch order
    std::array<bool, MAX_SHOOT_NUM> m_bIsEnterSpecial{};      // reported this round
    engine::Ref<engine::Transform> m_tranLastShootBall;
    int32_t m_iShootNum = 0;
    int32_t m_iCurShootNum = 0;
    engine::lua::Callback<void(int32_t)> m_cbOnShootBall;  // balls launched so far
    engine::lua::Callback<void()> m_cbOnBallEnterHole;
    engine::lua::Callback<void()> m_cbOnBallEnterSpecialArea;

    BallShooter() { m_lstBall.reserve(MAX_SHOOT_NUM); }
    void onStart() override { m_pAnimation = sceneObject()->get<engine::ClipPlayer>(); }
    void onUpdate() override;

    void AddBall(engine::SceneObject* objBall);
    // Starts a round; returns its length in seconds (the clip's).
    float Play(const std::string& strAniName, int32_t iShootNum);

private:
    void launch();
    void watch();
    void endRound();
    bool spacedFromLast() const;
};
