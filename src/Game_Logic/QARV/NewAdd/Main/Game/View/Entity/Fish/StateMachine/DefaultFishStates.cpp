/*
 * Takes a fish from a hidden wait through fade-in and swimming to fade-out or death, and then
 * hides its body. A node asks for the next stage by setting the fish's status: the logic hook
 * watches for the end of the track, while the mono hook runs the timers and checks the death flag.
 * Nodes reach the animator, track and buffs through helpers of their common base, which do nothing
 * when the component is absent. A node's fields outlive its stage, so the exits reset what the
 * next entry must not inherit.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/DefaultFishStates.h"

#include <fmt/format.h>

#include <exception>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimeUtil.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/DefaultFishBuffUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/AnimatorCtrl/IFishAnimatorController.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishAutoFireInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishPrefabInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateMachine.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using QmzCfg::FishConfig::FishBaseConfig;
using QmzCfg::FishConfig::TbFishBaseConfig;

// A missing table and an unknown type both give null, so callers need a fallback for either.
const FishBaseConfig* FishStateNodeBase::FishRow(int32_t fishID) {
    TbFishBaseConfig* table = TbFishBaseConfig::Instance();
    const FishBaseConfig* row = nullptr;
    if (!table || !table->TryGetFishConfig(fishID, row)) return nullptr;
    return row;
}

bool FishStateNodeBase::IsShowFish(int32_t fishID) {
    TbFishBaseConfig* table = TbFishBaseConfig::Instance();
    return table && (table->IsUIFish(fishID) || table->IsPerformFish(fishID));
}

namespace {

std::string describe(IFishEntity* fish) {
    const FishEntityData d = fish->GetFishEntityData();
    return fmt::format("Fish(type={}, main={}, sub={})", d.FishID, d.MainID, d.SubID);
}

}  // namespace

// Without a machine the fish stays null. The helpers that look up a component or the bound object
// accept that, but the stage hooks use the fish directly and need a real owner.
void FishStateNodeBase::OnCreate(FishStateMachine* machine) { _fish = machine ? machine->Owner : nullptr; }

engine::SceneObject* FishStateNodeBase::BoundObject() const {
    engine::Transform* t = _fish ? _fish->GetPrefabNode() : nullptr;
    return t ? t->sceneObject() : nullptr;
}

void FishStateNodeBase::PauseTrack(bool pause) const {
    if (auto* track = Component<ITrackUpdater>()) track->SetPause(pause);
}

void FishStateNodeBase::UnpauseAnimator() const {
    if (auto* animator = Component<IFishAnimatorController>()) animator->SetIsPaused(false);
}

void FishStateNodeBase::RemoveAllBuffs() const {
    if (auto* buffs = Component<IFishBuffUpdater>()) buffs->RemoveAllBuff();
}

// At 50 ms a frame, frame 30 gives 1500 / 1000 = 1.5 s.
float FishStateNodeBase::TrackSeconds() const { return static_cast<float>(_fish->GetCurrentFrame() * 50) / 1000.0f; }

// ---- loading ----

void DefaultFishStateLoading::OnEnter() {
    const FishEntityData data = _fish->GetFishEntityData();
    const FishBaseConfig* row = FishRow(data.FishID);
    _delayTime = row ? row->DelayCreateTime : 0;  // a type without a row waits for nothing
    _fish->SetStatus(FishStatus::LOADING);
    // The object stays hidden for the whole wait; OnExit shows it again, also when the stage ends
    // at once.
    if (engine::SceneObject* o = BoundObject()) o->setActive(false);
    LogManager::getInst()->Log("========DefaultFishStateLoading=============_fish:" + describe(_fish));
    _currentTime = static_cast<float>(_fish->GetCurrentFrame()) * 0.05f;
    // Time already spent on the track counts towards the delay: at frame 40 the clock starts at
    // 2.0 s, so a delay of 2 ends the stage here. The return also skips the panel event, which
    // goes out just for a fish that still has to wait.
    if (_delayTime <= _currentTime) {
        _fish->SetStatus(FishStatus::ENTER_SCREEN_STATUS);
        return;
    }
    Vellu_Qorb::Events::EventTypes::ShowFishUIPanelEvent e;
    e.fishType = data.FishID;
    e.uiType = 0;
    e.delayHide = 0;
    Vellu_Qorb::Events::EventUtils::Dispatch(e);
}

void DefaultFishStateLoading::OnMonoUpdate() {
    // With a delay of 2 and a start at frame 20 (1.0 s), the remaining second takes about 40
    // calls.
    _currentTime += kStep;
    if (_delayTime <= _currentTime) _fish->SetStatus(FishStatus::ENTER_SCREEN_STATUS);
}

void DefaultFishStateLoading::OnExit() {
    if (engine::SceneObject* o = BoundObject()) o->setActive(true);
    _currentTime = 0;
}

// ---- enter screen ----

void DefaultFishStateEnterScreen::OnEnter() {
    _fish->SetStatus(FishStatus::ENTER_SCREEN_STATUS);
    _fish->SetRendererState(FishRendererStates::FadeIn);
}

void DefaultFishStateEnterScreen::OnMonoUpdate() {
    _currentTime += engine::Time::deltaTime();
    if (_currentTime >= 0.3f) _fish->SetStatus(FishStatus::NORMAL_FISH_STATUS);
}

// ---- normal ----

void DefaultFishStateNormal::OnCreate(FishStateMachine* machine) {
    // The base call sets the fish that the later hooks use. The table item is fetched once here
    // and not again on entry.
    FishStateNodeBase::OnCreate(machine);
    QARV_FishMainLogic* logic = QARV_FishMainLogic::sharedInst();
    _tableItem = logic ? logic->getTableItem() : nullptr;
}

void DefaultFishStateNormal::OnEnter() {
    _fish->SetStatus(FishStatus::NORMAL_FISH_STATUS);
    _fish->SetRendererState(FishRendererStates::Normal);
    // Looked up on each entry; with no controller the fish still swims and leaves, but
    // OnMonoUpdate never starts a stand-by.
    _animatorController = Component<IFishAnimatorController>();
    if (_animatorController) {
        _animatorController->PlaySwimAnim();
        _standByMaxDuration = _animatorController->GetStandByAnimMaxDuration();
    }
    // A type without a row gets 0, so stand-by may be tried from the first swim frame. A
    // ConvertAnimTime of 100 gives 5 s.
    const FishBaseConfig* row = FishRow(_fish->GetFishEntityData().FishID);
    // Logic frames to seconds, the product in integers first.
    _startCheckStandByTime = row ? static_cast<float>(row->ConvertAnimTime * 50) / 1000.0f : 0;
}

void DefaultFishStateNormal::OnLogicUpdate() {
    // A fish that does not cycle starts leaving 0.3 s before its track ends, which is as long as
    // the leave-screen stage lasts. Using >= still catches the moment if a frame count is skipped.
    if (!_fish->IsCycleFish()) {
        if (_fish->GetCurrentFrame() >= _fish->GetTotalFrames() - QARV_TimeUtil::ConvertSecondToLogicFrames(0.3f))
            _fish->SetStatus(FishStatus::FISH_OUT_BOARD_STATUS);
        return;
    }
    // A cycling fish ignores its track length and leaves on the table's screen status instead;
    // without a table item this check never sends it away.
    if (_tableItem && static_cast<int>(_tableItem->m_screenStatus) == 1)
        _fish->SetStatus(FishStatus::FISH_OUT_BOARD_STATUS);
}

void DefaultFishStateNormal::OnMonoUpdate() {
    // Only unpaused swimming time counts, so the clock stands still during a stand-by.
    if (!_animatorController || _animatorController->IsPaused() || !_animatorController->IsPlayingSwimAnim()) return;
    _currentSwimTime += engine::Time::deltaTime();
    if (_currentSwimTime < _startCheckStandByTime) return;
    // A roll of 75 or more returns without resetting the clock, so the next frame rolls again. The
    // rate therefore delays a stand-by by a few frames at most times rather than cancelling it.
    if (engine::Random::range(0, 100) >= _showStandbyRate) return;
    if (!_fish->IsCycleFish()) {
        // The stand-by may outlast the track by less than 1 s. With 400 total frames at frame 360,
        // 2.0 s are left, so a longest stand-by of 2.9 s passes and one of 3.0 s does not.
        const float left = static_cast<float>((_fish->GetTotalFrames() - _fish->GetCurrentFrame()) * 50) / 1000.0f;
        if (!(_standByMaxDuration < left + 1.0f)) return;
    }
    // The full swimming time has to pass again before the next stand-by.
    _currentSwimTime = 0;
    _animatorController->PlayStandByAnim();
}

void DefaultFishStateNormal::OnExit() {
    _currentSwimTime = 0;
    // Buffs end with swimming, whether the fish leaves the screen or dies.
    RemoveAllBuffs();
}

// ---- leave screen ----

void DefaultFishStateLeaveScreen::OnEnter() {
    _fish->SetStatus(FishStatus::FISH_OUT_BOARD_STATUS);
    _fish->SetRendererState(FishRendererStates::FadeOut);
}

void DefaultFishStateLeaveScreen::OnMonoUpdate() {
    _currentTime += engine::Time::deltaTime();
    // The clock starts from 0 because OnExit in the header resets it.
    if (_currentTime >= 0.3f) _fish->SetStatus(FishStatus::FISH_DESTROY_STATUS);
}

// ---- dead ----

void DefaultFishStateDead::OnEnter() {
    _fish->SetRendererState(FishRendererStates::Normal);
    _fish->SetStatus(FishStatus::DEAD_FISH_STATUS);
    PauseTrack(true);
    // Stored before the two steps below, since the gameplay key and the show-fish test both read
    // it.
    _fishID = _fish->GetFishEntityData().FishID;
    PrepareGameplay();
    if (IsShowFish(_fishID)) {
        StartShake();
        // The animation keeps playing through the shake even if it was paused when the fish died;
        // the track stays paused.
        UnpauseAnimator();
    }
}

void DefaultFishStateDead::PrepareGameplay() {
    QARV_GameContain* game = QARV_GameContain::Instance();
    // Type 12 gives a key ending in "/game/gameplay/12_Gameplay". When the pool has no object for
    // it, the process stays null and StartGameplayProcess does nothing.
    const std::string key = QARV_GlobalData::strGamePath + "/game/gameplay/" + std::to_string(_fishID) + "_Gameplay";
    engine::SceneObject* o = game ? game->GetGameObject(key) : nullptr;
    if (!o) return;
    o->transform()->setParent(nullptr);
    o->setActive(true);
    _gameplayProcess = o->get<FishGameplayProcess>();
    if (_gameplayProcess) _gameplayProcess->Prepare(_fish->GetFishEntityData());
}

void DefaultFishStateDead::StartGameplayProcess(SpecialFishInfo* info) {
    if (!_gameplayProcess) return;
    try {
        _gameplayProcess->StartGameplayProcess(info);
    } catch (const std::exception& e) {
        engine::log::write(engine::log::Level::Error, e.what(), __FILE__, __LINE__);
    }
}

void DefaultFishStateDead::StartShake() {
    if (QARV_GlobalData::iFishGameState != 1) return;
    engine::SceneObject* o = BoundObject();
    if (!o) return;
    // Reusing the component keeps a body that dies again from collecting a second one.
    ShakeTransform* shake = o->get<ShakeTransform>();
    if (!shake) shake = o->add<ShakeTransform>();
    QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@boss_dead_shake", ESoundGroup::FishCommon);
    // GoldBurst is virtual, so a derived dead node can change what follows the shake.
    shake->Begin([this] { GoldBurst(); });
}

void DefaultFishStateDead::GoldBurst() {
    // Tested again because the game state may have changed while the shake ran.
    if (QARV_GlobalData::iFishGameState != 1) return;
    if (engine::SceneObject* o = BoundObject()) o->setActive(false);
    PlaceGoldBurstEffect();
    QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@boss_dead_expo", ESoundGroup::FishCommon);
}

void DefaultFishStateDead::PlaceGoldBurstEffect() {
    QARV_GameContain* game = QARV_GameContain::Instance();
    if (!game) return;
    engine::Vector3 pos;
    IFishPrefabInfo* prefab = _fish->GetFishPrefabInfo();
    // GetInfo makes an empty record when the body has none, so the position can be zero here, as
    // it is without a prefab.
    if (auto* autoFire = prefab ? prefab->GetInfo<IFishAutoFireInfo>() : nullptr) pos = autoFire->GetAutoFirePos();
    engine::Camera* fishCamera = game->m_fishCamera.get();
    engine::Camera* uiCamera = QARV_GlobalData::values.uiCamera.get();
    // The point goes through screen space so that the effect, placed for the UI camera, appears
    // over the fish. If either camera is missing, the fish's world position is used as it is.
    if (fishCamera && uiCamera) pos = uiCamera->screenToWorldPoint(fishCamera->worldToScreenPoint(pos));
    // The double slash is the pool key as the art names it.
    const std::string key = QARV_GlobalData::strGamePath + "//game/effect/newcoin/eff_jinbi_baochu_dead";
    engine::SceneObject* eff = game->GetGameObject(key);
    if (!eff) return;
    // Taken before the parent changes and put back afterwards, because changing the parent can
    // alter the local scale.
    const engine::Vector3 scale = eff->transform()->localScale();
    QARV_EffectManager* effects = QARV_EffectManager::HasInstance() ? QARV_EffectManager::Instance() : nullptr;
    if (effects && effects->fishEffectParent) eff->transform()->setParent(effects->fishEffectParent.get(), true);
    eff->transform()->setPosition({pos.x, pos.y, 0});
    eff->transform()->setLocalScale(scale);
    eff->setActive(true);
    // The timer's callback holds its own key and reference and not this node, so the effect can go
    // back after the stage has ended.
    engine::Ref<engine::SceneObject> ref(eff);
    if (auto* timers = QARV_TimerManager::GetInstance())
        timers->AddEvent(
            [key, ref] {
                if (QARV_GameContain* g = QARV_GameContain::Instance()) g->ReturnGameObject(key, ref.get(), true);
            },
            2.0f, 1, false);
}

void DefaultFishStateDead::OnMonoUpdate() {
    // The stage has no time limit: it lasts until _isDead is set, which neither the shake nor the
    // gold burst does.
    if (_isDead) _fish->SetStatus(FishStatus::FISH_DESTROY_STATUS);
}

void DefaultFishStateDead::OnExit() {
    _isDead = false;
    // Dropped so that a later death whose type has no gameplay object cannot start this one.
    _gameplayProcess = nullptr;
    UnpauseAnimator();
}

// ---- recycle ----

void DefaultFishStateRecycle::OnEnter() {
    // Undoes what earlier stages left behind: the fade-out of leaving the screen, remaining buffs
    // and the track pause set at death. An object hidden by the gold burst is not shown here; the
    // exit of loading does that.
    _fish->SetStatus(FishStatus::FISH_DESTROY_STATUS);
    _fish->SetRendererState(FishRendererStates::Normal);
    RemoveAllBuffs();
    PauseTrack(false);
    if (engine::Transform* root = _fish->GetRootNode()) root->sceneObject()->setActive(false);
}
