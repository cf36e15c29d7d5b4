#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BombCrab.h"

#include <fmt/format.h>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/FishDeadContextData.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4009.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/GameplayInstanceBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Ev = Vellu_Qorb::Events;

namespace {

LogManager& log() { return *LogManager::getInst(); }

template <class F>
void onTimer(const std::weak_ptr<void>& alive, float delay, F f) {
    if (QARV_TimerManager* timers = QARV_TimerManager::GetInstance())
        timers->AddEvent(
            [alive, f] {
                if (alive.lock()) f();
            },
            delay, 1, false);
}

}  // namespace

bool QARV_BombCrab::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    const bool ok = QARV_TimeLinePerformFishNew::SetFishInfo(info, parentObj);
    if (!ok) return ok;
    OverrideExistFramesByJumpDuration();
    mCurExplosionTimes = 0;
    m_releaseScheduled = false;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    _lastFishPos = body ? body->transform()->position() : engine::Vector3{};
    _swimDirectionInited = false;
    m_trackOrientHelper.Reset();
    FastForwardFishTimeline(m_fNormalUtCountNum);
    return ok;
}

void QARV_BombCrab::UpdateTransform() {
    QARV_TimeLinePerformFishNew::UpdateTransform();
    m_trackOrientHelper.Align(this);
}

void QARV_BombCrab::Dead(bool bMan, int64_t money, int32_t iDeadDelay) {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    engine::Transform* root = body ? body->transform()->find("root") : nullptr;
    QARV_GameContain* game = QARV_GameContain::Instance();
    if (root && game && game->m_fishCamera) _screenPos = game->m_fishCamera->worldToScreenPoint(root->position());
    m_releaseScheduled = false;
    QARV_TimeLinePerformFishNew::Dead(bMan, money, iDeadDelay);
}

void QARV_BombCrab::ListenExtra(bool on) {
    Ev::Action<const Ev::EventTypes::TimeLineShakeBombToExplodeEvent&> shake(
        this, &QARV_BombCrab::OnReceiveTimeLineShakeBombToExplodeEvent);
    if (on)
        Ev::EventUtils::AddListener(shake);
    else
        Ev::EventUtils::RemoveListener(shake);
}

std::string QARV_BombCrab::GameplayPath() const {
    return fmt::format("{0}/game/fish/prefab/{1}_gameplay", QARV_GlobalData::strGamePath, m_iFishType);
}

void QARV_BombCrab::LoadTimeLine() {
    QARV_TimeLinePerformFishNew::LoadTimeLine();
    if (!m_TimeLineObj) return;
    auto* instance = m_TimeLineObj->getInChildren<GameplayInstanceBase>(true);
    std::shared_ptr<FishDeadContextData> context =
        m_pPlayableInstance ? std::make_shared<FishDeadContextData>(m_pPlayableInstance.get()) : nullptr;
    LoadGameplay(context);
    if (!m_gameplayProcess || !instance) {
        log().LogError("QARV_BombCrab LoadTimeLine: no gameplay process or gameplay instance, fishType=" +
                       std::to_string(m_iFishType));
        return;
    }
    instance->SetBasicInfo(GetFishEntityData(), m_gameplayProcess.get());
    instance->m_killerServerSeatIndex = m_iDeadPos;
    instance->SetFishDeadContext(context);
}

