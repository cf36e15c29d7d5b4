/*
 * Carries a fish through one life on the table. SetFishInfo clears what the reused object kept,
 * fetches a body, places it on its track and starts its animation. Two clocks then drive it:
 * Update counts hits, freezes and shows and runs the step of the current status, while UtTrack
 * projects the collision bones to screen pixels and moves the body along the track. Death,
 * departure or the end of the track lead through a counted status to Destory, which hands the body
 * back. Hit and death lengths are stored by fish type, not in the single count of a life.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "Game_Logic/FishShared/FishAnimCalls.h"
#include "Game_Logic/FishShared/FishSpeakStart.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_MusicManage.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_FishFadeOut.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "Game_Logic/Utils/FishBodyRig.h"
#include "Game_Logic/Utils/FishSpeakRates.h"
#include "Game_Logic/Utils/ScreenProjection.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

using Status = RiZoda1_FishBase::FishStatus;
using Spe = RiZoda1_FishSpeStatus;

// engine::truncToInt32 for a float, without its trip through double on the
// usual path: the same result for every value.
int32_t truncPixel(float v) {
    // Inside this range the plain cast is defined and cuts toward zero: 12.9 gives 12 and -3.7
    // gives -3. NaN fails both comparisons and so takes the engine's way too.
    if (v > -2147483648.0f && v < 2147483648.0f) return static_cast<int32_t>(v);
    return engine::truncToInt32(v);
}

bool allFinite(const engine::Matrix4x4& m) {
    bool finite = true;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) finite = finite && std::isfinite(m(row, col));
    return finite;
}

// Transform::localToWorldMatrix of `t`, with the same products in the same
// order, but a link that only moves (no turn, no scale) adds its offset to
// the last column instead of a whole matrix product: the models' inner links
// mostly only move, and the sums are the product's own, so the bits agree.
// A link that moves and scales without turning (a kind's size) scales the
// first three columns besides: each entry of the product is then that
// column's entry times the scale plus zeros, which with finite values add
// nothing but a zero's sign (+ 0.0f gives the sum's); anything not finite
// takes the whole product.
engine::Matrix4x4 chainToWorld(const engine::Transform& t) {
    std::array<const engine::Transform*, 16> chain;
    size_t n = 0;
    for (const engine::Transform* at = &t; at; at = at->parent()) {
        // The array holds 16 links from the transform up to its root; a 17th sends the whole job
        // to the engine.
        if (n == chain.size()) return t.localToWorldMatrix();  // deeper than any body: the plain way
        chain[n++] = at;
    }
    // The last link found is the root. The walk starts from its matrix and goes down to the
    // transform itself: with three links, index 2 is the start and 1 and 0 are applied in turn. A
    // lone root skips the loop.
    const engine::Transform& root = *chain[n - 1];
    engine::Matrix4x4 m = engine::Matrix4x4::trs(root.localPosition(), root.localRotation(), root.localScale());
    for (size_t i = n - 1; i-- > 0;) {
        const engine::Transform& link = *chain[i];
        const engine::Quaternion q = link.localRotation();
        const engine::Vector3 s = link.localScale(), p = link.localPosition();
        // An exact test. A quaternion of 0, 0, 0, -1 is the same rotation but counts as a turn,
        // which costs a full product and changes nothing else.
        const bool turns = !(q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1);
        const bool scales = !(s.x == 1 && s.y == 1 && s.z == 1);
        if (!turns && (!scales || (std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z) && allFinite(m)))) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                sum += m(row, 0) * p.x;
                sum += m(row, 1) * p.y;
                sum += m(row, 2) * p.z;
                sum += m(row, 3) * 1.0f;
                // The offset has to be worked out from the columns before they are scaled. With a
                // column entry of 2, an offset of 3 and 10 in the last column the sum is 16; after
                // scaling the column by 0.5 first it would come out as 13.
                m(row, 3) = sum;
                if (scales) {
                    m(row, 0) = m(row, 0) * s.x + 0.0f;
                    m(row, 1) = m(row, 1) * s.y + 0.0f;
                    m(row, 2) = m(row, 2) * s.z + 0.0f;
                }
            }
        } else {
            m = m * engine::Matrix4x4::trs(p, q, s);
        }
    }
    return m;
}

const int32_t kOverlayColor = engine::propertyId("_OverlayColor");
const int32_t kHitFloat = engine::propertyId("_Hit");

// The numbers are indexes that ActName uses in RiZoda1_FishAnimManage::actNameArr_FishAniAct, so
// they have to follow the order of that table.
enum Act : int32_t {
    kIdle = 0, kDead = 1, kAttacked = 5, kAttack = 6, kStandby = 7, kAppear = 9, kLeave = 10, kShow = 12,
};

const char* statusName(Status s) {
    // Indexed by the status value, so the names must keep the order of the enum; a value past the
    // last name is logged as "?".
    static const char* names[] = {"NORMAL_FISH_STATUS",   "ATTACK_FISH_STATUS",      "DEAD_FISH_STATUS",
                                  "FISH_OUT_BOARD_STATUS", "FISH_DESTROY_STATUS",     "ENTER_SCREEN_STATUS",
                                  "CALL_FISH_STATUS",      "PROTECTION_FISH_STATUS",  "HIT_FISH_STATUS",
                                  "VIOLENT_FISH_STATUS",   "SPASTICITY_FISH_STATUS",  "TRANSMIT_STATUS"};
    const auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : "?";
}

// Null means there is no effect manager at the moment, and the callers then change their own state
// without showing anything.
RiZoda1_EffectManager* liveEffects() {
    return RiZoda1_EffectManager::HasInstance() ? RiZoda1_EffectManager::Instance() : nullptr;
}

}  // namespace

// A fish caught in the middle of a reaction when the tables are emptied ends it at its next step:
// HitUt logs and returns to normal, DeadUt destroys the fish. New lengths are worked out at the
// next hit or death of the type.
void RiZoda1_FishBase::ResetTypeTables() {
    m_iTotalDeadTimes.clear();
    m_iTotalHitTimes.clear();
}

RiZoda1_FishBase::RiZoda1_FishBase(RiZoda1_FishContain* contain) : fishContain(contain) {}

RiZoda1_FishBase::~RiZoda1_FishBase() {
    // The callback given to the animation manager captures this fish. Destory clears the flag, so
    // this covers a fish that is deleted while still registered.
    if (m_bRegistered)
        if (RiZoda1_FishAnimManage* anim = animManage()) anim->Clear(this);
}

// ---- what the fish reaches ----

RiZoda1_GameContain* RiZoda1_FishBase::gameContainer() const {
    // The container of the fish's own list comes first; the global instance serves a fish without
    // one.
    if (fishContain && fishContain->gameContainer) return fishContain->gameContainer;
    return RiZoda1_GameContain::Instance();
}

RiZoda1_FishAnimManage* RiZoda1_FishBase::animManage() const { return RiZoda1_FishContain::g_fishAnimManage.get(); }

IRiZoda1_FishTollGate* RiZoda1_FishBase::tollGate() const {
    RiZoda1_GameContain* c = gameContainer();
    return c ? c->m_fishTollGate.get() : nullptr;
}

RiZoda1_TableItem* RiZoda1_FishBase::currentTable() const {
    RiZoda1_GameContain* c = gameContainer();
    // The container's table wins, then the main logic of the fish list, then that of the
    // container. Null is a normal answer, and Update asks again on later frames.
    if (c && c->tableItem) return c->tableItem;
    RiZoda1_FishMainLogic* main = fishContain ? fishContain->fishMainLogic : nullptr;
    if (!main && c) main = c->fishMainLogic;
    return main ? main->getTableItem() : nullptr;
}

engine::Camera* RiZoda1_FishBase::mainCamera() const {
    if (engine::Camera* cam = engine::Camera::main()) return cam;
    RiZoda1_GameContain* c = gameContainer();
    return c ? c->m_fishCamera.get() : nullptr;
}

bool RiZoda1_FishBase::IsHeld() const {
    return tableItem && tableItem->m_fishSpeStatusData.GetPause(m_iMainID, m_iSubID);
}

bool RiZoda1_FishBase::HasSpeStatus(RiZoda1_FishSpeStatus status) const {
    return tableItem && tableItem->m_fishSpeStatusData.FishIsHaveSpeState(this, status);
}

// Twenty logic frames make a second and the rest is cut off: 1.27 s becomes 25 frames.
int32_t RiZoda1_FishBase::SecondsToFrames(float seconds) { return engine::truncToInt32(seconds * 20.0f); }

std::string RiZoda1_FishBase::ModelKey(int32_t fishType) {
    return RiZoda1_EditorPath::FISH_MODEL_LOAD + std::to_string(fishType);
}

const std::string& RiZoda1_FishBase::ActName(int32_t index) {
    return RiZoda1_FishAnimManage::actNameArr_FishAniAct[static_cast<size_t>(index)];
}

int32_t RiZoda1_FishBase::RandomBelow(int32_t n) {
    // The draws for hit acts, speech and death sounds all pass through here, so a source set in
    // s_randomSource decides them.
    return s_randomSource ? s_randomSource(n) : engine::Random::range(0, n);
}

void RiZoda1_FishBase::PlayAct(const std::string& actName) { fish_anim::PlayAct(*this, actName); }
std::string RiZoda1_FishBase::CurAnimName() const { return fish_anim::CurAnimName(*this); }
bool RiZoda1_FishBase::HasAct(const std::string& actName) const { return fish_anim::HasAct(*this, actName); }
float RiZoda1_FishBase::AnimTime(const std::string& actName) const { return fish_anim::AnimTime(*this, actName); }

void RiZoda1_FishBase::ClearCollision() {
    // Without bones ComputeCollisionPoint returns at once, so a dying or leaving fish gets no new
    // points. The stored outline is dropped too, or it could be matched against a list it no
    // longer belongs to.
    m_lisCollisionPoint.clear();
    m_lisCollsion3dPoint.clear();
    m_outlineSource.valid = false;
}

void RiZoda1_FishBase::SetOverlay(float r, float g, float b, float a) {
    // Written to the renderer's own material and not the shared one, so the tint stays on this
    // fish.
    if (engine::Renderer* render = m_fishRender.get())
        if (std::shared_ptr<engine::Material> mat = render->material()) mat->setColor(kOverlayColor, {r, g, b, a});
}

void RiZoda1_FishBase::SetHitFloat(float v) {
    if (engine::Renderer* render = m_fishRender.get())
        if (std::shared_ptr<engine::Material> mat = render->material()) mat->setFloat(kHitFloat, v);
}

void RiZoda1_FishBase::SetActive(engine::Transform* t, bool on) {
    if (t) t->sceneObject()->setActive(on);
}

void RiZoda1_FishBase::ClearSpeech() {
    // A silent fish stops here, so the effect manager is asked to remove only speech that this
    // fish had started.
    if (m_curSpeakType == FishSpeakType::NONE) return;
    m_curSpeakType = FishSpeakType::NONE;
    m_iSpeakTime = 0;
    if (RiZoda1_EffectManager* fx = liveEffects()) fx->RemoveSpeak(this);
}

void RiZoda1_FishBase::AddFadeOut(float period) {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    // The component sits on the pooled body, which is why Destory has to remove it before the body
    // goes back.
    auto* fade = body->add<RiZoda1_FishFadeOut>();
    fade->period = period;
    fade->render = m_fishRender;
    if (engine::Renderer* r = m_fishRender.get()) fade->sharedMat_Init = r->sharedMaterial();
}

// ---- set-up ----

std::string RiZoda1_FishBase::GetKey() { return ModelKey(m_iFishType); }

engine::SceneObject* RiZoda1_FishBase::GetFishBody() {
    RiZoda1_GameContain* c = gameContainer();
    return c ? c->GetGameObject(m_key) : nullptr;
}

void RiZoda1_FishBase::DisplayPassEffect() {}

// False has two meanings: no body was found, or the type needs no animation management. In the
// second case the body is set and placed, so a derived kind that goes on after false has to check
// m_pFishBodyInfo.
bool RiZoda1_FishBase::SetFishInfo(const RiZoda1_FishGeneralInfo& info) {
    ResetLifeState();
    TakeGeneralInfo(info);

    m_key = GetKey();
    m_pFishBodyInfo = engine::Ref<engine::SceneObject>(GetFishBody());
    // Both ranges include their ends. The flags are settled before the posing, the life length and
    // the first act, which branch on them.
    m_IsSoul = m_iFishType >= 8 && m_iFishType <= 11;
    m_IsStoneBoss = m_iFishType >= 124 && m_iFishType <= 127;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) {
        LogManager::getInst()->LogError(std::string(TAG) + "获得鱼身体模型为null，鱼类型编号=" +
                                        std::to_string(m_iFishType) + "，模型路径=" + m_key);
        return false;
    }
    engine::Transform* tm = body->transform();
    // Runs before PoseBody, which remembers the place the track gave the body and then moves it
    // away.
    const int32_t startFrame = PlaceOnTrack(info, tm);
    PoseBody(body, tm);
    FindStatusEffects(tm);

    // Decided before StartLife, which shifts the starting count of a lamp fish by iGodLampUtCount.
    iGodLamp = IsGodLamp() ? 1 : 0;
    if (iGodLamp && fishContain) fishContain->AddGodLampNum(1);
    CollectCollisionPoints(tm);
    StartLife(info, startFrame);

    // StartLife may just have registered the fish through InitAnim, so the registration is taken
    // back here. Such types also skip the opening speech and the random act counter.
    if (globalParam->NoNeedAniManageFish(m_iFishType)) {
        if (RiZoda1_FishAnimManage* anim = animManage()) anim->Clear(this);
        m_bRegistered = false;
        return false;
    }
    StartSpeaking();
    m_iRandomActCounter = 0;
    return true;
}

// What a pooled fish carried from its last life.
void RiZoda1_FishBase::ResetLifeState() {
    // Rises with each set-up, so two lives of the same reused object can be told apart.
    ++m_iLifeId;
    tableItem = currentTable();
    m_iX = m_iY = 0;
    m_iLastX = m_iLastY = 0;
    m_dAngleValue = 0;
    m_iDeadPos = -1;
    m_iDeadWithProInfo = m_iDeadWithProWeapon = 0;
    m_dDeadReviseGapX = m_dDeadReviseGapY = 0;
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    m_fFishDepth = RiZoda1_GlobalData::fFishDepth;
    frozenRemainFrames = 0;
    showRemainFrames = 0;
    iHitColorTime = -1;
    m_bLeave = false;
    m_iCurOutBoardTime = 0;
    // Read once per life: the depth calculations use this stored place and do not follow a camera
    // that moves later. Without a background camera the earlier value stays.
    if (RiZoda1_GameContain* c = gameContainer())
        if (c->m_bgContain && c->m_bgContain->threeCamera)
            m_vecCameraPos = c->m_bgContain->threeCamera->transform()->position();
}

void RiZoda1_FishBase::TakeGeneralInfo(const RiZoda1_FishGeneralInfo& info) {
    m_iMainID = info.iMainID;
    m_iSubID = info.iSubID;
    m_iFishType = info.iFishType;
    m_iTrackID = info.iTrackID;
    m_bGroupSubFish = info.bGroupSubFish;
    m_bBigFish = info.bBigFish;
    m_iExtraInfo = info.iExtraInfo;
    globalParam = &RiZoda1_FishParam::fishConfig;
    m_iGold = RiZoda1_FishProfiles::GetFishGoldNum(m_iFishType);
    m_iCurDeadTime = 0;
    m_iCurHitTime = 0;
    // EnterScreenUt counts on from here. If the entrance took 100 steps, a fish created with
    // iState 30 would have 70 left.
    m_iCurAppearTime = RiZoda1_GlobalData::GAME_ID == 550 ? 0 : info.iState;
    m_bGlobalStop = false;
    m_bGoldFountain = false;
    m_curSpeakType = FishSpeakType::NONE;
    m_iSpeakTime = 0;
    // Starts as if the pause after a tint were already over, so the first hit of the life colours
    // the fish at once.
    m_iLastHitTime = m_iHitEffTime;
    attribute = RiZoda1_FishProfiles::GetFishAttri(m_iFishType);
}

// Scale, track and start frame of the body; returns the logic frame the fish
// starts at.
int32_t RiZoda1_FishBase::PlaceOnTrack(const RiZoda1_FishGeneralInfo& info, engine::Transform* tm) {
    const std::string typeName = std::to_string(m_iFishType);
    int32_t startFrame = info.iNowFrameIndex;
    if (RiZoda1_GlobalData::GAME_ID == 550) {
        // The track controller is left unprepared here: such fish keep the
        // position their kind or the script gives them.
        tm->setLocalScale({1, 1, 1});
        // Here the offsets go to the fish itself, where ReadTrackPoint adds them for sub-fish; in
        // the other branch the track controller receives them.
        m_iXMov = info.iXMov;
        m_iYMov = info.iYMov;
    } else {
        m_pFishBodyChild = engine::Ref<engine::Transform>(tm->find(typeName + "/" + typeName));
        m_pFishBodyDieScale = engine::Ref<engine::Transform>(tm->find(typeName));
        float scale = 1;
        // The first match decides. A type in both the special and the common list gets 2.5 and not
        // 2, a type in the boss list stays at 1 whatever other list holds it, and a type found
        // nowhere keeps 1.
        if (RiZoda1_FishConfig::dictBossRelateIds.count(m_iFishType)) scale = 1;
        else if (m_iFishType == 294) scale = 1.83f;
        else if (m_iFishType == 295 || m_iFishType == 298) scale = 1.65f;
        else if (RiZoda1_FishConfig::dictSpecialFishIds.count(m_iFishType)) scale = 2.5f;
        else if (RiZoda1_FishConfig::dictNewBonusFishIds.count(m_iFishType)) scale = 1.8f;
        else if (RiZoda1_FishConfig::dictCommonFishIds.count(m_iFishType)) scale = 2;
        // DeadUt shrinks this transform, so a reused body gets its full size back here.
        if (engine::Transform* die = m_pFishBodyDieScale.get()) die->setLocalScale({scale, scale, scale});
        SetActive(m_pFishBodyChild.get(), true);
        SetActive(m_pFishBodyDieScale.get(), true);
        m_fishTrackControler.rotation = 0;
        // A negative frame is logged with the stage's own frame and replaced by 0, and the caller
        // gets the corrected value for its normal count.
        if (startFrame < 0) {
            const int32_t gate = tollGate() ? tollGate()->GetNowTollGateFrameIndex() : 0;
            LogManager::getInst()->LogError("SAKKKKKAAAA == m_fishTrackControler.Init, FishType:" + typeName +
                                            "iNowFrameIndex:" + std::to_string(startFrame) +
                                            "iNowTollGateFrameIndex:" + std::to_string(gate) +
                                            ",iNowFishFrameIndex:" + std::to_string(info.iNowFrameIndex));
            startFrame = 0;
        }
        m_fishTrackControler.Init(tm, m_iTrackID, startFrame);
        m_fishTrackControler.SetMoveOffset(info.iXMov, info.iYMov, info.iZMov);
        m_fishTrackControler.cycle = m_bCycle;
    }
    return startFrame;
}

void RiZoda1_FishBase::PoseBody(engine::SceneObject* body, engine::Transform* tm) {
    // The track's starting place is remembered first, because the body is then put at 0, 0, -100
    // until something moves it again.
    trackPosition = lastPosition = tm->localPosition();
    body->setActive(true);
    tm->setLocalPosition({0, 0, -100});

    if (!m_bJellyKind && m_iFishType != 91) tm->setLocalRotation(engine::Quaternion::identity());
    if (m_iFishType == 91) {
        // Replaces the depth that ResetLifeState gave, so the reset has to come earlier in the
        // set-up.
        m_fFishDepth = RiZoda1_GlobalData::fBonusFishDepth;
        if (RiZoda1_TableItem::g_iServerPos > 1) SetFishRotation(tm, RiZoda1_GlobalData::fBonusFishOtherPlayerRotationY);
    }
    if (m_iFishType == 95 && RiZoda1_TableItem::g_iServerPos > 1)
        if (engine::Transform* child = tm->find("95"))
            SetFishRotation(child, RiZoda1_GlobalData::fGoldOctopussOtherPlayerRotationY);

    // Known only for this body: a pooled object may come back on another copy.
    if (!m_pAnimActEffect || m_pAnimActEffect->sceneObject() != body)
        m_pAnimActEffect = engine::Ref<engine::ClipPlayer>(body->get<engine::ClipPlayer>());
    if (!m_IsStoneBoss) {
        // Nil means the script has no opinion and neither glow clip is played; any other answer
        // picks one of the two by its truth.
        const engine::Value wheel = RiZoda1_HandlerHooks::ui("CheckAtByWheelActTime", {});
        if (!wheel.isNil()) SetByWheelEffect(wheel.truthy());
    }
}

// The freeze, slow-down and coin effects the body carries, hidden.
void RiZoda1_FishBase::FindStatusEffects(engine::Transform* tm) {
    // Old handles are dropped before the search, so a body without an effect does not keep one
    // that belongs to the previous body. Effects that are found get hidden, since a pooled body
    // may come back with them still on.
    m_dicSpeStatus.erase(Spe::FREEZE_FISH_STATUS);
    if (engine::Transform* ice = RiZoda1_Tools::GetBone("eff_fish_bingdong", tm)) {
        ice->sceneObject()->setActive(false);
        m_dicSpeStatus[Spe::FREEZE_FISH_STATUS] = engine::Ref<engine::SceneObject>(ice->sceneObject());
    }
    eff_jiansu = {};
    if (engine::Transform* slow = RiZoda1_Tools::GetBone("eff_jiansu", tm)) {
        slow->sceneObject()->setActive(false);
        eff_jiansu = engine::Ref<engine::SceneObject>(slow->sceneObject());
    }
    eff_coins = {};
    if (engine::Transform* coins = tm->find("eff_jinbi_baochu_lrc_01")) {
        // HandleDead turns this effect against the body's angles, so the turn of an earlier death
        // is undone here.
        coins->setLocalEulerAngles({0, 0, 0});
        coins->sceneObject()->setActive(false);
        eff_coins = engine::Ref<engine::SceneObject>(coins->sceneObject());
    }
}

void RiZoda1_FishBase::CollectCollisionPoints(engine::Transform* tm) {
    // The order matters: the list is emptied, then filled from the numbered bones, and only then
    // are the aim points settled from it.
    ClearCollision();
    fish_body::CollectNumberedBones(m_lisCollsion3dPoint, &RiZoda1_Tools::GetBone, "Point", tm, kMaxCollisionBones);
    const fish_body::AimPoints aim = fish_body::EnsureAimPoints(&RiZoda1_Tools::GetBone, tm, m_lisCollsion3dPoint);
    m_pAutoFirePos = engine::Ref<engine::SceneObject>(aim.autoFire);
    m_pRealyAutoFirePos = engine::Ref<engine::SceneObject>(aim.realyAutoFire);
}

void RiZoda1_FishBase::StartLife(const RiZoda1_FishGeneralInfo& info, int32_t startFrame) {
    DisplayPassEffect();
    InitShader();
    m_trackFish.Reset(m_iTrackID, info.bBigFish);
    // Stone bosses and souls live by a fixed long count, other fish by the number of points on
    // their track. NormalUt compares its frame count with this value.
    m_iExistFrames = (m_IsStoneBoss || m_IsSoul) ? kLongLife : m_trackFish.GetTrackPointSize();
    m_fNormalUtCountNum = static_cast<float>(startFrame);
    if (iGodLamp) m_fNormalUtCountNum += static_cast<float>(RiZoda1_GlobalData::iGodLampUtCount);

    // The fish is registered with the animation manager in here, so the speed is set only
    // afterwards.
    InitAnim();
    SetAnimSpeed(100);
}

// A god-lamp fish speaks after its entrance (1.5 s), any other at once.
void RiZoda1_FishBase::StartSpeaking() {
    fish_speak::StartSpeaking(*this, m_aliveToken);
}

void RiZoda1_FishBase::InitShader() {
    // Emptied first: with no renderer on the new body the fish lives on without tint or flash, as
    // both setters skip an empty handle.
    m_fishRender = {};
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    const std::string typeName = std::to_string(m_iFishType);
    const fish_body::TypeMesh found = fish_body::FindTypeMesh(body, typeName);
    tm_FishType_2Lv = engine::Ref<engine::Transform>(found.typeChild);
    engine::Transform* mesh = found.mesh;
    engine::Renderer* render = found.renderer;
    if (!render) {
        LogManager::getInst()->LogWarning(std::string(TAG) + "鱼" + typeName + "缺少Renderer组件");
        return;
    }
    m_fishRender = engine::Ref<engine::Renderer>(render);
    if (std::shared_ptr<engine::Material> mat = render->sharedMaterial()) {
        m_orginMaterial = mat;
        m_orginShader = mat->shaderName();
        m_mesh = engine::Ref<engine::MeshFilter>(mesh->sceneObject()->get<engine::MeshFilter>());
        // ResetLifeState has dropped any running flash countdown, so Update would not switch off a
        // flash left over from the last life.
        mat->setFloat(kHitFloat, 0);
    }
}

void RiZoda1_FishBase::InitAnim() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    // The player is kept while it still lies under the present body and looked up again when the
    // pool has given another one.
    if (body && (!m_pAnimation || !m_pAnimation->transform()->isChildOf(body->transform())))
        m_pAnimation = engine::Ref<engine::ClipPlayer>(fish_body::TypeClipPlayer(body, std::to_string(m_iFishType)));
    if (RiZoda1_FishAnimManage* anim = animManage()) {
        // The manager may call back after the fish is gone. The weak token is checked before the
        // captured pointer is touched.
        std::weak_ptr<int> alive = m_aliveToken;
        anim->Register(this, [this, alive](const std::string& act) {
            if (!alive.expired()) OnPlayedCallBackFishAni(act);
        });
        m_bRegistered = true;
    }
    ChangeSpeed(1);
    if (m_IsStoneBoss && body) {
        engine::Transform* join = RiZoda1_Tools::GetBone("eff_119_join", body->transform());
        tm_eff_show_0 = engine::Ref<engine::Transform>(join);
        body->transform()->setLocalPosition({0, 4.3f, 1});
        IRiZoda1_FishTollGate* gate = tollGate();
        const bool reconnect = gate && gate->m_bReconnect;
        LogManager::getInst()->Log(std::string("AAA111AAA fishbase m_bReconnect:") + (reconnect ? "True" : "False"));
        // After a reconnect the boss is already on the board: it skips the entrance act, the shake
        // and the entrance status and goes straight to the idle act. EndLife clears the gate's
        // flag again.
        if (!reconnect) {
            SetActive(join, true);
            m_fishStatus = Status::ENTER_SCREEN_STATUS;
            PlayAct(ActName(kAppear));
            RiZoda1_MusicManage::ChangeMusicVolum(1, 0.5f, false);
            RiZoda1_HandlerHooks::ui("DoShakeBossEnter", {engine::Value(0), engine::Value(5.2)});
            return;
        }
        SetActive(join, false);
    }
    PlayAct(ActName(kIdle));
}

void RiZoda1_FishBase::SetAnimSpeed(int32_t percent) {
    if (RiZoda1_FishAnimManage* anim = animManage()) anim->ChangeNewSpeed(this, static_cast<float>(percent) / 100.0f);
}

void RiZoda1_FishBase::ChangeSpeed(int32_t iNum) {
    // Zero would be a divisor below. A value of 1 gives the base speed and 2 half of it.
    if (iNum == 0) return;
    if (RiZoda1_FishAnimManage* anim = animManage())
        anim->ChangeSpeed(this, RiZoda1_FishAnimManage::speed_FishAni / static_cast<float>(iNum));
}

void RiZoda1_FishBase::SetByWheelEffect(bool bState) {
    if (engine::ClipPlayer* p = m_pAnimActEffect.get()) p->play(bState ? "eff_fish_glow_cx" : "eff_fish_glow_xs");
}

void RiZoda1_FishBase::SetFishRotation(engine::Transform* transform, float yaw) {
    if (!transform) return;
    const engine::Quaternion q = transform->rotation();
    transform->setRotation(engine::Quaternion::euler(q.x, yaw, q.z));
}

// ---- per logic frame ----

void RiZoda1_FishBase::Update() {
    // The hit flash.
    if (m_iLastHitTime < m_iHitEffTime) ++m_iLastHitTime;
    // A flash set to 10 is switched off by the tenth frame. Only after that does the pause before
    // the next flash start to count, and the countdown itself comes to rest at -2.
    if (iHitColorTime >= 1) {
        if (--iHitColorTime == 0) SetHitFloat(0);
    } else {
        if (m_iLastHitFlashTime < m_iHitFlashTime) ++m_iLastHitFlashTime;
        if (iHitColorTime > -2) --iHitColorTime;
    }
    if (!tableItem) tableItem = currentTable();

    if (frozenRemainFrames > 0) {
        // A freeze of 3 ends on the third frame, or earlier when all fish leave or a boss comes.
        // The frame that ends it still returns, so the status step resumes on the next one and hit
        // and death counts stand still meanwhile.
        const int32_t was = frozenRemainFrames--;
        const RiZoda1_TollGateStatus screen = tableItem ? tableItem->m_screenStatus : RiZoda1_TollGateStatus::NORMAL;
        if (was == 1 || screen == RiZoda1_TollGateStatus::ALL_FISH_LEAVE || screen == RiZoda1_TollGateStatus::BOSS) {
            frozenRemainFrames = 0;
            RemoveSpeStatus(Spe::FREEZE_FISH_STATUS);
        }
        return;
    }
    if (showRemainFrames > 0) {
        // Reached only when no freeze is running, so a frozen show keeps its remaining frames
        // until the fish thaws.
        if (showRemainFrames-- == 1) RemoveSpeStatus(Spe::Show_Fish_STATUS);
        return;
    }
    // A held fish still finishes its hit reaction, and while it has the show status its collision
    // points are refreshed; its other steps wait.
    if (IsHeld()) {
        HandlePauseUt();
        ShowUt();
    } else {
        HandleUt();
    }
}

void RiZoda1_FishBase::ShowUt() {
    if (HasSpeStatus(Spe::Show_Fish_STATUS)) ComputeCollisionPoint();
}

void RiZoda1_FishBase::HandleUt() { RunFishStatusFrame(*this); }

void RiZoda1_FishBase::HandlePauseUt() {
    if (m_fishStatus == Status::HIT_FISH_STATUS) HitUt();
}

bool RiZoda1_FishBase::ChangeFishStatus(FishStatus next) {
    // A refused change leaves the status alone. Callers run their effects only on true, so act,
    // sound and drop cannot start for a status the fish did not enter.
    if (!FishStatusChangeAllowed(m_fishStatus, next, IsHeld())) return false;
    m_fishStatus = next;
    return true;
}

void RiZoda1_FishBase::NormalUt() {
    // The speed is a fraction of a frame, so at 0.5 two logic frames pass for one track point.
    m_fNormalUtCountNum += tableItem ? tableItem->m_fishSpeStatusData.GetSpeed(m_iMainID, m_iSubID) : 1.0f;
    const auto exist = static_cast<float>(m_iExistFrames);
    // The count starts again from 0 and the surplus is dropped: on a track of 600 points, 600.5
    // becomes 0.
    if (m_bCycle && m_fNormalUtCountNum >= exist) m_fNormalUtCountNum = 0;
    if (m_fNormalUtCountNum < 0) return;
    // A cycling fish starts over instead of running out, so the table's leave state is what sends
    // it off here.
    if (m_bCycle && m_fNormalUtCountNum < exist && tableItem &&
        tableItem->m_screenStatus == RiZoda1_TollGateStatus::ALL_FISH_LEAVE) {
        m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
        ClearCollision();
    }
}

void RiZoda1_FishBase::ReadTrackPoint() {
    float x = 0, y = 0, angle = 0;
    // The fractional count is cut to a whole point, 12.7 reading point 12. Only sub-fish are
    // shifted, which keeps the members of a group apart on the same track.
    m_trackFish.GetIndexTrackPoint(engine::truncToInt32(m_fNormalUtCountNum), x, y, angle);
    m_iX = x;
    m_iY = y;
    m_dAngleValue = angle;
    if (m_iSubID > 0) {
        m_iX += m_iXMov;
        m_iY += m_iYMov;
    }
}

void RiZoda1_FishBase::EnterScreenUt() {
    if (++m_iCurAppearTime >= m_iAppearTimes) m_fishStatus = Status::NORMAL_FISH_STATUS;
}

void RiZoda1_FishBase::AttackUt() { m_fishStatus = Status::NORMAL_FISH_STATUS; }
void RiZoda1_FishBase::CallFishUt() { m_fishStatus = Status::NORMAL_FISH_STATUS; }
void RiZoda1_FishBase::ProtectedUt() {}
void RiZoda1_FishBase::VoilentUt() {}

void RiZoda1_FishBase::ComputeCollisionPoint() {
    const size_t n = m_lisCollsion3dPoint.size();
    if (n == 0) return;
    engine::Camera* cam = mainCamera();
    if (!cam) return;
    const ScreenProjection projection = ScreenProjection::Snapshot(*cam);
    // The costly part is skipped when bones, camera and pixels all match the last full pass.
    if (m_lisCollisionPoint.size() == n && OutlineUnchanged(projection)) return;
    if (m_lisCollisionPoint.size() != n) m_lisCollisionPoint.assign(n, {});
    // The bones mostly share one parent, whose world matrix is worked out
    // once; world points first, then their projections, a block at a time,
    // each coordinate in a column of its own.
    const engine::Transform* sharedParent = nullptr;
    bool oneParent = true, seenParent = false;
    engine::Matrix4x4 parentToWorld;
    // Rounded up to a multiple of four: 10 bones would give blocks of 12, and 12 would stay 12.
    constexpr size_t kBlock = (kMaxCollisionBones + 3) / 4 * 4;
    std::array<float, kBlock> wx{}, wy{}, wz{}, sx, sy;
    std::array<bool, kBlock> present;
    for (size_t first = 0; first < n; first += kBlock) {
        const size_t count = std::min(kBlock, n - first);
        for (size_t k = 0; k < count; ++k) {
            const engine::Transform* bone = m_lisCollsion3dPoint[first + k].get();
            present[k] = bone != nullptr;
            if (!bone) continue;
            const engine::Vector3 p = bone->localPosition();
            const engine::Transform* parent = bone->parent();
            // Bones under different parents still get correct points, but a single outline record
            // cannot stand for them, so KeepOutlineSource is told.
            if (seenParent && parent != sharedParent) oneParent = false;
            seenParent = true;
            // A bone without a parent already has its world place in its local position.
            if (!parent) {
                sharedParent = nullptr;
                wx[k] = p.x;
                wy[k] = p.y;
                wz[k] = p.z;
                continue;
            }
            // The parent's matrix is rebuilt only when the parent changes from one bone to the
            // next.
            if (parent != sharedParent) {
                sharedParent = parent;
                parentToWorld = chainToWorld(*parent);
            }
            // Matrix4x4::multiplyPoint3x4, its sums in its order.
            const engine::Matrix4x4& a = parentToWorld;
            wx[k] = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
            wy[k] = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
            wz[k] = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
        }
        projection.WorldToScreen(wx, wy, wz, sx, sy, count);
        for (size_t k = 0; k < count; ++k) {
            // A bone that is gone leaves its pixel as it was instead of taking whatever the
            // projection made of its unset column.
            if (!present[k]) continue;
            m_lisCollisionPoint[first + k].x = truncPixel(sx[k]);
            m_lisCollisionPoint[first + k].y = truncPixel(sy[k]);
        }
    }
    KeepOutlineSource(projection, sharedParent, oneParent);
}

void RiZoda1_FishBase::PrefetchOutline() const {
    const OutlineSource& src = m_outlineSource;
    // These are only hints: prefetching a stale address does not fault, which is why raw pointers
    // may be used without asking whether the objects still live.
    __builtin_prefetch(m_lisCollisionPoint.data());
    // Where the body has not swum since, the root's liveness and stamp most
    // likely keep the outline (a root that has gone since is only an address,
    // never read).
    if (src.valid && !src.swam) {
        __builtin_prefetch(src.top.anchorPtr().get());
        __builtin_prefetch(&src.top.rawUnchecked()->hasChanged);
        return;
    }
    // Each bone's liveness sits in its own small block and its placement in
    // its transform, past the component's own fields: ask for all of them at
    // once, so the misses overlap.
    for (const engine::Ref<engine::Transform>& bone : m_lisCollsion3dPoint) {
        __builtin_prefetch(bone.anchorPtr().get());
        const engine::Transform* raw = bone.rawUnchecked();
        const char* from = reinterpret_cast<const char*>(&raw->hasChanged);
        const char* end = reinterpret_cast<const char*>(raw + 1);
        for (const char* at = from; at < end; at += 64) __builtin_prefetch(at);
        // Steps of 64 can miss the last cache line. From byte 60 to 196 they ask for 60, 124 and
        // 188, while the last byte, 195, lies one line further on.
        __builtin_prefetch(end - 1);
    }
}

void RiZoda1_FishBase::PrefetchOutlineHolder() const {
    // Fetches the fields that PrefetchOutline itself has to read, so it is of use only when called
    // ahead of it.
    __builtin_prefetch(&m_lisCollsion3dPoint);
    const char* from = reinterpret_cast<const char*>(&m_outlineSource);
    for (size_t at = 0; at < sizeof m_outlineSource; at += 64) __builtin_prefetch(from + at);
}

bool RiZoda1_FishBase::OutlineUnchanged(const ScreenProjection& projection) const {
    const OutlineSource& src = m_outlineSource;
    const size_t n = m_lisCollsion3dPoint.size();
    if (!src.valid || n != src.count) return false;
    // Every bone alive then hung below the root, so its death or move moved
    // the root's stamp on; a bone dead then stays dead while its handle does.
    const engine::Transform* top = src.top.get();
    if (!top || top->treeStamp() != src.stamp) return false;
    // Compared byte by byte: a difference without meaning costs one more calculation, never a
    // wrong outline.
    if (std::memcmp(src.camera.data(), &projection, sizeof projection) != 0) return false;
    // The visible points are compared as well, so a list that was changed or refilled since the
    // last pass is worked out anew.
    if (!std::equal(src.pixels.begin(), src.pixels.begin() + static_cast<std::ptrdiff_t>(n), m_lisCollisionPoint.begin()))
        return false;
    for (size_t k = 0; k < n; ++k) {
        if (m_lisCollsion3dPoint[k].rawUnchecked() != src.bones[k]) return false;
        // A bit of 0 marks a bone that was missing. With bits 101 the second of three bones was
        // gone, and if its handle answers now the outline has to be redone.
        if (!((src.present >> k) & 1u) && m_lisCollsion3dPoint[k].get()) return false;
    }
    return true;
}

void RiZoda1_FishBase::KeepOutlineSource(const ScreenProjection& projection, const engine::Transform* parent,
                                         bool oneParent) {
    OutlineSource& src = m_outlineSource;
    // Marked unusable first, so each early return below leaves a record that cannot be matched.
    src.valid = false;
    const size_t n = m_lisCollsion3dPoint.size();
    // One root stamp must vouch for all the bones, so mixed parents or a bone without a parent are
    // turned away, as are more bones than the record can hold.
    if (!oneParent || !parent || n > src.bones.size()) return;
    const engine::Transform* top = parent;
    while (top->parent()) top = top->parent();
    // A new handle is made only when the root has changed; for the usual repeat pass the old one
    // serves.
    if (src.top.get() != top) src.top = engine::Ref<engine::Transform>(const_cast<engine::Transform*>(top));
    src.stamp = top->treeStamp();
    src.count = static_cast<uint8_t>(n);
    src.present = 0;
    for (size_t k = 0; k < n; ++k) {
        src.bones[k] = m_lisCollsion3dPoint[k].rawUnchecked();
        if (m_lisCollsion3dPoint[k].get()) src.present = static_cast<uint16_t>(src.present | (1u << k));
    }
    std::copy(m_lisCollisionPoint.begin(), m_lisCollisionPoint.end(), src.pixels.begin());
    static_assert(std::is_trivially_copyable_v<ScreenProjection>);
    std::memcpy(src.camera.data(), &projection, sizeof projection);
    // Set once the rest is complete. The swam mark is cleared here and raised by UtTrack after a
    // move, which tells PrefetchOutline which memory will be wanted.
    src.valid = true;
    src.swam = false;
}

std::vector<engine::Vector3> RiZoda1_FishBase::getCollisionPoint() {
    std::vector<engine::Vector3> out;
    out.reserve(m_lisCollisionPoint.size());
    for (const RiZoda1_CollisionPoint& p : m_lisCollisionPoint)
        out.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0});
    return out;
}

engine::Vector3 RiZoda1_FishBase::getChuansongNext40FrameTrack() const {
    return m_fishTrackControler.getChuansongNext40FrameTrack();
}

// ---- per fixed step ----

void RiZoda1_FishBase::UtTrack() {
    // The outline's bone list lies apart from the fish: on its way while the visibility is asked.
    PrefetchOutlineList();
    // Types in the boss list are neither projected nor moved by this step.
    if (RiZoda1_FishConfig::dictBossRelateIds.count(m_iFishType)) return;
    RiZoda1_GameContain* c = gameContainer();
    const engine::Camera* three = c && c->m_bgContain ? c->m_bgContain->threeCamera.get() : nullptr;
    // A fish that can no longer be seen is reported to the container, so that guns locked on it
    // can change their target.
    if (c && !IsFishVisible(three, m_pFishBodyInfo.get())) c->DoChangeLockFish(this);
    // Done before the move, so the pixels show where the last step left the body. It also runs for
    // frozen fish, which stop just below.
    ComputeCollisionPoint();
    if (m_fishStatus == Status::DEAD_FISH_STATUS || m_fishStatus == Status::FISH_DESTROY_STATUS ||
        frozenRemainFrames > 0)
        return;
    m_fishTrackControler.Update();
    m_outlineSource.swam = true;
    CheckFishTrackEnd();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) trackPosition = lastPosition = body->transform()->localPosition();
}

void RiZoda1_FishBase::CheckFishTrackEnd() {
    // Still true on later steps; HandleOutBoard turns the repeats away by the status.
    if (m_fishTrackControler.moveEnd()) {
        HandleOutBoard();
        return;
    }
    if (m_fishTrackControler.playShow() > 0) {
        // The act's length plus 0.1 s: 1.5 s gives 32 frames. The count is set before the status
        // is added, and Update takes the status off when it runs out.
        showRemainFrames = engine::truncToInt32((AnimTime(ActName(kShow)) + 0.1f) * 20.0f);
        AddSpeStatus(Spe::Show_Fish_STATUS);
        auto it = RiZoda1_FishConfig::dictNewBonusFish.find(m_iFishType);
        if (it != RiZoda1_FishConfig::dictNewBonusFish.end() && it->second == 2)
            RiZoda1_SoundPlayer::PlaySound("special/sounds@" + std::to_string(m_iFishType) + "_audio_show");
    }
    // Zero or less means that this point of the track asks for no change of speed.
    if (const int32_t speed = m_fishTrackControler.aniSpeed(); speed > 0) SetAnimSpeed(speed);
}

bool RiZoda1_FishBase::IsFishVisible(const engine::Camera* camera, const engine::SceneObject* body) {
    return RiZoda1_FishContain::IsFishVisible(camera, body);
}

// ---- hits ----

void RiZoda1_FishBase::Hit() {
    // A held fish shows no reaction, so the hit does not even reach the status rule.
    if (IsHeld()) return;
    if (ChangeFishStatus(Status::HIT_FISH_STATUS)) HandleHit();
}

void RiZoda1_FishBase::HandleHit() {
    // Shots can land faster than the tint is worth renewing, so it is set again only after
    // m_iHitEffTime frames.
    if (m_iLastHitTime >= m_iHitEffTime) {
        SetOverlay(1, 0, 0, 0.78431374f);
        m_iLastHitTime = 0;
    }
    if (RiZoda1_GlobalData::GAME_ID == 56 && m_iLastHitFlashTime >= m_iHitFlashTime) {
        iHitColorTime = 10;
        SetHitFloat(1);
        m_iLastHitFlashTime = 0;
    }
    const std::string& attacked = ActName(kAttacked);
    if (HasAct(attacked)) {
        // While the attacked act is running, neither its count nor its length is touched, so
        // further hits do not start it over.
        if (CurAnimName() != attacked) {
            m_iTotalHitTimes[m_iFishType] = HIT_TIME;
            m_iCurHitTime = 0;
            // The draws 0 to 30 play the act and hold the status for its length, 16 frames for 0.8
            // s. On other draws the fish keeps its act and the status lasts HIT_TIME.
            if (RandomBelow(100) <= 30) {
                m_iTotalHitTimes[m_iFishType] = SecondsToFrames(AnimTime(attacked));
                m_iCurHitTime = 0;
                PlayAct(attacked);
            }
        }
    } else {
        m_iCurHitTime = 0;
        m_iTotalHitTimes[m_iFishType] = HIT_TIME;
    }
    HandleSpeak(FishSpeakType::HIT);
}

void RiZoda1_FishBase::HitUt() {
    ++m_iCurHitTime;
    auto it = m_iTotalHitTimes.find(m_iFishType);
    // A type without a recorded length does not wait: it is logged and the fish returns to normal
    // on this step.
    if (it != m_iTotalHitTimes.end() && m_iCurHitTime < it->second) return;
    if (it == m_iTotalHitTimes.end())
        LogManager::getInst()->LogError("======HHHHHHHHHHHH=HitUt===m_iTotalHitTimes NOT FOUND, type:" +
                                        std::to_string(m_iFishType));
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    LessenShaderChange(true);
}

void RiZoda1_FishBase::LessenShaderChange(bool isRestoreMat) {
    if (isRestoreMat) SetOverlay(0, 0, 0, 0);
    // A frozen fish keeps its act, because playing idle would set the stopped animation going
    // again.
    if (frozenRemainFrames <= 0 && CurAnimName() == ActName(kAttacked))
        PlayAct(ActName(kIdle));
    else
        LogManager::getInst()->Log(std::string(TAG) + "LessenShaderChange keeps " + CurAnimName());
}

bool RiZoda1_FishBase::AttackTargetCheck(int32_t) { return true; }

void RiZoda1_FishBase::Attack(int32_t iTarget, int32_t iShotId, int32_t iShotType) {
    // The target is checked first, so an unsuitable one leaves the status as it was.
    if (AttackTargetCheck(iTarget) && ChangeFishStatus(Status::ATTACK_FISH_STATUS)) HandleAttack(iTarget, iShotId, iShotType);
}

void RiZoda1_FishBase::Call() {
    if (ChangeFishStatus(Status::CALL_FISH_STATUS)) HandleCall();
}

void RiZoda1_FishBase::HandleAttack(int32_t, int32_t, int32_t) {}
void RiZoda1_FishBase::HandleCall() {}

// ---- speech ----

void RiZoda1_FishBase::HandleSpeak(FishSpeakType type) {
    // Sub-fish of a group stay silent, and a line of the type already being spoken is not started
    // again.
    if (m_bGroupSubFish || type == m_curSpeakType || !attribute) return;
    // Draws 1 to 99. The rates of the type turn the number into the index of a line, and a
    // negative index means that the fish says nothing this time.
    const int32_t r = 1 + RandomBelow(99);
    const std::vector<int32_t>* rates = nullptr;
    switch (type) {
        case FishSpeakType::NOT_HIT: rates = &attribute->m_rateNoHitSpeak; break;
        case FishSpeakType::HIT: rates = &attribute->m_rateHitSpeak; break;
        case FishSpeakType::NORMAL: rates = &attribute->m_rateNormalSpeak; break;
        case FishSpeakType::DEAD: rates = &attribute->m_rateDeadSpeak; break;
        case FishSpeakType::NONE: return;
    }
    const int32_t index = FishSpeakRates::SearchSpeakIndex(*rates, r);
    if (index < 0) return;
    std::string text;
    switch (type) {
        case FishSpeakType::NOT_HIT: text = attribute->GetNotHitSpeakInfo(index); break;
        case FishSpeakType::HIT: text = attribute->GetHitSpeakInfo(index); break;
        case FishSpeakType::NORMAL: text = attribute->GetNormalSpeakInfo(index); break;
        case FishSpeakType::DEAD: text = attribute->GetDeadSpeakInfo(index); break;
        case FishSpeakType::NONE: break;
    }
    // Without text the previous speech state stays. The death code relies on this: it checks the
    // type afterwards and clears what is left of an older speech.
    if (text.empty()) return;
    m_curSpeakType = type;
    m_iSpeakTime = type == FishSpeakType::NORMAL ? kNormalSpeakTime : kOtherSpeakTime;
    if (RiZoda1_EffectManager* fx = liveEffects()) fx->ShowSpeak(this, text);
}

void RiZoda1_FishBase::SpeakUt() {
    if (m_curSpeakType == FishSpeakType::NONE) return;
    // A time of 3 runs out on the third call.
    if (m_iSpeakTime-- <= 1) ClearSpeech();
}

engine::Vector3 RiZoda1_FishBase::GetSpeakPos() {
    engine::Camera* cam = mainCamera();
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!cam || !body) return {};
    engine::Vector3 p = cam->worldToScreenPoint(body->transform()->position());
    // Only the pixel matters to the callers, so the camera distance is dropped.
    p.z = 0;
    return p;
}

engine::Vector3 RiZoda1_FishBase::GetFish2DPosition() {
    const engine::Vector3 s = GetSpeakPos();
    engine::Camera* cam = mainCamera();
    const float w = cam ? static_cast<float>(cam->pixelWidth()) : 1200.0f;
    const float h = cam ? static_cast<float>(cam->pixelHeight()) : 720.0f;
    if (w <= 0 || h <= 0) return {};
    // Scales pixels to a 1200 by 720 board with its origin in the middle. On a 2400 by 1440 camera
    // the pixel 1800, 360 becomes 300, -180.
    return {s.x * 1200.0f / w - 600.0f, s.y * 720.0f / h - 360.0f, 0};
}

float RiZoda1_FishBase::GetDiffDepth() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    // iDisPara divides below, so zero gets the smallest depth instead.
    if (!body || RiZoda1_GlobalData::iDisPara == 0) return RiZoda1_GlobalData::fMinDiffDepth;
    const engine::Vector3 p = body->transform()->position();
    const engine::Vector3 c = m_vecCameraPos;
    m_vecDiffPos = {0, p.y, p.z};
    // The distance stays squared, and the fish's own x counts as 0, so swimming sideways does not
    // change the depth. With the camera at 0, 0, -10 and the fish at height 3 and z 0 this gives
    // 109.
    const float d2 = c.x * c.x + (p.y - c.y) * (p.y - c.y) + (p.z - c.z) * (p.z - c.z);
    const float v = (d2 - RiZoda1_GlobalData::fMinDis) / static_cast<float>(RiZoda1_GlobalData::iDisPara) -
                    RiZoda1_GlobalData::fMaxDiffDepth;
    return std::clamp(v, RiZoda1_GlobalData::fMinDiffDepth, RiZoda1_GlobalData::fMaxDiffDepth);
}

float RiZoda1_FishBase::GetDiffDepth1() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return RiZoda1_GlobalData::fMinDiffDepth;
    const engine::Vector3 p = body->transform()->position();
    m_vecDiffPos = {0, p.y, p.z};
    // Measures along z only and uses iDisPara as a percentage, 50 halving the distance, so zero
    // needs no special case here.
    const float v = (std::abs(p.z - m_vecCameraPos.z) - RiZoda1_GlobalData::fMinDis) *
                        static_cast<float>(RiZoda1_GlobalData::iDisPara) / 100.0f +
                    0.3f - RiZoda1_GlobalData::fMinDiffDepth;
    return std::clamp(v, RiZoda1_GlobalData::fMinDiffDepth, RiZoda1_GlobalData::fMaxDiffDepth);
}

// ---- special statuses ----

void RiZoda1_FishBase::Frozen(int32_t remainFrames) {
    // The count has to be set first: adding the status calls LessenShaderChange, which leaves the
    // stopped act alone only while frames remain.
    frozenRemainFrames = remainFrames;
    AddSpeStatus(Spe::FREEZE_FISH_STATUS);
}

void RiZoda1_FishBase::PlayShow(int32_t remainFrames) {
    showRemainFrames = remainFrames;
    AddSpeStatus(Spe::Show_Fish_STATUS);
}

void RiZoda1_FishBase::ResetShow() {
    // Ends only a show that is running, so a fish without one is not sent back to its idle act.
    if (showRemainFrames <= 0) return;
    showRemainFrames = 0;
    RemoveSpeStatus(Spe::Show_Fish_STATUS);
}

void RiZoda1_FishBase::AddSpeStatus(RiZoda1_FishSpeStatus status) {
    // A destroyed fish has given its body back, so late status messages are ignored.
    if (m_fishStatus == Status::FISH_DESTROY_STATUS) return;
    switch (status) {
        case Spe::ICE_FISH_STATUS: HandleAddIceStatus(); break;
        case Spe::ELECTRIC_FISH_STATUS: HandleAddElectricStatus(); break;
        case Spe::DEFENSE_FISH_STATUS: HandleAddDefenseStatus(); break;
        case Spe::VIOLENT_FISH_STATUS: HandleAddFishAttackStatus(); break;
        case Spe::FREEZE_FISH_STATUS: HandleAddFreezeStatus(); break;
        case Spe::Show_Fish_STATUS: HandleAddShowStatus(); break;
        default: break;
    }
}

void RiZoda1_FishBase::RemoveSpeStatus(RiZoda1_FishSpeStatus status) {
    if (m_fishStatus == Status::FISH_DESTROY_STATUS) return;
    switch (status) {
        case Spe::ICE_FISH_STATUS: HandleRemoveIceStatus(); break;
        case Spe::ELECTRIC_FISH_STATUS: HandleRemoveElectricStatus(); break;
        case Spe::DEFENSE_FISH_STATUS: HandleRemoveDefenseStatus(); break;
        case Spe::FREEZE_FISH_STATUS: HandleRemoveFreezeStatus(); break;
        case Spe::Show_Fish_STATUS: HandleRemoveShowStatus(); break;
        default: break;
    }
}

void RiZoda1_FishBase::HandleAddIceStatus() {
    if (engine::SceneObject* e = eff_jiansu.get()) e->setActive(true);
}
void RiZoda1_FishBase::HandleRemoveIceStatus() {
    if (engine::SceneObject* e = eff_jiansu.get()) e->setActive(false);
}
void RiZoda1_FishBase::HandleAddElectricStatus() {}
void RiZoda1_FishBase::HandleRemoveElectricStatus() {}
void RiZoda1_FishBase::HandleAddDefenseStatus() {}
void RiZoda1_FishBase::HandleRemoveDefenseStatus() {}
void RiZoda1_FishBase::HandleAddFishAttackStatus() {}

void RiZoda1_FishBase::HandleAddFreezeStatus() {
    auto it = m_dicSpeStatus.find(Spe::FREEZE_FISH_STATUS);
    if (it != m_dicSpeStatus.end() && it->second) it->second->setActive(true);
    if (RiZoda1_GlobalData::GAME_ID == 56) SetActive(m_pFishBodyChild.get(), false);
    // Remembered before the animation is stopped, so that the thaw can play the same act again.
    m_freezeBeforeAnimName = CurAnimName();
    if (RiZoda1_FishAnimManage* anim = animManage()) anim->Stop(this, false);
    LessenShaderChange(true);
}

void RiZoda1_FishBase::HandleRemoveFreezeStatus() {
    auto it = m_dicSpeStatus.find(Spe::FREEZE_FISH_STATUS);
    if (it != m_dicSpeStatus.end() && it->second) it->second->setActive(false);
    if (RiZoda1_GlobalData::GAME_ID == 56) SetActive(m_pFishBodyChild.get(), true);
    RiZoda1_FishAnimManage* anim = animManage();
    // The old act comes back only if the animation is still stopped; one started in the meantime
    // is left running.
    if (anim && anim->GetFishStop(this) && !m_freezeBeforeAnimName.empty()) PlayAct(m_freezeBeforeAnimName);
}

void RiZoda1_FishBase::HandleAddShowStatus() {
    if (HasAct(ActName(kShow))) {
        SetActive(tm_eff_show_1.get(), true);
        PlayAct(ActName(kShow));
    } else {
        LogManager::getInst()->Log("=================HandleAddShowStatus m_iFishType:" + std::to_string(m_iFishType));
    }
}

void RiZoda1_FishBase::HandleRemoveShowStatus() {
    // Only a normal or hit fish goes back to idle, so the end of a show does not cut into a death
    // or a departure.
    if (HasAct(ActName(kIdle)) &&
        (m_fishStatus == Status::NORMAL_FISH_STATUS || m_fishStatus == Status::HIT_FISH_STATUS))
        PlayAct(ActName(kIdle));
    else
        LogManager::getInst()->Log("==============HandleRemoveShowStatus not have swim m_iFishType:" +
                                        std::to_string(m_iFishType) + ", + m_fishStatus:" + statusName(m_fishStatus));
    m_iRandomActCounter = 0;
}

void RiZoda1_FishBase::Do_ShowActEnd() {
    if (tableItem && HasSpeStatus(Spe::Show_Fish_STATUS)) {
        // The status is kept in the table's data and not in the fish, so it is removed there, with
        // a notice filled in on the spot for this fish alone.
        RiZoda1_FishStatusDisappearNoticeDef notice;
        notice.iMainID = static_cast<uint32_t>(m_iMainID);
        notice.cSubID = static_cast<uint8_t>(m_iSubID);
        notice.cRemoveFishSpeStatus = static_cast<uint8_t>(Spe::Show_Fish_STATUS);
        tableItem->m_fishSpeStatusData.RemoveFishSpeStatus(notice);
        SetActive(tm_eff_show_1.get(), false);
    } else {
        LogManager::getInst()->Log("============Do_ShowActEnd m_iFishType:" + std::to_string(m_iFishType));
    }
}

void RiZoda1_FishBase::OnPlayedCallBackFishAni(const std::string&) {}

// ---- death and leaving ----

void RiZoda1_FishBase::Dead(bool, int64_t, int32_t iDeadDelay) { EndLife(iDeadDelay, false); }

void RiZoda1_FishBase::BossDisappear(bool, int64_t, int32_t iDeadDelay) { EndLife(iDeadDelay, true); }

// The handlers below receive the members m_bMan and m_iExtraMy, since the callers' own first two
// arguments are not passed on.
void RiZoda1_FishBase::EndLife(int32_t iDeadDelay, bool leave) {
    if (m_IsStoneBoss)
        if (IRiZoda1_FishTollGate* gate = tollGate()) gate->m_bReconnect = false;
    // Update returns early for a frozen fish, so without the thaw the death steps would never be
    // counted until the freeze ran out.
    if (frozenRemainFrames > 0) {
        frozenRemainFrames = 0;
        RemoveSpeStatus(Spe::FREEZE_FISH_STATUS);
    }
    ResetShow();
    if (iDeadDelay > 0) {
        // Written directly, without the status rule; SpasticityUt asks that rule when the wait is
        // over. A delay of 3 brings the death on the third step.
        m_fishStatus = Status::SPASTICITY_FISH_STATUS;
        m_iDeadDelay = iDeadDelay;
        return;
    }
    // If the rule refuses, nothing more happens: no act, no drop and no sound.
    if (!ChangeFishStatus(Status::DEAD_FISH_STATUS)) return;
    m_iDeadDelay = 0;
    if (leave)
        HandleDisappear(m_bMan, m_iExtraMy);
    else
        HandleDead(m_bMan, m_iExtraMy);
}

void RiZoda1_FishBase::SpasticityUt() {
    if (m_iDeadDelay-- > 1) return;
    if (ChangeFishStatus(Status::DEAD_FISH_STATUS)) {
        m_iDeadDelay = 0;
        HandleDead(m_bMan, m_iExtraMy);
    }
}

void RiZoda1_FishBase::HandleDead(bool, int64_t iExtraMy) {
    LessenShaderChange(true);
    HandleSpeak(FishSpeakType::DEAD);
    m_bLeave = false;
    if (m_curSpeakType != FishSpeakType::DEAD) ClearSpeech();
    const float deadLen = AnimTime(ActName(kDead));
    auto relate = RiZoda1_FishConfig::dictBossRelateIds.find(m_iFishType);
    // Types with the value 2 in the boss list get 40 frames per full second, worked out anew at
    // each death: 2.6 s gives 80. Others round to whole seconds at 20 frames, 2.6 s giving 60, and
    // keep the first result for the type.
    if (relate != RiZoda1_FishConfig::dictBossRelateIds.end() && relate->second == 2)
        m_iTotalDeadTimes[m_iFishType] = engine::truncToInt32(deadLen) * 40;
    else if (!m_iTotalDeadTimes.count(m_iFishType))
        m_iTotalDeadTimes[m_iFishType] = engine::truncToInt32(deadLen + 0.5f) * 20;
    m_iCurDeadTime = 0;
    if (engine::SceneObject* coins = eff_coins.get()) {
        // The effect hangs on the body, so it is given the body's local angles negated to counter
        // its turn.
        if (engine::SceneObject* body = m_pFishBodyInfo.get())
            coins->transform()->setLocalEulerAngles(body->transform()->localEulerAngles() * -1.0f);
        coins->setActive(true);
    }
    PlayAct(ActName(kDead));
    AddFadeOut(deadLen);
    // Bones and points go at the start of the death, so the body that is still fading has no
    // outline left to hit.
    ClearCollision();
    HandleDrop(iExtraMy);
    // Draws 0 to 79 play the sound, provided the type has one.
    if (attribute && attribute->m_iMusicDead && !attribute->m_iMusicDead->empty() && RandomBelow(100) <= 79)
        RiZoda1_SoundPlayer::PlaySound("fish/sounds@" + *attribute->m_iMusicDead);
}

void RiZoda1_FishBase::HandleDrop(int64_t) {}

void RiZoda1_FishBase::HandleDisappear(bool, int64_t) {
    LessenShaderChange(true);
    HandleSpeak(FishSpeakType::DEAD);
    // Keeps DeadUt from shrinking a fish that swims away instead of dying.
    m_bLeave = true;
    LogManager::getInst()->Log("Rsssssssssss HandleDisappear m_iFishType=" + std::to_string(m_iFishType));
    if (m_curSpeakType != FishSpeakType::DEAD) ClearSpeech();
    // Shares the table with real deaths, so a length already stored for the type is used as it is.
    // Otherwise 3.4 s gives 120 frames.
    if (!m_iTotalDeadTimes.count(m_iFishType))
        m_iTotalDeadTimes[m_iFishType] = engine::truncToInt32(AnimTime(ActName(kLeave))) * 40;
    m_iCurDeadTime = 0;
    PlayAct(ActName(kLeave));
    ClearCollision();
    SetActive(tm_eff_show_5.get(), true);
    SetActive(tm_eff_show_6.get(), false);
    if (m_IsStoneBoss) RiZoda1_HandlerHooks::ui("ShowBossLeave", {});
}

void RiZoda1_FishBase::DeadUt() {
    ++m_iCurDeadTime;
    auto it = m_iTotalDeadTimes.find(m_iFishType);
    // A type without a stored length is destroyed on its first step.
    if (it == m_iTotalDeadTimes.end() || m_iCurDeadTime >= it->second) {
        m_fishStatus = Status::FISH_DESTROY_STATUS;
        Destory(true);
        return;
    }
    if (m_bLeave || m_IsStoneBoss) return;
    if (engine::Transform* die = m_pFishBodyDieScale.get()) {
        const engine::Vector3 s = die->localScale();
        // Each axis loses 0.02 a frame and stops at 0. From a scale of 2, a death of 60 frames
        // ends at about 0.8.
        die->setLocalScale({std::max(0.0f, s.x - 0.02f), std::max(0.0f, s.y - 0.02f), std::max(0.0f, s.z - 0.02f)});
    }
}

void RiZoda1_FishBase::HandleOutBoard() {
    // UtTrack reports the end of the track on each later step as well. Without this check the
    // countdown would start over each time and another fade would be added.
    if (m_fishStatus == Status::DEAD_FISH_STATUS || m_fishStatus == Status::FISH_OUT_BOARD_STATUS ||
        m_fishStatus == Status::FISH_DESTROY_STATUS)
        return;
    m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
    AddFadeOut(0.5f);
    m_iCurOutBoardTime = 0;
    ClearCollision();
}

void RiZoda1_FishBase::FishOutBoardUt() {
    if (++m_iCurOutBoardTime < m_iTotalOutBoardTime) return;
    // Bosses and special fish hand the music back to the current background piece when they leave.
    if (IsBoss() || RiZoda1_FishConfig::IsSpecialFish(m_iFishType))
        RiZoda1_MusicManage::PlayMusic(RiZoda1_GlobalData::nowBgm, 1, 1);
    // Told before Destory, while the fish still holds its body.
    if (RiZoda1_GameContain* c = gameContainer()) c->NotifyFishOutBoard(this);
    m_fishStatus = Status::FISH_DESTROY_STATUS;
    Destory(true);
}

void RiZoda1_FishBase::DelayDestroy() {
    // Whether a death length is stored for the type decides how the body goes back: with one it is
    // returned without hiding.
    if (m_iTotalDeadTimes.count(m_iFishType)) {
        m_fishStatus = Status::FISH_DESTROY_STATUS;
        Destory(false);
    } else {
        Destory(true);
    }
}

void RiZoda1_FishBase::Destory(bool isHide) {
    DropPortal();
    ClearSpeech();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        // A fade left on the pooled body would go on working on the next fish that gets it.
        if (auto* fade = body->get<RiZoda1_FishFadeOut>()) engine::destroy(fade);
        if (RiZoda1_GameContain* c = gameContainer()) c->ReturnGameObject(m_key, body, isHide);
    }
    // From here the body belongs to the container again, so the handles into it are emptied.
    m_pFishBodyInfo = {};
    m_pAutoFirePos = {};
    LessenShaderChange(isHide);
    // Comes after LessenShaderChange, which may still play an act through the manager.
    if (RiZoda1_FishAnimManage* anim = animManage()) anim->Clear(this);
    m_bRegistered = false;
}
