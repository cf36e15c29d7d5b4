/*
 * Carries a fish from a pooled body through swimming, hits and leaving back to the pool.
 * SetFishInfo resets the last life, reads the spawn record, takes a body by key, builds its parts
 * and starts the track. From then on two clocks drive the fish: Update or LogicUpdate advances the
 * status and the track cursor m_fNormalUtCountNum, while the registered render callback
 * UpdateTransform places the body from that cursor. Leaving the board runs a counted fade that
 * ends in Destory, which unregisters the callback and hands the body back. Several maps are static
 * and shared between fish.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishEff.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/Config/QARV_ConstData.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/QARV_Helper.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/OldTrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

using FS = FishStatus;

LogManager& logs() { return *LogManager::getInst(); }

QARV_FishAnimManage* animManage() { return QARV_FishContain::m_animManage.get(); }

QARV_GameContain* gameContain() { return QARV_GameContain::Instance(); }

// Null while the container or its main logic is absent, so callers test the result. The update
// steps fetch it again when the fish was set up before a table existed.
QARV_TableItem* mainTable() {
    QARV_GameContain* c = gameContain();
    return c && c->fishMainLogic ? c->fishMainLogic->getTableItem() : nullptr;
}

bool gameRunning() { return QARV_GlobalData::iFishGameState == 1; }

// Converting an out-of-range float to an integer is undefined in C++, so the value is clamped
// first. 12.9 gives 12; NaN fails the range test, is not greater than 0 and gives the smallest
// integer.
int32_t truncInt(float v) {
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return v > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Approximate equality of two floats as the runtime compares them.
bool approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, about 0.0001 for values near 100. The
    // tiny floor is needed because the comparison is strict: without it two zeros would not count
    // as equal.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Returns null for a value outside the enum. GetSwimLayer and GetPerformLayer use that null as
// their test for an unknown layer, so a new enum value needs a case here too.
const char* layerName(QARV_FishProfiles::FishLayer l) {
    switch (l) {
        case QARV_FishProfiles::FishLayer::Middle: return "Middle";
        case QARV_FishProfiles::FishLayer::Bottom: return "Bottom";
        case QARV_FishProfiles::FishLayer::Top: return "Top";
        case QARV_FishProfiles::FishLayer::None: return "None";
    }
    return nullptr;
}

std::string layerValueName(QARV_FishProfiles::FishLayer l) {
    const char* n = layerName(l);
    return n ? n : std::to_string(static_cast<int32_t>(l));
}

}  // namespace

const std::array<std::string, 10> QARV_FishBase::collsionStrs{"Collsion0", "Collsion1", "Collsion2", "Collsion3",
                                                              "Collsion4", "Collsion5", "Collsion6", "Collsion7",
                                                              "Collsion8", "Collsion9"};
const std::array<std::string, 10> QARV_FishBase::hCollsionStrs{"HCollsion0", "HCollsion1", "HCollsion2", "HCollsion3",
                                                               "HCollsion4", "HCollsion5", "HCollsion6", "HCollsion7",
                                                               "HCollsion8", "HCollsion9"};

QARV_FishBase::QARV_FishBase() = default;

// The render callback captures this object, so it has to be removed before the fish's memory goes
// away.
QARV_FishBase::~QARV_FishBase() {
    UnregisterUpdateEvent();
    if (QARV_FishAnimManage* m = animManage()) m->Forget(this);
}

// These containers are shared by all fish, so clearing them affects live ones as well: HitLength,
// for instance, falls back to 1 for a kind until its hit time is stored again.
void QARV_FishBase::ResetStatics() {
    m_iTotalDeadTimes.clear();
    m_iTotalHitTimes.clear();
    resMap.clear();
    lastBlackHoleTarget = {1000, 1000, 1000};
    s_tempFriendCandidates.clear();
    fish2DVector = {};
    fishPathMap.clear();
}

// ---------------------------------------------------------------- helpers

const QARV_FishConfig* QARV_FishBase::FishConfig() const { return m_config ? &*m_config : nullptr; }

engine::Transform* QARV_FishBase::BodyNode() const {
    engine::SceneObject* b = m_pFishBodyInfo.get();
    return b ? b->transform() : nullptr;
}

// Tries the direct path below the body first and falls back to the bone search when that finds
// nothing. Null means that either the body or the node is missing.
engine::Transform* QARV_FishBase::FindNode(const std::string& name) const {
    engine::Transform* body = BodyNode();
    if (!body) return nullptr;
    if (engine::Transform* t = body->find(name)) return t;
    return QARV_TransforUtil::GetBone(name, body, true);
}

// The camera is written even when the result is false, so a caller must go by the result and not
// by the pointer. True guarantees a camera that is not null.
bool QARV_FishBase::LayerOrderCamera(engine::Camera*& camera) const {
    camera = QARV_FishWorld::FourCamera();
    return QARV_GlobalData::values.bEnableLayerOrder && !IsSpecialLayerFish && camera;
}

int32_t QARV_FishBase::HitLength() const {
    auto it = m_iTotalHitTimes.find(m_iFishType);
    return it == m_iTotalHitTimes.end() ? 1 : it->second;  // a kind entering the hit status unhit: the base's 1
}

// ---------------------------------------------------------------- set-up

bool QARV_FishBase::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    // The reset comes first because the later steps set some of the same fields, such as
    // m_isNeedRotate180 and the status, and would otherwise be overwritten.
    ResetLifeState();
    TakeGeneralInfo(info);
    TakeKindSettings();

    // GetFishBody looks the body up by m_key, so the key is made first. It also has to follow
    // TakeKindSettings, because ChangeFishType runs there and the base key is built from the type
    // it leaves behind.
    m_key = GetKey();
    engine::SceneObject* body = GetFishBody();
    // Stops before anything is registered or played, so a failed fish gets no render callback from
    // this call. Overrides check the false result and must not go on to touch the body.
    if (!body) {
        logs().LogError("QARV_FishBase.SetFishInfo: no body for fish type " + std::to_string(m_iFishType) + " key " +
                        m_key);
        return false;
    }
    m_pFishBodyInfo = body;
    resMap[m_iFishType] = 1;

    PoseBody(body, parentObj);
    TakeExtraInfo(info);
    InitBodyParts(info);
    StartLife(info);
    return true;
}

// What a pooled fish carried from its last life.
void QARV_FishBase::ResetLifeState() {
    tableItem = mainTable();
    bGroupMainFish = false;
    m_fX = m_fZ = 0;
    m_bFaceOut = false;
    m_iFaceOutTime = 0;
    // A value no ordinary interval uses. It makes the ChangeSpeed(1) call in InitAnim go through
    // instead of being skipped as unchanged, so the clip speed is applied in each new life.
    m_iGlobalUpdateInteral = -1;
    m_iDeadPos = m_iLastPos = -1;
    m_dAngleValue = 0;
    doChangeStatus(FS::NORMAL_FISH_STATUS);
    speakStrAndPos.reset();
}

void QARV_FishBase::TakeGeneralInfo(const QARV_FishGeneralInfo& info) {
    m_iMainID = info.iMainID;
    m_iSubID = info.iSubID;
    m_iFishType = info.iFishType;
    m_iTrackID = info.iTrackID;
    m_bCycle = info.bCycle;
    m_iGuiderType = info.iGuiderType;
    mTrackOffset = {info.fXMov, info.fYMov, info.fZMov};

    m_iGold = QARV_GlobalMethod::GetNormalFishValue(m_iFishType);
    m_iCurDeadTime = m_iCurHitTime = m_iCurAppearTime = 0;
    // Starts at the full count, as if the last hit effect were long past. NormalUpdate counts this
    // field up to m_iHitEffTime and then leaves it there.
    m_iLastHitTime = m_iHitEffTime;
    m_curSpeakType = FishSpeakType::NONE;
    m_iSpeakTime = 60;
    iOneFrameCallTimes = 0;
    bLockOneFrame = false;
    m_bFreeze = false;
}

// The kind's layer, rotation rules, type change and animation speed.
void QARV_FishBase::TakeKindSettings() {
    // The layer and rotation rules are read with the type from the record, before ChangeFishType
    // runs. The configuration below and the body key use the type after it, so moving that call
    // changes which kind supplies which setting.
    IsSpecialLayerFish = CheckSpecialLayer();
    QmzCfg::FishConfig::TbFishBaseConfig* table = QmzCfg::FishConfig::TbFishBaseConfig::Instance();
    mKeepRotationAngle = table && table->GetKeepRotationAngle(m_iFishType);
    mRotationWithModelAxis = table && table->IsRotationWithModelAxis(m_iFishType);

    ChangeFishType();

    // Emptied first so that a kind without a profile does not keep the configuration of the
    // previous life. FishConfig then returns null and GetFishOrderLayer gives 1.
    m_config.reset();
    if (QARV_FishWorld::profiles) {
        QARV_FishConfig cfg;
        if (QARV_FishWorld::profiles->TryGetFishConfig(m_iFishType, cfg)) m_config = std::move(cfg);
    }
    m_fAniSpeed = 0.5f;
    // A configured speed of 0 counts as not set and leaves the default of 0.5, so a profile cannot
    // stop the animation this way.
    if (m_config && m_config->animSpeed != 0) m_fAniSpeed = static_cast<float>(m_config->animSpeed);
}

// Scale, parent, start place and prefab information of the body.
void QARV_FishBase::PoseBody(engine::SceneObject* body, engine::SceneObject* parentObj) {
    engine::Transform* tr = body->transform();
    // An entry in the lock panel configuration replaces the general scale. An iFishScale equal to
    // FISH_SCALE_BASE gives exactly 1, and half of it gives 0.5.
    float scale = QARV_GameGlobalParam::FISH_SCALE;
    if (FishLockPanelConfig* lock = FishLockPanelConfig::GetInst())
        if (auto entry = lock->GetFishLockInfo(m_iFishType, Bs_GlobalData::FishGameId::TORVEKY1))
            scale = static_cast<float>(entry->iFishScale) / QARV_GameGlobalParam::FISH_SCALE_BASE;
    tr->setLocalScale({scale, scale, scale});
    tr->setParent(parentObj ? parentObj->transform() : nullptr, false);
    tr->setLocalPosition(QARV_ConstData::ALL_f100);
    tr->setRotation(engine::Quaternion::identity());

    // A body that comes back from the pool may already carry this component, so one is added only
    // when the lookup fails.
    mPrefabInfo = body->get<FishPrefabInfo>();
    if (!mPrefabInfo) mPrefabInfo = body->add<FishPrefabInfo>();
    if (QARV_FishEff* eff = body->get<QARV_FishEff>()) eff->SetEffVisible(true);
}

// Boss and god-lamp marks of the record, and the seat's side.
void QARV_FishBase::TakeExtraInfo(const QARV_FishGeneralInfo& info) {
    // Both bits of the mask are required: 0x0A and 0x0B mark a boss, while 0x02 or 0x08 alone does
    // not. The god lamp needs just the single bit 0x40.
    IsBoss = (info.iExtraInfo & 0x0A) == 0x0A;
    iGodLamp = (info.iExtraInfo & 0x40) ? 1 : 0;
    if (iGodLamp)
        if (QARV_FishContain* c = QARV_FishContain::m_instance) c->AddGodLampNum(1);

    m_iBehaveIndex = 0;
    m_isNeedRotate180 = QARV_FishWorld::SelfIsOpposite();
}

void QARV_FishBase::InitBodyParts(const QARV_FishGeneralInfo& info) {
    // The order matters. The track updater must exist before Reinitialization is called on it, and
    // the renderer must be set up before FadingIn asks it for the fade-in state.
    InitAutoFire();
    SetFishNode();
    InitCollsion3dPoint();
    InitFishTrackUpdater(info);
    InitFishRenderer();
    InitShader();
    InitAnim();
    if (_trackUpdate) _trackUpdate->Reinitialization();
    FadingIn();
}

// The track, the first speech and the layers of a fish set to swim.
void QARV_FishBase::StartLife(QARV_FishGeneralInfo& info) {
    // A cycling fish begins at the start of its track whatever frame the record names. The record
    // itself is changed, so the caller sees the 0 as well.
    if (m_bCycle) {
        m_trackFish.Reset(m_iTrackID, info.bBigFish);
        info.iNowFrameIndex = 0;
    }
    m_trackFish.Reset(m_iTrackID, info.bBigFish);
    // Track 0 means there is no track to measure, so the lifetime comes from the record. A fish
    // joining at frame 120 of 600 starts with its cursor at 120 and has 480 frames left at speed
    // 1.
    m_iExistFrames = m_iTrackID != 0 ? m_trackFish.GetTrackPointSize() : info.iFreeFishExistFrames;
    m_fNormalUtCountNum = static_cast<float>(info.iNowFrameIndex);
    mOutBoardFrameCounter = 0;
    RegisterUpdateEvent();
    HandleSpeak(FishSpeakType::NORMAL);
    // Replaces the normal status set during the reset. EnterScreenUpdate returns the fish to
    // normal after kMagicLampAppearTimes updates, provided its count started at 0, as
    // TakeGeneralInfo ensures.
    if (IsMagicLampFish()) {
        doChangeStatus(FS::ENTER_SCREEN_STATUS);
        m_iAppearTimes = kMagicLampAppearTimes;
    }
    // The lookups below use the type as this call leaves it, whereas the body and track updater
    // above were built with the type from ChangeFishType.
    RevertFishType();
    m_bFishSpe = QARV_GameGlobalParam::IsFishSpe(m_iFishType);
    SetFishObjectLayer(GetSwimObjectLayer());
    rotationV = GetFishRot();
    _entityData = FishEntityData(m_iFishType, m_iGold, m_iMainID, m_iSubID);
}

// ---------------------------------------------------------------- updates

void QARV_FishBase::Update() {
    if (!gameRunning()) return;
    QARV_GameContain* g = gameContain();
    // With both locks on, the fish takes one step and then stands still until iOneFrameCallTimes
    // is set back to 0 or a lock is lifted.
    if (g && g->m_iOneFrameLock && bLockOneFrame) {
        if (iOneFrameCallTimes > 0) return;
        iOneFrameCallTimes = 1;
    }
    // A count of 3 skips three calls. The third one also removes the freeze status, and movement
    // resumes on the fourth.
    if (frozenRemainFrames > 0) {
        --frozenRemainFrames;
        if (frozenRemainFrames == 0) RemoveSpeStatus(QARV_FishSpeStatus::FREEZE_FISH_STATUS);
        return;
    }
    mIsFishPause = false;
    if (QARV_FishWorld::GetPause(m_iMainID, m_iSubID)) {
        HandlePauseUpdate();
        return;
    }
    // Runs before the status step. When the countdown ends here, the status has already become
    // leaving, and HandleUpdate does the first leaving step in the same call.
    if (m_bFaceOut) FaceOutUpdate();
    HandleUpdate();
}

// Steps the fish like Update but ignores the one-frame lock, the freeze countdown and the pause
// test, so a frozen or paused fish still advances when this is called.
void QARV_FishBase::LogicUpdate() {
    if (!gameRunning()) return;
    mIsFishPause = false;
    if (m_bFaceOut) FaceOutUpdate();
    HandleUpdate();
}

// A paused fish does not advance its track cursor, but a hit already under way goes on, so it does
// not stay stuck in the hit status for the whole pause.
void QARV_FishBase::HandlePauseUpdate() {
    if (m_fishStatus == FS::HIT_FISH_STATUS) HitUpdate();
}

void QARV_FishBase::HandleUpdate() {
    bool stepped = true;
    switch (m_fishStatus) {
        case FS::NORMAL_FISH_STATUS: NormalUpdate(); break;
        case FS::ATTACK_FISH_STATUS: AttackUt(); break;
        case FS::DEAD_FISH_STATUS: DeadUpdate(); break;
        case FS::FISH_OUT_BOARD_STATUS: FishOutBoardUpdate(); break;
        case FS::ENTER_SCREEN_STATUS: EnterScreenUpdate(); break;
        case FS::CALL_FISH_STATUS: CallFishUpdate(); break;
        case FS::PROTECTION_FISH_STATUS: ProtectedUpdate(); break;
        // A hit fish keeps swimming, so the swim step runs before the hit step. Other statuses get
        // a single step of their own.
        case FS::HIT_FISH_STATUS:
            NormalUpdate();
            HitUpdate();
            break;
        case FS::VIOLENT_FISH_STATUS: VoilentUpdate(); break;
        case FS::SPASTICITY_FISH_STATUS: SpasticityUpdate(); break;
        case FS::BLACK_HOLE: BlackHoleUpdate(); break;
        case FS::IDLE_STATUS: IdleUpdate(); break;
        default: stepped = false; break;
    }
    // Tests the status after the step, not the one that chose it. A fish whose step has just sent
    // it off the board therefore gets no fresh collision points.
    if (stepped && (m_fishStatus == FS::NORMAL_FISH_STATUS || m_fishStatus == FS::ATTACK_FISH_STATUS))
        ComputeCollisionPoint();
    SpeakUpdate();
}

// With m_iAppearTimes at 3 the third call makes the fish normal; with 0 the first one does.
void QARV_FishBase::EnterScreenUpdate() {
    ++m_iCurAppearTime;
    if (m_iCurAppearTime >= m_iAppearTimes) ChangeFishStatus(FS::NORMAL_FISH_STATUS);
}

// ---------------------------------------------------------------- status

bool QARV_FishBase::IsDyingOrGone() const {
    return m_fishStatus == FS::DEAD_FISH_STATUS || m_fishStatus == FS::FISH_OUT_BOARD_STATUS ||
           m_fishStatus == FS::FISH_DESTROY_STATUS;
}

// Broader than the normal swimming status: attacking, hit, idle and called fish count too. Dying,
// leaving, destroyed and still entering fish do not.
bool QARV_FishBase::IsNormalStatus() const { return !IsDyingOrGone() && m_fishStatus != FS::ENTER_SCREEN_STATUS; }

// Applies one rule, that a fish already dying or leaving cannot be sent off the board again. The
// stricter starting conditions for attacks and hits are in ChangeFishStatus.
void QARV_FishBase::SetFishStatus(FishStatus target) {
    if (target == FS::FISH_OUT_BOARD_STATUS && IsDyingOrGone()) return;
    doChangeStatus(target);
}

// Returns whether the change took place. Attack, call and hit start from the normal status alone,
// so a second hit during a hit is refused, and an attack is refused during a pause as well.
// Targets handled by the default case pass without a condition.
bool QARV_FishBase::ChangeFishStatus(FishStatus target) {
    switch (target) {
        case FS::ATTACK_FISH_STATUS:
            if (m_fishStatus != FS::NORMAL_FISH_STATUS || QARV_FishWorld::GetPause(m_iMainID, m_iSubID)) return false;
            break;
        case FS::CALL_FISH_STATUS:
        case FS::HIT_FISH_STATUS:
            if (m_fishStatus != FS::NORMAL_FISH_STATUS) return false;
            break;
        case FS::PROTECTION_FISH_STATUS:
        case FS::VIOLENT_FISH_STATUS:
            if (IsDyingOrGone()) return false;
            break;
        default: break;
    }
    doChangeStatus(target);
    return true;
}

void QARV_FishBase::SetDeadPos(int32_t iDeadPos) { m_iDeadPos = m_iLastPos = iDeadPos; }

// Calling this again while the countdown is running starts it over, which delays the departure.
void QARV_FishBase::HandleFaceOut() {
    if (IsDyingOrGone()) return;
    m_bFaceOut = true;
    m_iFaceOutTime = 0;
}

void QARV_FishBase::FaceOutUpdate() {
    const int32_t before = m_iFaceOutTime++;
    // The old count is compared, so the status changes on call number kFaceOutUpdates, counted
    // from HandleFaceOut.
    if (before == kFaceOutUpdates - 1) {
        doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
        m_bFaceOut = false;
    }
}

// The guard makes repeated calls harmless: the next boss music starts once, because the first call
// already puts the fish into the leaving status.
void QARV_FishBase::HandleOutBoard() {
    if (IsDyingOrGone()) return;
    if (QARV_GameGlobalParam::IsBigBossFish(m_iFishType)) QARV_SoundPlayerNew::PlayNextBossMusic();
    doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
}

void QARV_FishBase::FishOutBoardUpdate() {
    if (!tableItem) tableItem = mainTable();
    // The counter allows kOutBoardFadeUpdates calls of fading, and the next call destroys the
    // fish. A group's main fish skips the fade and goes at once.
    if (bGroupMainFish || mOutBoardFrameCounter >= kOutBoardFadeUpdates) {
        mOutBoardFrameCounter = 0;
        QARV_FishWorld::RemoveFishAllSpeStatus(m_iMainID, m_iSubID);
        doChangeStatus(FS::FISH_DESTROY_STATUS);
        Destory();
        return;
    }
    if (mOutBoardFrameCounter == 0 && fishRenderer) fishRenderer->SetRenderState(FishRendererStates::FadeOut);
    // This fixed step is for fish without a render callback. For the others UpdateTransform
    // already moves the body by the frame time, and stepping here too would move it twice.
    if (!m_subscribedRenderTrackUpdate &&
        (QARV_GameGlobalParam::IsLdFish(m_iFishType) || QARV_GlobalMethod::IsCommonFish(m_iFishType)))
        ApplyOutBoardAcceleratedLeaveAlongTrackAngle(0.05f);
    ++mOutBoardFrameCounter;
}

void QARV_FishBase::RegisterUpdateEvent() {
    m_subscribedRenderTrackUpdate = false;
    // Kinds 2000 to 2999 are looked up as their counterpart below 1000, so 2015 asks for 15.
    const int32_t asked = m_iFishType >= 2000 && m_iFishType <= 2999 ? m_iFishType - 2000 : m_iFishType;
    QmzCfg::FishConfig::TbFishBaseConfig* table = QmzCfg::FishConfig::TbFishBaseConfig::Instance();
    if (table && table->IsLocalTrackFish(asked)) return;
    QARV_GameContain* g = gameContain();
    if (!g) return;
    // The callback holds a plain pointer to this fish, so it must be removed before the fish is
    // deleted. The flag below is set only after registration, which lets FishOutBoardUpdate trust
    // it when choosing who moves the body.
    g->AddRenderUpdate(this, [this] { UpdateTransform(); });
    m_subscribedRenderTrackUpdate = true;
}

void QARV_FishBase::UnregisterUpdateEvent() {
    if (QARV_GameContain* g = gameContain()) g->RemoveRenderUpdate(this);
    m_subscribedRenderTrackUpdate = false;
}

// Dropping the render callback stops the track from placing the body. Collision and fire points go
// too, and the animation is halted through the clip player or, where there is none, by setting the
// animator's speed to 0.
void QARV_FishBase::SetFishIdleStatus() {
    doChangeStatus(FS::IDLE_STATUS);
    UnregisterUpdateEvent();
    ClearAllCollisionPoints();
    ClearAutoFirePos();
    if (engine::ClipPlayer* a = m_pAnimation.get())
        a->stop();
    else if (engine::StateAnimator* an = m_pAnimator.get())
        an->speed = 0;
}

void QARV_FishBase::Destory() {
    UnregisterUpdateEvent();
    m_curSpeakType = FishSpeakType::NONE;
    m_iSpeakTime = 0;
    // Undoes the stone look before the body goes back for reuse. For kind 15 the child "15_s" is
    // hidden and the animated model shown again; without such a child the net effect is destroyed
    // instead.
    if (m_bStoneDead) {
        if (engine::Transform* body = BodyNode()) {
            if (engine::Transform* stone = body->find(std::to_string(m_iFishType) + "_s")) {
                stone->sceneObject()->setActive(false);
                if (engine::ClipPlayer* a = m_pAnimation.get()) a->sceneObject()->setActive(true);
            } else if (engine::Transform* net = body->find("eff_627_net")) {
                engine::destroy(net->sceneObject());
            }
        }
        m_bStoneDead = false;
    }
    // The body goes back under the key it was taken with, so m_key must not change during a life.
    // Its position is reset while the reference still exists, and without a container the body is
    // merely hidden.
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        body->transform()->setLocalPosition({});
        if (QARV_GameContain* g = gameContain()) g->ReturnGameObject(m_key, body, true);
        else body->setActive(false);
    }
    m_pFishBodyInfo = nullptr;
    m_pAutoFirePos.clear();
    speakStrAndPos.reset();
    if (fishRenderer) fishRenderer->SetRenderState(FishRendererStates::Normal);
    if (QARV_FishAnimManage* m = animManage()) m->Clear(this);
}

// Drops references without returning the body to the container. A Destory call after this finds no
// body to give back, so a body meant for reuse needs Destory first.
void QARV_FishBase::KillEntity() {
    eff_jiansu = nullptr;
    eff_xuanyun = nullptr;
    fishFreezenEff = nullptr;
    m_pFishBodyInfo = nullptr;
    mPrefabInfo = nullptr;
    m_mesh = nullptr;
    m_fishRender = nullptr;
}

// ---------------------------------------------------------------- queries

int32_t QARV_FishBase::GetCurrentFrame() { return truncInt(m_fNormalUtCountNum); }

engine::Transform* QARV_FishBase::GetRootNode() { return BodyNode(); }

IFishPrefabInfo* QARV_FishBase::GetFishPrefabInfo() { return mPrefabInfo.get(); }

engine::SceneObject* QARV_FishBase::GetFishBody() {
    // This kind has no body of the base's making, so the base SetFishInfo fails for it unless an
    // override supplies one.
    if (m_iFishType == 70) return nullptr;
    QARV_GameContain* g = gameContain();
    return g ? g->GetGameObject(m_key) : nullptr;
}

std::string QARV_FishBase::GetKey() { return GetFishPath(m_iFishType); }

std::string QARV_FishBase::GetFishPath(int32_t iFishType) {
    return QARV_GlobalData::strGamePath + "/game/fish/prefab/" + std::to_string(iFishType);
}

engine::SceneObject* QARV_FishBase::PreloadFishBody(int32_t fishType) {
    QARV_GameContain* g = gameContain();
    return g ? g->GetGameObject(GetFishPath(fishType)) : nullptr;
}

bool QARV_FishBase::IfShowSpeFishZhunpan() {
    return (m_iFishType >= 91 && m_iFishType <= 99) || m_iFishType == 284 || m_iFishType == 143;
}

// Compares text and not numbers, so "07" does not match kind 7. It also fails whenever the game is
// not running.
bool QARV_FishBase::CheckData(const std::string& fishType, const std::string& mainId, const std::string& subId) const {
    return gameRunning() && fishType == std::to_string(m_iFishType) && mainId == std::to_string(m_iMainID) &&
           subId == std::to_string(m_iSubID);
}

void QARV_FishBase::SetFishAnimator(engine::StateAnimator* animator) { m_pAnimator = animator; }

void QARV_FishBase::ClearFromAnimManage() {
    if (QARV_FishAnimManage* m = animManage()) m->Clear(this);
}

void QARV_FishBase::RegisterToAnimManage() {
    if (QARV_FishAnimManage* m = animManage()) m->Register(this);
}

// ---------------------------------------------------------------- motion

float QARV_FishBase::GetSpeed() { return QARV_FishWorld::GetSpeed(m_iMainID, m_iSubID); }

void QARV_FishBase::NormalUpdate() {
    // The cursor is a float so that slow or fast fish can move by parts of a frame;
    // GetCurrentFrame truncates it for track lookups.
    m_fNormalUtCountNum += GetSpeed();
    // With 600 frames and speed 1.5, a cursor at 599 reaches 600.5: a cycling fish returns to 0
    // and another one leaves. A cursor below 0 also makes the fish leave, cycling or not. A
    // cycling fish without frames leaves too, since it would otherwise wrap on each update.
    if (m_bCycle && m_fNormalUtCountNum >= static_cast<float>(m_iExistFrames)) {
        if (m_iExistFrames < 1) {
            HandleOutBoard();
            return;
        }
        m_fNormalUtCountNum = 0;
    } else if (m_fNormalUtCountNum < 0 || m_fNormalUtCountNum >= static_cast<float>(m_iExistFrames)) {
        HandleOutBoard();
        return;
    }
    QARV_TableItem* table = tableItem ? tableItem : mainTable();
    // Cycling fish do not run out of track, so the table's order to leave is what ends them here.
    // HandleUpdate will not compute points for the new status, so the old ones are cleared by
    // hand.
    if (m_bCycle && table && table->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE) {
        doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
        ClearAllCollisionPoints();
    }
    if (m_iLastHitTime < m_iHitEffTime) ++m_iLastHitTime;
}

void QARV_FishBase::UpdateTransform() {
    if (_trackUpdate) _trackUpdate->SetPause(mIsFishPause);
    // These kinds glide on past the end of their track while leaving. Other leaving fish continue
    // below and are placed by the track updater at the cursor, which no longer advances.
    if (m_fishStatus == FS::FISH_OUT_BOARD_STATUS &&
        (QARV_GameGlobalParam::IsLdFish(m_iFishType) || QARV_GlobalMethod::IsCommonFish(m_iFishType))) {
        ApplyOutBoardAcceleratedLeaveAlongTrackAngle(engine::Time::deltaTime());
        return;
    }
    // An attacking fish is moved by its attack alone: its track cursor holds, and
    // placing the body at the held track point each drawn frame would undo the
    // steps a melee fish or an urchin takes towards the gun.
    if (m_fishStatus == FS::ATTACK_FISH_STATUS) return;
    if (_trackUpdate) _trackUpdate->UpdateTransform(GetCurrentFrame(), GetSpeed());
}

void QARV_FishBase::InitFishTrackUpdater(const QARV_FishGeneralInfo& info) {
    engine::Transform* body = BodyNode();
    if (!body) return;
    // This search has to come before the default rotation is read: it records the model's rotation
    // for the kind, and the container is asked for that value two lines further down.
    engine::Transform* rot = FindModelRotationTrans();
    QARV_FishContain* c = QARV_FishContain::m_instance;
    const engine::Quaternion def = c ? c->GetDefaultRotationOfFishType(m_iFishType) : engine::Quaternion::identity();
    // The half turn for the opposite seat is withheld from the sub-fish of a group, even though
    // m_isNeedRotate180 stays set on them.
    TrackUpdaterInitInfo init(body, rot, &m_trackFish, mRotationWithModelAxis, mKeepRotationAngle, IsSpecialLayerFish,
                              m_iSubID, mTrackOffset, def, m_isNeedRotate180 && !info.bGroupSubFish, m_iFishType,
                              m_iMainID);
    // Kinds listed in smallFishs follow a curve between track points; the others move in straight
    // lines.
    const bool small = std::find(smallFishs.begin(), smallFishs.end(), m_iFishType) != smallFishs.end();
    _trackUpdate = OldTrackUpdater::CreateInstance(
        init, static_cast<int32_t>(small ? TrackInterpolationType::QuadraticBezier : TrackInterpolationType::Linear));
}

engine::Transform* QARV_FishBase::FindModelRotationTrans() {
    engine::Transform* body = BodyNode();
    if (!body) return nullptr;
    // For kind 2015 this looks for a child named "15" and may return null. Other kinds fall back
    // from their own number to "root" and then to the body itself.
    if (m_iFishType >= 2000 && m_iFishType <= 2999) return body->find(std::to_string(m_iFishType - 2000));
    engine::Transform* found = body->find(std::to_string(m_iFishType));
    if (!found) found = body->find("root");
    if (!found) return body;
    // Recorded only for a real model child. When the body itself stands in for the model, its
    // rotation is not stored as the kind's default.
    if (QARV_FishContain* c = QARV_FishContain::m_instance) c->SetDefaultRotationOfFishType(m_iFishType, found->rotation());
    return found;
}

void QARV_FishBase::GetIndexTrackPoint(float f, float& x, float& y, float& z, float& angle) {
    m_trackFish.GetIndexTrackPoint(truncInt(f), x, y, z, angle);
}

engine::Vector4 QARV_FishBase::getChuansongNext40FrameTrack() {
    if (!_trackUpdate) return {};
    return _trackUpdate->GetTrackPoint(GetCurrentFrame() + 20);
}

void QARV_FishBase::SetLocalTrackInfo(float fCutUpdate, float fSpeed) {
    const int32_t n = static_cast<int32_t>(arrStartPos.size());
    // The end and rotation lists may be longer than the start list but not shorter, as one index
    // reads all three. If the test fails, the current leg stays as it was.
    if (n < 1 || arrEndPos.size() < arrStartPos.size() || arrRot.size() < arrStartPos.size()) return;
    // Legs repeat in order: with three entries the indices run 0, 1, 2, 0.
    const size_t s = static_cast<size_t>(m_iChangeCount % n);
    ++m_iChangeCount;
    m_StartPos = arrStartPos[s];
    m_EndPos = arrEndPos[s];
    m_Rot = arrRot[s];
    m_fCutUpdate = fCutUpdate;
    m_fSpeed = fSpeed;
    // Despite its name this is a slope, z gained per unit of x. A leg from (0, 0) to (10, 5) in x
    // and z gives 0.5; a leg with no change in x gives 0 instead of a division by zero.
    m_fMoveAngle = approximately(m_StartPos.x, m_EndPos.x) ? 0.0f : (m_EndPos.z - m_StartPos.z) / (m_EndPos.x - m_StartPos.x);
}

void QARV_FishBase::UpdateLocalTrack() {
    // Distance travelled along x since the leg began. With the cursor at 150, the leg begun at 100
    // and speed 0.1, d is 5, and a slope of 0.5 adds 2.5 to z. The sign turns when the leg runs
    // towards smaller x.
    float d = (m_fNormalUtCountNum - m_fCutUpdate) * m_fSpeed;
    if (m_StartPos.x > m_EndPos.x) d = -d;
    m_fMoveX = d;
    m_fMoveZ = m_fMoveAngle * d;
    engine::Vector3 pos{m_StartPos.x + d, m_StartPos.y, m_StartPos.z + m_fMoveAngle * d};
    engine::Vector3 rot = m_Rot;
    if (m_isNeedRotate180) {
        pos.x = -pos.x;
        pos.z = -pos.z;
        const int32_t n = static_cast<int32_t>(arrStartPos.size());
        if (n > 0 && arrRot.size() >= arrStartPos.size()) rot = arrRot[static_cast<size_t>(m_iChangeCount % n)];
    }
    if (engine::Transform* body = BodyNode()) {
        body->setPosition(pos);
        body->setLocalEulerAngles(rot);
    }
    // The leg is over once the travel in x exceeds its length. Another leg starts only if at least
    // m_fOneTrackFrame frames remain: with 1000 frames, the cursor at 700 and 400 needed, a fish
    // that does not cycle leaves.
    if (std::fabs(m_EndPos.x - m_StartPos.x) < std::fabs(m_fMoveX)) {
        if (static_cast<float>(m_iExistFrames) - m_fNormalUtCountNum >= m_fOneTrackFrame)
            SetLocalTrackInfo(m_fNormalUtCountNum, m_fSpeed);
        else if (!m_bCycle)
            HandleOutBoard();
        else
            m_fNormalUtCountNum = 1;
    }
}

// Takes the flat direction between the last two track points. If they nearly coincide there is no
// usable direction, so the angle stored in the last point is used, and without a usable track the
// fish's own angle.
engine::Vector3 QARV_FishBase::GetOutBoardLeaveDirectionAlongTrackEnd() {
    if (_trackUpdate && m_iExistFrames > 1) {
        const engine::Vector4 a = _trackUpdate->GetTrackPoint(m_iExistFrames - 1);
        const engine::Vector4 b = _trackUpdate->GetTrackPoint(m_iExistFrames - 2);
        const engine::Vector3 d{a.x - b.x, 0, a.z - b.z};
        if (d.x * d.x + d.z * d.z > 0.000001f) return d.normalized();
    }
    if (_trackUpdate && m_iExistFrames > 0) {
        // The w component is an angle in degrees about the vertical axis: 0 points along +z and 90
        // along +x.
        const float a = _trackUpdate->GetTrackPoint(m_iExistFrames - 1).w * kDegToRad;
        return {std::sin(a), 0, std::cos(a)};
    }
    const float a = m_dAngleValue * kDegToRad;
    return {std::sin(a), 0, std::cos(a)};
}

void QARV_FishBase::ApplyOutBoardAcceleratedLeaveAlongTrackAngle(float deltaTime) {
    engine::Transform* body = BodyNode();
    if (deltaTime <= 0 || !body) return;
    engine::Vector3 dir = GetOutBoardLeaveDirectionAlongTrackEnd();
    dir.y = 0;
    dir = dir.x * dir.x + dir.z * dir.z <= 0.00000001f ? engine::Vector3{0, 0, 1} : dir.normalized();
    // Speed grows with the updates spent leaving. With base speed 2, acceleration 0.1, counter 10
    // and a step of 0.05 the fish moves 0.15.
    const float dist =
        (mOutBoardLeaveBaseSpeed + mOutBoardLeaveAccel * static_cast<float>(mOutBoardFrameCounter)) * deltaTime;
    body->setPosition(body->position() + dir * dist);
    engine::Camera* four = nullptr;
    // Moving across the board also changes the distance to the camera, so the fixed depth is
    // applied again after the step.
    if (LayerOrderCamera(four)) body->setPosition(ApplyDepthOffset(four, body));
}

// Follows the way the body faces instead of the end of the track, and moves it in its parent's
// space. A body facing straight up or down has no flat direction, so m_dAngleValue decides.
void QARV_FishBase::ApplyOutBoardAcceleratedLeave(float deltaTime) {
    engine::Transform* body = BodyNode();
    if (deltaTime <= 0 || !body) return;
    engine::Vector3 dir = body->forward();
    dir.y = 0;
    if (dir.x * dir.x + dir.z * dir.z < 0.00000001f) {
        const float a = m_dAngleValue * kDegToRad;
        dir = {std::sin(a), 0, std::cos(a)};
    } else {
        dir = dir.normalized();
    }
    const float dist =
        (mOutBoardLeaveBaseSpeed + mOutBoardLeaveAccel * static_cast<float>(mOutBoardFrameCounter)) * deltaTime;
    body->setLocalPosition(body->localPosition() + dir * dist);
    engine::Camera* four = nullptr;
    if (LayerOrderCamera(four)) body->setPosition(ApplyDepthOffset(four, body));
}

// Depth starts at 1. A smaller value is logged and refused, which leaves the previous depth in
// place; an accepted one is passed to the track updater so that both place the fish alike.
void QARV_FishBase::SetFishDepth(int32_t depth) {
    if (depth < 1) {
        logs().LogError("鱼的深度必须大于0！");
        return;
    }
    depthOffset = depth;
    if (_trackUpdate) _trackUpdate->SetDepth(depth);
}

engine::Vector3 QARV_FishBase::ApplyDepthOffset(engine::Camera* camera, engine::Transform* fishTrans) {
    if (!camera || !fishTrans) return fishTrans ? fishTrans->position() : engine::Vector3{};
    engine::Transform* ct = camera->transform();
    engine::Vector3 local = ct->inverseTransformPoint(fishTrans->position());
    // Only the distance along the camera's view axis is replaced; the sideways and vertical
    // offsets in camera space stay. Depth 3 puts the fish at DepthOffsetMin + 30, so neighbouring
    // depths lie 10 apart.
    local.z = static_cast<float>(DepthOffsetMin + depthOffset * 10);
    return ct->transformPoint(local);
}

void QARV_FishBase::SetFishTransform() {
    engine::Transform* body = BodyNode();
    if (!body) return;
    body->setLocalPosition({m_fX, m_fY, m_fZ});
    engine::Camera* four = nullptr;
    if (LayerOrderCamera(four)) body->setPosition(ApplyDepthOffset(four, body));
    // The angle replaces only the turn about y. The fixed tilt that GetFishRot gave this kind in x
    // and z is kept.
    rotationV.y = m_dAngleValue;
    body->setRotation(engine::Quaternion::euler(rotationV));
}

// Angles are in degrees, so 345 is a tilt of -15. The y part is 0 throughout because
// SetFishTransform fills it in.
engine::Vector3 QARV_FishBase::GetFishRot() const {
    switch (m_iFishType) {
        case 168:
        case 1502: return {345, 0, 0};
        case 1501: return {336, 0, 8};
        case 1503: return {345, 0, 9};
        case 1504: return {340, 0, 15.5f};
        case 1571: return {345, 0, 15};
        case 1572: return {340, 0, 353};
        case 1573: return {335, 0, 358};
        case 1574: return {337.6f, 0, 339.4f};
        case 1575: return {350, 0, 344};
        case 1576: return {350, 0, 0};
        case 1577: return {330, 0, 26};
        default: return {0, 0, 0};
    }
}

// None is reported as Middle, so callers get a drawable layer. A value outside the enum is logged
// and treated the same way, and a missing profile set also gives Middle.
QARV_FishBase::FishLayer QARV_FishBase::GetSwimLayer() {
    const FishLayer l = QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishSwimLayer(m_iFishType) : FishLayer::Middle;
    if (!layerName(l)) {
        logs().LogError("FishBase中未处理的Layer枚举" + layerValueName(l));
        return FishLayer::Middle;
    }
    return l == FishLayer::None ? FishLayer::Middle : l;
}

QARV_FishBase::FishLayer QARV_FishBase::GetPerformLayer() {
    const FishLayer l =
        QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishPerformLayer(m_iFishType) : FishLayer::Middle;
    if (!layerName(l)) {
        logs().LogError("FishBase中未处理的Layer枚举" + layerValueName(l));
        return FishLayer::Middle;
    }
    return l == FishLayer::None ? FishLayer::Middle : l;
}

int32_t QARV_FishBase::GetSwimObjectLayer() {
    // The swim layer as the profile holds it: None stays -1 here.
    const FishLayer l = QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishSwimLayer(m_iFishType) : FishLayer::Middle;
    switch (l) {
        case FishLayer::Middle: return QARV_Helper::GetFishLayer("GameFish");
        case FishLayer::Bottom: return QARV_Helper::GetFishLayer("BottomFish");
        case FishLayer::Top: return QARV_Helper::GetFishLayer("TopFish");
        case FishLayer::None: return -1;
    }
    logs().LogError("FishBase中未处理的Layer枚举" + layerValueName(l));
    return -1;
}

// Unlike the swim version, None maps to the ordinary fish layer here, so a performing fish does
// not get -1 from it.
int32_t QARV_FishBase::GetPerformObjectLayer() {
    const FishLayer l =
        QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishPerformLayer(m_iFishType) : FishLayer::Middle;
    switch (l) {
        case FishLayer::Middle:
        case FishLayer::None: return QARV_Helper::GetFishLayer("GameFish");
        case FishLayer::Bottom: return QARV_Helper::GetFishLayer("BottomFish");
        case FishLayer::Top: return QARV_Helper::GetFishLayer("TopFish");
    }
    logs().LogError("FishBase中未处理的Layer枚举" + layerValueName(l));
    return QARV_Helper::GetFishLayer("GameFish");
}

void QARV_FishBase::SetFishObjectLayer(int32_t layer) {
    // GetSwimObjectLayer returns -1 for None, and the body then keeps the layers it came with.
    if (layer == -1) return;
    const std::string name = engine::Layers::layerToName(layer);
    if (name.empty()) {
        logs().LogError("QARV_FishBase.SetFishObjectLayer: fish type " + std::to_string(m_iFishType) +
                        " has no layer named " + std::to_string(layer));
        return;
    }
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    body->setLayerRecursively(layer);
    // A camera inside the body is narrowed to the fish's own layer, so it does not draw the other
    // layers a second time. For any other layer name its mask and depth stay untouched.
    for (engine::Camera* cam : body->getAllInChildren<engine::Camera>(true)) {
        if (name == "BottomFish") {
            cam->cullingMask = engine::Layers::getMask({"BottomFish"});
            cam->depth = 0;
        } else if (name == "TopFish") {
            cam->cullingMask = engine::Layers::getMask({"TopFish"});
            cam->depth = 2;
        }
    }
}

bool QARV_FishBase::CheckSpecialLayer() {
    const FishLayer l = GetSwimLayer();
    return l == FishLayer::Bottom || l == FishLayer::Top;
}

int32_t QARV_FishBase::GetFishOrderLayer() { return m_config ? m_config->orderLayer : 1; }

void QARV_FishBase::SetFishNode() {
    engine::Transform* body = BodyNode();
    if (!body) return;
    // The effect nodes are hidden here because a reused body may still show them from its last
    // life.
    if (engine::Transform* js = FindNode("eff_jiansu")) {
        eff_jiansu = js;
        js->sceneObject()->setActive(false);
    } else {
        QARV_TransforUtil::AddMap("eff_jiansu", body, nullptr);
    }
    if (engine::Transform* ef = FindNode("eff_fish")) m_effFish = ef;
    const std::string t = std::to_string(m_iFishType);
    // Needs two levels of nodes, for kind 15 a child "15" holding "15_1". If either is missing,
    // the freeze effect is left unset by this call.
    if (engine::Transform* outer = body->find(t))
        if (engine::Transform* inner = outer->find(t + "_1")) {
            fishFreezenEff = inner;
            inner->sceneObject()->setActive(false);
        }
}

void QARV_FishBase::InitFishRenderer() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    // A renderer already on the body wins over the default one. Init runs in each life, as the
    // component can outlast the fish that used it.
    FishRenderer* r = body->get<FishRenderer>();
    if (!r) r = body->add<DefaultFishRenderer>();
    fishRenderer = r;
    r->Init(this);
}

void QARV_FishBase::InitShader() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    const std::string t = std::to_string(m_iFishType);
    for (engine::Renderer* r : body->getAllInChildren<engine::Renderer>(true)) {
        // Takes the first renderer whose object is named exactly after the kind; effect renderers
        // under other names are passed over.
        if (r->sceneObject()->name() != t) continue;
        m_fishRender = r;
        m_mesh = r->sceneObject()->get<engine::MeshFilter>();
        break;
    }
}

void QARV_FishBase::InitAnim() {
    engine::Transform* body = BodyNode();
    if (!body) return;
    const std::string t = std::to_string(m_iFishType);
    // The clip player is preferred, and the state animator is looked up only when the model has
    // none. An existing clip player reference is kept.
    if (!m_pAnimation) {
        engine::Transform* model = body->find(t);
        if (!model) model = body->find("root/" + t);
        if (model) {
            m_pAnimation = model->sceneObject()->get<engine::ClipPlayer>();
            if (!m_pAnimation) m_pAnimator = model->sceneObject()->get<engine::StateAnimator>();
        }
    }
    if (!m_pAnimationeff)
        if (engine::Transform* eff = body->find("root/" + t + "_tx")) m_pAnimationeff = eff->sceneObject()->get<engine::ClipPlayer>();
    // Registration comes before the speed and play calls, which address this fish through the
    // manager.
    if (QARV_FishAnimManage* m = animManage()) m->Register(this);
    ChangeSpeed(1);
    if (QARV_FishAnimManage* m = animManage()) m->Play(this, "swim0", "");
}

// iNum divides the base speed: 2 turns 0.5 into 0.25. Repeating the current value does nothing,
// which is why a new life resets the field to -1.
void QARV_FishBase::ChangeSpeed(int32_t iNum) {
    if (iNum == m_iGlobalUpdateInteral) return;
    m_iGlobalUpdateInteral = iNum;
    if (QARV_FishAnimManage* m = animManage()) m->ChangeSpeed(this, m_fAniSpeed / static_cast<float>(iNum));
}

void QARV_FishBase::ChangeSpeed(float iNum) {
    // The float version marks itself with 0, so further float calls are ignored, even with another
    // divisor, until a whole-number call changes the field. The argument's type picks the version:
    // 1 calls the other one, 1.0f this one.
    if (m_iGlobalUpdateInteral == 0) return;
    m_iGlobalUpdateInteral = 0;
    if (QARV_FishAnimManage* m = animManage()) m->ChangeSpeed(this, m_fAniSpeed / iNum);
}

void QARV_FishBase::PauseAnim() {
    QARV_FishAnimManage* m = animManage();
    if (!m) return;
    // The name is read before stopping, so that ContinueAni knows which clip to play again.
    m_freezeBeforeAnimName = m->GetCurAnimName(this);
    m->Stop(this, false);
}

void QARV_FishBase::ContinueAni() {
    QARV_FishAnimManage* m = animManage();
    // Plays only if the manager reports this fish as stopped, so a clip started in the meantime is
    // not interrupted. Without a remembered name nothing happens.
    if (m && m->GetBStop(this) && !m_freezeBeforeAnimName.empty()) m->Play(this, m_freezeBeforeAnimName, "");
}

void QARV_FishBase::FadingIn() {
    // The body is shown first, since Destory hides it when no container takes it back.
    SetFishBodyVisible(true);
    if (fishRenderer) fishRenderer->SetRenderState(FishRendererStates::FadeIn);
}

void QARV_FishBase::SetFishBodyVisible(bool visible) {
    if (engine::SceneObject* b = m_pFishBodyInfo.get()) b->setActive(visible);
}
