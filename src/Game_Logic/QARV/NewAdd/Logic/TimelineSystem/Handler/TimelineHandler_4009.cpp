/*
 * Answers three named timeline events of a death show: moving the body to the middle of the
 * screen, closing the small game and announcing the gold burst. They reach the methods through the
 * event table, and the last two depend on _gameplayInstance being filled beforehand.
 */
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4009.h"

#include <string>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"

using Common::Util::Timeline::EventMethodTable;

// The base adds its own events first. The entries capture this, so they must not be called once
// the handler is gone.
void TimelineHandler_4009::RegisterEventMethods(EventMethodTable& table) {
    TimeLineEventHandler::RegisterEventMethods(table);
    table.add({"MoveToCenter"}, [this] { MoveToCenter(); });
    table.add({"OnGameEnd"}, [this] { OnGameEnd(); });
    table.add({"GoldExplosion"}, [this] { GoldExplosion(); });
}

void TimelineHandler_4009::MoveToCenter() {
    LogManager::getInst()->Log("==============1595===FFFFFFFFFFFFF================MoveToCenter");
    engine::Transform* root = _moveRoot.get();
    engine::Camera* cam = _displayCamera.get();
    if (!root || !cam) return;
    // Start and target are both converted with the third coordinate 100, so the body is not pulled
    // to another depth on its way.
    root->setPosition(cam->screenToWorldPoint({m_sDeadScreenPos.x, m_sDeadScreenPos.y, 100}));
    const auto& screen = engine::Platform::current().screen;
    float w = static_cast<float>(screen.width());
    // The scaled width is cut to whole pixels before halving: 1001 at a ratio of 0.5 gives 500, so
    // the centre lies at 250.
    if (Bs_AgentConf::isWinAgent()) w = static_cast<float>(static_cast<int32_t>(w * QARV_FishParam::m_fCameraRatio));
    const float h = static_cast<float>(screen.height());
    engine::Tweens::attachToHost();
    engine::tween::move(root, cam->screenToWorldPoint({w * 0.5f, h * 0.5f, 100}), 1.0f)->setEase(engine::Ease::InOutSine);
}

void TimelineHandler_4009::OnGameEnd() {
    // Both tests are needed: the view may be unset, and calling an empty std::function throws.
    if (_gameplayInstance && _gameplayInstance->closeGameplayProcess) _gameplayInstance->closeGameplayProcess();
}

void TimelineHandler_4009::GoldExplosion() {
    LogManager::getInst()->Log("==============1595===FFFFFFFFFFFFF================GoldExplosion");
    // The event is identified by the three ids of the view, so without one nothing is dispatched.
    if (!_gameplayInstance) {
        LogManager::getInst()->LogError("TimelineHandler_4009 GoldExplosion: _gameplayInstance 为 null");
        return;
    }
    Vellu_Qorb::Events::EventTypes::TimeLineFishGoldBoomEvent event;
    event.fishType = std::to_string(_gameplayInstance->fishType);
    event.mainid = std::to_string(_gameplayInstance->mainId);
    event.subid = std::to_string(_gameplayInstance->subId);
    Vellu_Qorb::Events::EventUtils::Dispatch(event);
}