void QARV_BombCrab::LoadGameplay(const std::shared_ptr<FishDeadContextData>&) {
    if (!m_objGameplay) {
        QARV_GameContain* game = QARV_GameContain::Instance();
        m_objGameplay = game ? game->GetGameObject(GameplayPath()) : nullptr;
    }
    if (!m_objGameplay) {
        log().LogError("QARV_BombCrab fishType=" + std::to_string(m_iFishType) + " LoadGameplay=====m_objGameplay = null");
        return;
    }
    m_objGameplay->setActive(true);
    m_objGameplay->transform()->setPosition({-500, -500, -500});
    m_gameplayProcess = m_objGameplay->getInChildren<FishGameplayProcess>(true);
    SpecialFishInfo* record = m_pPlayableInstance ? m_pPlayableInstance->specialFishInfoRecord() : nullptr;
    if (!m_gameplayProcess || !m_pPlayableInstance || !record) {
        log().LogError(fmt::format("QARV_BombCrab LoadGameplay: process={} instance={} record={}", bool(m_gameplayProcess),
                                   bool(m_pPlayableInstance), record != nullptr));
        return;
    }
    m_gameplayProcess->Prepare(GetFishEntityData());
    m_gameplayProcess->StartGameplayProcess(record);
}

void QARV_BombCrab::UnloadGameplay() {
    if (m_objGameplay)
        if (QARV_GameContain* game = QARV_GameContain::Instance())
            game->ReturnGameObject(GameplayPath(), m_objGameplay.get(), true);
    m_objGameplay = nullptr;
    m_gameplayProcess = nullptr;
}

void QARV_BombCrab::OnShowPanel() {
    const int32_t generation = m_TimelineBgCleanupGeneration;
    onTimer(Alive(), 1.0f, [this, generation] {
        if (generation == m_TimelineBgCleanupGeneration) OnShowPerform();
    });
}

void QARV_BombCrab::SetTimeLineObj() {
    if (m_TimeLineObj) m_TimeLineObj->transform()->setPosition({20000, 0, 0});
}

void QARV_BombCrab::PlayTimeLine() {
    if (QARV_GlobalData::iFishGameState != 1) return;
    onTimer(Alive(), 0.3f, [this] {
        if (!m_TimeLineObj) return;
        m_TimeLineObj->setActive(true);
        if (auto* handler = m_TimeLineObj->getInChildren<TimelineHandler_4009>(true)) {
            handler->m_sDeadScreenPos = {_screenPos.x, _screenPos.y};
            handler->MoveToCenter();
        }
        if (auto* director = m_TimeLineObj->getInChildren<engine::TimelinePlayer>(true)) director->play();
    });
}

void QARV_BombCrab::ShowFishPanel() {
    log().Log("QARV_BombCrab ShowFishPanel fishType=" + std::to_string(m_iFishType));
    QARV_FishAccountPanelManager::ShowBombCrabPanel(m_iFishType, m_iMainID, true);
}

void QARV_BombCrab::OnReceiveTimeLineShakeBombToExplodeEvent(const Ev::EventTypes::TimeLineShakeBombToExplodeEvent& e) {
    log().Log("QARV_BombCrab OnReceiveTimeLineShakeBombToExplodeEvent");
    if (!Matches(e) || !m_TimeLineObj) return;
    if (auto* shake = m_TimeLineObj->getInChildren<ShakeTransform>(true)) shake->Begin();
}

void QARV_BombCrab::OnExplodingGold() {
    QARV_TimeLinePerformFishNew::OnExplodingGold();
    if (QARV_FishContain* fishes = QARV_FishContain::m_instance)
        if (PerformFishInfo* info = fishes->GetPerformFishInfo(m_iMainID)) ++info->fishPerformIndex;
    // Every boom would schedule the release: the first one does, once.
    if (m_releaseScheduled) return;
    m_releaseScheduled = true;
    onTimer(Alive(), kReleaseAfterBoom, [this] {
        if (m_fishStatus != FishStatus::FISH_DESTROY_STATUS) OnPlayableReleased();
    });
}

void QARV_BombCrab::HideFishPanel() {
    const bool music = bEffectFishMusic;
    bEffectFishMusic = false;
    QARV_TimeLinePerformFishNew::HideFishPanel();
    bEffectFishMusic = music;
}

void QARV_BombCrab::RemoveEventListener() {
    QARV_TimeLinePerformFishNew::RemoveEventListener();
    UnloadGameplay();
}
