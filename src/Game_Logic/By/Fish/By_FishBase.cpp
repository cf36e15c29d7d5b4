/*
 * Carries one pooled fish through repeated lives. SetFishInfo copies the creation record, borrows
 * a body from the pool, finds its bones, renderer and clips, and registers with the animation
 * manager. Update then spends a logic frame on the freeze countdown, on the reduced work of a held
 * fish, or on the handler for the current status. Those handlers move the body along its track,
 * time hits and deaths, and end in Destory, which gives the body back. Hit and death lengths are
 * kept per fish type in a store shared through the container, so fish of one type affect each
 * other's timing.
 */
#include "Game_Logic/By/Fish/By_FishBase.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Fish/By_FishDianManHideAnim.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/By/Tools/By_FishFadeOut.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "Game_Logic/FishShared/FishAnimCalls.h"
#include "Game_Logic/FishShared/FishSpeakStart.h"
#include "Game_Logic/Utils/FishBodyRig.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

using Status = By_FishBase::FishStatus;

const int32_t kOverlayColor = engine::propertyId("_OverlayColor");

}  // namespace

By_FishBase::By_FishBase(By_FishContain* contain) : m_pFishContain(contain) {
    // A fish without a container keeps its own length tables and random source, so shared() can
    // return a reference in both cases.
    if (!contain) m_ownShared = std::make_unique<By_FishTableShared>();
}

By_FishBase::~By_FishBase() {
    // The manager knows the fish by its address, so a registered fish must be removed before that
    // address becomes invalid. Destory drops the flag after its own Clear, which spares a second
    // one here.
    if (m_bRegistered)
        if (IBy_FishAnimManage* anim = animManage()) anim->Clear(this);
}

By_FishTableShared& By_FishBase::shared() {
    if (m_pFishContain) return m_pFishContain->m_fishShared;
    if (!m_ownShared) m_ownShared = std::make_unique<By_FishTableShared>();
    return *m_ownShared;
}

// ---- what the fish reaches ----

By_GameContain* By_FishBase::gameContainer() const {
    // The container's own link wins; the global instance is the fallback and may be null, so
    // callers test the result.
    if (m_pFishContain && m_pFishContain->gameContainer) return m_pFishContain->gameContainer;
    return By_GameContain::Instance();
}

IBy_FishAnimManage* By_FishBase::animManage() const {
    // The cast yields null both when no manager exists and when it lacks this interface, so
    // callers check before use.
    return dynamic_cast<IBy_FishAnimManage*>(By_FishContain::g_fishAnimManage.get());
}

IBy_EffectManager* By_FishBase::effectManager() { return By_GameContain::effectManager(); }

By_TableItem* By_FishBase::currentTable() const {
    By_FishMainLogic* main = m_pFishContain && m_pFishContain->fishMainLogic ? m_pFishContain->fishMainLogic
                                                                           : By_FishMainLogic::instanceIfAny();
    return main ? dynamic_cast<By_TableItem*>(main->getTableItem().get()) : nullptr;
}

bool By_FishBase::IsHeld() const {
    // Without a table there is no status store to ask, and the fish counts as free to move.
    return tableItem && tableItem->m_fishSpeStatusData.GetPause(m_iMainID, m_iSubID);
}

engine::Camera* By_FishBase::fishCamera() const {
    By_GameContain* c = gameContainer();
    // Type 56 gets null when the background is missing; it does not fall back to the main camera,
    // whose view would give wrong screen points for it.
    if (IsFourCameraLook()) return c && c->m_bgContain ? c->m_bgContain->fourCamera() : nullptr;
    if (engine::Camera* main = engine::Camera::main()) return main;
    return c ? c->m_fishCamera.get() : nullptr;
}

// One logic frame is 50 ms. For example, 1.49 s gives 1490 / 50 = 29.8, cut to 29, and anything
// under 0.05 s gives 0, which the >= tests in HitUt and DeadUt end on their first update.
int32_t By_FishBase::SecondsToFrames(float seconds) { return engine::truncToInt32(seconds * 1000.0f / 50.0f); }

void By_FishBase::PlayAct(const std::string& actName) { fish_anim::PlayAct(*this, actName); }
std::string By_FishBase::CurAnimName() const { return fish_anim::CurAnimName(*this); }
bool By_FishBase::HasAct(const std::string& actName) const { return fish_anim::HasAct(*this, actName); }
float By_FishBase::AnimTime(const std::string& actName) const { return fish_anim::AnimTime(*this, actName); }

// Both lists go together: if the bones stayed, the next ComputeCollisionPoint would fill the
// screen points again and the fish could be hit once more.
void By_FishBase::ClearCollision() {
    m_lisCollisionPoint.clear();
    m_lisCollsion3dPoint.clear();
}

void By_FishBase::SetOverlay(float r, float g, float b, float a) {
    engine::Renderer* render = m_fishRender.get();
    if (!render) return;
    if (std::shared_ptr<engine::Material> mat = render->material()) mat->setColor(kOverlayColor, {r, g, b, a});
}

// ---- set-up ----

std::string By_FishBase::GetKey() { return kBodyFolder + std::to_string(m_iFishType); }

engine::SceneObject* By_FishBase::GetFishBody() {
    By_GameContain* c = gameContainer();
    // The pool is asked by m_key, so the key must be set for the new type before this call.
    return c ? c->GetGameObject(m_key) : nullptr;
}

void By_FishBase::DisplayPassEffect() {}

namespace {

// A pooled fish starts each life from the values of a new one.
void resetForNewLife(By_FishBase& f) {
    f.m_iX = 0;
    f.m_iY = 0;
    f.m_dAngleValue = 0;
    // Assigned directly, not through ChangeFishStatus, so the end status of the last life has no
    // say in starting a new one.
    f.m_fishStatus = Status::NORMAL_FISH_STATUS;
    f.m_fFishDepth = -98;
    f.m_iDeadPos = -1;
    f.m_iCurAppearTime = 0;
    f.m_iCurDeadTime = 0;
    f.m_iCurHitTime = 0;
    f.m_bGoldFountain = false;
    // Starting at the full interval lets the first hit of a life flash, since HandleHit tests for
    // >=.
    f.m_iLastHitTime = f.m_iHitEffTime;
    f.m_curSpeakType = By_FishBase::FishSpeakType::NONE;
    f.m_iSpeakTime = 0;
}

void takeGeneralInfo(By_FishBase& f, const By_FishGeneralInfo& info) {
    f.m_iMainID = info.iMainID;
    f.m_iSubID = info.iSubID;
    f.m_iFishType = info.iFishType;
    f.m_iTrackID = info.iTrackID;
    f.m_bGroupSubFish = info.bGroupSubFish;
    f.globalParam = &By_FishParam::fishConfig;
    // The gold and attribute lookups use the type just stored above, so they must stay below that
    // assignment.
    f.m_iGold = By_FishProfiles::GetFishGoldNum(f.m_iFishType);
    f.m_iXMov = info.iXMov;
    f.m_iYMov = info.iYMov;
    f.attribute = By_FishProfiles::GetFishAttri(f.m_iFishType);
}

// The body's scale, rotation and layer as its type shows it; a jellyfish
// keeps the rotation it has.
void placeBody(By_FishBase& f, engine::SceneObject* body, engine::Transform* tm, bool jelly) {
    const float scale = f.m_iFishType == 55 ? 1.5f : (f.m_iFishType == 92 ? 1.2f : 1.0f);
    tm->setLocalScale({scale, scale, scale});
    body->setActive(true);
    tm->setLocalPosition({});

    // The body may come back from the pool still turned from its last life, so the rotation is
    // reset except for the kinds that keep theirs.
    if (!jelly && f.m_iFishType != 91) tm->setLocalRotation(engine::Quaternion::identity());
    if (f.m_iFishType == 56) By_Tools::SetLayer(tm, 20);
    if (f.m_iFishType == 91) {
        // Replaces the default depth written by resetForNewLife, which therefore has to run before
        // this function.
        f.m_fFishDepth = By_GlobalData::fBonusFishDepth;
        if (By_TableItem::g_iServerPos > 1)
            By_FishBase::SetFishRotation(tm, By_GlobalData::fBonusFishOtherPlayerRotationY);
    }
    // The turn is put on the child because NormalUt may rewrite the root's rotation on every move;
    // the child's own turn survives that.
    if (f.m_iFishType == 95 && By_TableItem::g_iServerPos > 1)
        if (engine::Transform* child = tm->find("95"))
            By_FishBase::SetFishRotation(child, By_GlobalData::fGoldOctopussOtherPlayerRotationY);
}

// The freeze and slow-down looks, hidden until the status comes.
void findStatusLooks(By_FishBase& f, engine::Transform* tm) {
    if (engine::Transform* ice = By_Tools::GetBone("eff_fish_bingdong", tm)) {
        // A reused body may still show the look from an earlier life, so it is hidden before the
        // reference is stored.
        ice->sceneObject()->setActive(false);
        f.m_dicSpeStatus[By_FishSpeStatus::FREEZE_FISH_STATUS] = engine::Ref<engine::SceneObject>(ice->sceneObject());
    }
    if (engine::Transform* slow = By_Tools::GetBone("eff_jiansu", tm)) {
        f.eff_jiansu = engine::Ref<engine::SceneObject>(slow->sceneObject());
        slow->sceneObject()->setActive(false);
    }
}

void findAimPoints(By_FishBase& f, engine::Transform* tm) {
    // The misspelt name is what gets searched for in the model, so correcting it here alone would
    // lose the hit points.
    fish_body::CollectNumberedBones(f.m_lisCollsion3dPoint, &By_Tools::GetBone, "Collsion", tm,
                                    By_FishBase::kMaxCollisionBones);
    // Takes the collected bones as input, so it must follow the collection above.
    const fish_body::AimPoints aim = fish_body::EnsureAimPoints(&By_Tools::GetBone, tm, f.m_lisCollsion3dPoint);
    f.m_pAutoFirePos = engine::Ref<engine::SceneObject>(aim.autoFire);
    f.m_pRealyAutoFirePos = engine::Ref<engine::SceneObject>(aim.realyAutoFire);
}

void startTrack(By_FishBase& f, const By_FishGeneralInfo& info) {
    f.m_trackFish.Reset(f.m_iTrackID, info.bBigFish);
    f.m_iExistFrames = f.m_trackFish.GetTrackPointSize();
    // The cursor starts at the record's frame, so a fish can appear part-way along its path: with
    // index 30 and speed 1, the first NormalUt reads point 31. A god-lamp fish is shifted further,
    // which needs iGodLamp set beforehand.
    f.m_fNormalUtCountNum = static_cast<float>(info.iNowFrameIndex);
    if (f.iGodLamp) f.m_fNormalUtCountNum += static_cast<float>(By_GlobalData::iGodLampUtCount);
}

// Type 56 glows through a clip of its own.
void findTypeLight(By_FishBase& f, engine::Transform* tm) {
    if (f.m_iFishType != 56) return;
    if (engine::Transform* fx = tm->find("eff_special/56_fx"))
        f.eff_special_56_Fish_light = engine::Ref<engine::ClipPlayer>(fx->sceneObject()->get<engine::ClipPlayer>());
}

// Type 27 hides its light between shocks; a pooled body keeps the helper it has.
void addTypeHelpers(By_FishBase& f, engine::SceneObject* body) {
    if (f.m_iFishType == 27 && !body->get<By_FishDianManHideAnim>()) body->add<By_FishDianManHideAnim>()->Init(&f);
}

}  // namespace

bool By_FishBase::SetFishInfo(const By_FishGeneralInfo& info) {
    // A new number makes timers set in an earlier life recognisable as stale. Destory counts once
    // more, so they are already stale while the object waits for reuse.
    ++m_iLifeId;
    tableItem = currentTable();
    resetForNewLife(*this);
    takeGeneralInfo(*this, info);

    m_key = GetKey();
    m_pFishBodyInfo = engine::Ref<engine::SceneObject>(GetFishBody());
    engine::SceneObject* body = m_pFishBodyInfo.get();
    // Nothing below works without a body, so the caller gets false before any animation, god-lamp
    // count or speech is started.
    if (!body) {
        LogManager::getInst()->LogError("By_FishBase 获得鱼身体模型为null，鱼类型编号=" + std::to_string(m_iFishType) +
                                        "，模型路径=" + m_key);
        return false;
    }
    engine::Transform* tm = body->transform();
    placeBody(*this, body, tm, m_bJellyKind);

    // Known only for this body: a pooled object may come back on another copy.
    if (!m_pAnimActEffect || m_pAnimActEffect->sceneObject() != body)
        m_pAnimActEffect = engine::Ref<engine::ClipPlayer>(body->get<engine::ClipPlayer>());
    // A nil answer leaves the wheel effect as it is; any other answer switches it by its truth
    // value.
    if (!By_GameUI::Call("CheckAtByWheelActTime").isNil())
        SetByWheelEffect(By_GameUI::Call("CheckAtByWheelActTime").truthy());
    findStatusLooks(*this, tm);

    // Both bits of 0x0A must be set for a boss, while the lamp needs just its one bit. For
    // example, 0x4A gives a boss with a lamp, but 0x08 gives neither.
    m_bIsBoss = (info.iExtraInfo & kBossFlags) == kBossFlags;
    iGodLamp = (info.iExtraInfo & kGodLampFlag) ? 1 : 0;
    if (iGodLamp && m_pFishContain) m_pFishContain->AddGodLampNum(1);

    // The old body's bones must be gone before findAimPoints collects those of the new one.
    ClearCollision();
    findAimPoints(*this, tm);
    DisplayPassEffect();
    InitShader();
    startTrack(*this, info);
    findTypeLight(*this, tm);
    InitAnim();
    addTypeHelpers(*this, body);

    // InitAnim has already registered the fish and started its first clip, so exempt types are
    // taken out again here. They also return false, although their body is fully set up, and they
    // skip the speech start.
    if (globalParam->NoNeedAniManageFish(m_iFishType)) {
        if (IBy_FishAnimManage* anim = animManage()) anim->Clear(this);
        m_bRegistered = false;
        return false;
    }

    fish_speak::StartSpeaking(*this, m_aliveToken);
    return true;
}

void By_FishBase::SetFishRotation(engine::Transform* transform, float fY) {
    if (!transform) return;
    const engine::Quaternion q = transform->rotation();
    // Components of a unit quaternion lie between -1 and 1, so the X and Z angles come out at one
    // degree or less and the result is almost purely the given Y turn.
    transform->setRotation(engine::Quaternion::euler(q.x, fY, q.z));
}

void By_FishBase::InitShader() {
    // Emptied first so that a body without a renderer leaves it null; SetOverlay then does nothing
    // and cannot tint a body from an earlier life.
    m_fishRender = {};
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    const std::string typeName = std::to_string(m_iFishType);
    const fish_body::TypeMesh found = fish_body::FindTypeMesh(body, typeName);
    tm_FishType_2Lv = engine::Ref<engine::Transform>(found.typeChild);
    engine::Transform* mesh = found.mesh;
    engine::Renderer* render = found.renderer;
    if (!render) {
        LogManager::getInst()->LogWarning("By_FishBase 鱼" + typeName + "缺少Renderer组件");
        return;
    }
    m_fishRender = engine::Ref<engine::Renderer>(render);
    if (std::shared_ptr<engine::Material> mat = render->sharedMaterial()) {
        m_orginMaterial = mat;
        m_orginShader = mat->shaderName();
        m_orginMeshFilter = engine::Ref<engine::Component>(mesh->sceneObject()->get<engine::MeshFilter>());
    }
}

void By_FishBase::InitAnim() {
    RegisterAnim();
    ChangeSpeed(1);
    // Type 55 opens with its entrance show, and EnterScreenUt returns at once for it, so the
    // appear counter does not end that show.
    if (m_iFishType == 55)
        StartEntranceShow();
    else
        PlayAct("swim0");
}

void By_FishBase::RegisterAnim() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    // Known only for this body: a pooled object may come back on another copy.
    if (body && (!m_pAnimation || !m_pAnimation->transform()->isChildOf(body->transform())))
        m_pAnimation = engine::Ref<engine::ClipPlayer>(fish_body::TypeClipPlayer(body, std::to_string(m_iFishType)));
    if (IBy_FishAnimManage* anim = animManage()) {
        // The callback holds a plain pointer to the fish; the weak token tells it whether the
        // object still exists. The token belongs to the object and not to one life, so it stays
        // valid across reuse.
        std::weak_ptr<int> alive = m_aliveToken;
        anim->Register(this, [this, alive](const std::string& act) {
            if (!alive.expired()) OnPlayedCallBackFishAni(act);
        });
        m_bRegistered = true;
    }
}

void By_FishBase::ChangeSpeed(int32_t iNum) {
    // iNum is a divisor: 1 passes the standard speed, 2 half of it. It must not be 0.
    if (IBy_FishAnimManage* anim = animManage())
        anim->ChangeSpeed(this, IBy_FishAnimManage::speed_FishAni / static_cast<float>(iNum));
}

void By_FishBase::Frozen(int32_t remainFrames) {
    // Update runs down counts of 1 or more. A smaller value starts no countdown, so the status
    // then stays until something else removes it.
    frozenRemainFrames = remainFrames;
    AddSpeStatus(By_FishSpeStatus::FREEZE_FISH_STATUS);
}

// ---- per logic frame ----

void By_FishBase::Update() {
    // Frozen frames are used up whole: after Frozen(3), three updates do nothing but count, the
    // third removes the status, and the fish moves again on the fourth.
    if (frozenRemainFrames >= 1) {
        if (--frozenRemainFrames == 0) RemoveSpeStatus(By_FishSpeStatus::FREEZE_FISH_STATUS);
        return;
    }
    // The table may not exist yet when the fish is set up, so the lookup is repeated until it
    // succeeds.
    if (!tableItem) tableItem = currentTable();
    if (IsHeld()) {
        // A held fish does not move or advance its other states, but a hit in progress runs on so
        // that its red flash and beaten clip can end.
        HandlePauseUt();
        ShowUt();
    } else {
        HandleUt();
    }
}

void By_FishBase::ShowUt() {
    if (tableItem &&
        tableItem->m_fishSpeStatusData.FishIsHaveSpeState(m_iMainID, m_iSubID, By_FishSpeStatus::Show_Fish_STATUS))
        ComputeCollisionPoint();
}

void By_FishBase::HandleUt() { RunFishStatusFrame(*this); }

void By_FishBase::HandlePauseUt() {
    if (m_fishStatus == Status::HIT_FISH_STATUS) HitUt();
}

bool By_FishBase::ChangeFishStatus(FishStatus next) {
    // A refused change leaves the status untouched, and callers use the result to skip the
    // matching action. Several endings below write m_fishStatus directly and so bypass this rule.
    if (!FishStatusChangeAllowed(m_fishStatus, next, IsHeld())) return false;
    m_fishStatus = next;
    return true;
}

void By_FishBase::NormalUt() {
    const float step = tableItem ? tableItem->m_fishSpeStatusData.GetSpeed(m_iMainID, m_iSubID) : 1.0f;
    m_fNormalUtCountNum += step;
    const auto exist = static_cast<float>(m_iExistFrames);
    // On a track of 100 points, a cursor of 99.5 plus 1 gives 100.5: a cycling fish restarts at 0
    // and another leaves the board. Past this check the cursor lies inside the track, which keeps
    // the index below valid. A negative cursor, possible with a negative speed, also means
    // leaving.
    if (m_bCycle && m_fNormalUtCountNum >= exist) {
        m_fNormalUtCountNum = 0;
    } else if (m_fNormalUtCountNum < 0 || m_fNormalUtCountNum >= exist) {
        HandleOutBoard();
        return;
    }
    float x = 0, y = 0, angle = 0;
    m_trackFish.GetIndexTrackPoint(engine::truncToInt32(m_fNormalUtCountNum), x, y, angle);
    m_dAngleValue = angle;
    m_iX = x;
    m_iY = y;
    // Group members share one track; those with a sub ID above 0 swim beside it by a fixed offset,
    // while sub ID 0 follows it exactly.
    if (m_iSubID > 0) {
        m_iX += m_iXMov;
        m_iY += m_iYMov;
    }
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (body) {
        engine::Transform* tm = body->transform();
        // Compares the new x with the body's position from the last frame, so it must run before
        // setLocalPosition. Moving towards smaller x leans to 340 degrees, otherwise to 20.
        if (m_iFishType == 55)
            if (engine::Transform* tilt = tm_FishType_2Lv.get()) {
                const engine::Vector3 e = tilt->localEulerAngles();
                tilt->setLocalEulerAngles({e.x, e.y, m_iX < tm->localPosition().x ? 340.0f : 20.0f});
            }
        float height = m_fFishDepth;
        if (By_GlobalData::bUseControlDepth) height += GetDiffDepth();
        // The track is flat: its y becomes the scene's z, and the scene's y holds the depth.
        tm->setLocalPosition({m_iX, height, m_iY});
        if (!attribute || attribute->rotation == 1) tm->setRotation(engine::Quaternion::euler(0, m_dAngleValue, 0));
    }
    // A cycling fish does not run off the end of its track, so the table's order for all fish to
    // leave is what sends it out.
    if (m_bCycle && tableItem && tableItem->m_screenStatus == By_TollGateStatus::ALL_FISH_LEAVE) {
        m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
        ClearCollision();
    }
    // Counts up to the flash interval and stops there; HandleHit sets it back to 0 at each flash.
    if (m_iLastHitTime < m_iHitEffTime) ++m_iLastHitTime;
}

void By_FishBase::ComputeCollisionPoint() {
    engine::Camera* cam = fishCamera();
    // Without a camera the points from the last successful pass stay in use.
    if (!cam) return;
    // The first pass after a clear appends points; later passes overwrite by bone index instead of
    // growing the list each frame.
    const bool inPlace = !m_lisCollisionPoint.empty();
    for (size_t i = 0; i < m_lisCollsion3dPoint.size(); ++i) {
        engine::Transform* bone = m_lisCollsion3dPoint[i].get();
        if (!bone) continue;
        const engine::Vector3 s = cam->worldToScreenPoint(bone->position());
        const By_CollisionPoint p{engine::truncToInt32(s.x), engine::truncToInt32(s.y)};
        if (inPlace && i < m_lisCollisionPoint.size())
            m_lisCollisionPoint[i] = p;
        else
            m_lisCollisionPoint.push_back(p);
    }
}

void By_FishBase::EnterScreenUt() {
    if (m_iFishType == 55) return;
    if (++m_iCurAppearTime >= m_iAppearTimes) ChangeFishStatus(Status::NORMAL_FISH_STATUS);
}

void By_FishBase::VoilentUt() {}
// The base kind has no attack of its own, so the status asks to go back to normal on its first
// update. Kinds with a real attack override this.
void By_FishBase::AttackUt() { ChangeFishStatus(Status::NORMAL_FISH_STATUS); }
void By_FishBase::CallFishUt() { ChangeFishStatus(Status::NORMAL_FISH_STATUS); }
void By_FishBase::ProtectedUt() { m_fishStatus = Status::PROTECTION_FISH_STATUS; }

// ---- attack and call ----

bool By_FishBase::AttackTargetCheck(int32_t) { return true; }

void By_FishBase::Attack(int32_t iTarget, int32_t iShotId, int32_t iShotType) {
    // The target is checked first, so a rejected one leaves the status as it was.
    if (AttackTargetCheck(iTarget) && ChangeFishStatus(Status::ATTACK_FISH_STATUS))
        HandleAttack(iTarget, iShotId, iShotType);
}

void By_FishBase::HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType) {
    LogManager::getInst()->Log("By_FishBase HandleAttack Target:" + std::to_string(iTarget) +
                               " ShotID:" + std::to_string(iShotId) + " iShotType:" + std::to_string(iShotType));
}

void By_FishBase::Call() {
    if (ChangeFishStatus(Status::CALL_FISH_STATUS)) HandleCall();
}

void By_FishBase::HandleCall() {}

// ---- hits ----

void By_FishBase::Hit() {
    // Hits on a held fish are dropped entirely, with no flash, sound or status change.
    if (IsHeld()) return;
    if (ChangeFishStatus(Status::HIT_FISH_STATUS)) HandleHit();
}

void By_FishBase::HandleHit() {
    if (m_iLastHitTime >= m_iHitEffTime) {
        SetOverlay(1, 0, 0, 0.78431374f);
        m_iLastHitTime = 0;
    }
    auto& hitTimes = m_iTotalHitTimes();
    if (HasAct("Beaten0")) {
        // A hit during the beaten clip changes neither the count nor the length, so rapid hits
        // cannot stretch the reaction.
        if (CurAnimName() != "Beaten0") {
            m_iCurHitTime = 0;
            hitTimes[m_iFishType] = HIT_TIME;
            // The short default length is set first and replaced only on a roll of 20 or less. A
            // 0.62 s clip then gives 620 / 50 = 12.4, so 12 frames. The value is stored per type
            // and also applies to other fish of that type being hit.
            if (shared().Range(0, 99) <= 20) {
                hitTimes[m_iFishType] = SecondsToFrames(AnimTime("Beaten0"));
                m_iCurHitTime = 0;
                PlayAct("Beaten0");
            }
        }
    } else {
        m_iCurHitTime = 0;
        hitTimes[m_iFishType] = HIT_TIME;
    }
    HandleSpeak(FishSpeakType::HIT);
}

void By_FishBase::HitUt() {
    // HandleHit starts the count at 0, so with the default length of 5 the reaction ends on the
    // fifth update. The look is restored even if the status change is refused.
    ++m_iCurHitTime;
    // At or past the length: a later hit on another fish of the type may have
    // shortened it below this fish's count.
    if (m_iCurHitTime >= m_iTotalHitTimes()[m_iFishType]) {
        ChangeFishStatus(Status::NORMAL_FISH_STATUS);
        LessenShaderChange(true);
    }
}

void By_FishBase::LessenShaderChange(bool isRestoreMat) {
    if (isRestoreMat) SetOverlay(0, 0, 0, 0);
    if (CurAnimName() == "Beaten0") PlayAct("swim0");
}

// ---- death ----

void By_FishBase::Dead(bool, int64_t, int32_t iDeadDelay) {
    if (frozenRemainFrames > 0) RemoveSpeStatus(By_FishSpeStatus::FREEZE_FISH_STATUS);
    // With a delay the fish goes into spasms first and SpasticityUt starts the real death; without
    // one the death begins in this call.
    if (iDeadDelay > 0) {
        m_fishStatus = Status::SPASTICITY_FISH_STATUS;
        m_iDeadDelay = iDeadDelay;
        return;
    }
    ChangeFishStatus(Status::DEAD_FISH_STATUS);
    m_iDeadDelay = 0;
    HandleDead(m_bMan, m_iExtraMy);
}

void By_FishBase::SpasticityUt() {
    // Type 29 runs its delay down six times as fast: 20 goes 14, 8, 2, -4 and ends on the fourth
    // update, where other types need twenty.
    m_iDeadDelay -= m_iFishType == 29 ? 6 : 1;
    // If the change is refused, the delay stays below 1 and the next update tries again.
    if (m_iDeadDelay < 1 && ChangeFishStatus(Status::DEAD_FISH_STATUS)) {
        m_iDeadDelay = 0;
        HandleDead(m_bMan, m_iExtraMy);
    }
}

void By_FishBase::HandleDead(bool, int64_t) {
    // Clears the hit tint and the beaten clip before the death clip and the fade take over.
    LessenShaderChange(true);
    HandleSpeak(FishSpeakType::DEAD);
    // HandleSpeak has just had its chance to switch to a death line; any other speech still
    // running is cut off here.
    if (m_curSpeakType != FishSpeakType::NONE && m_curSpeakType != FishSpeakType::DEAD) {
        m_curSpeakType = FishSpeakType::NONE;
        m_iSpeakTime = 0;
        if (IBy_EffectManager* effects = effectManager()) effects->RemoveSpeak(this);
    }
    if (m_iFishType != 29 && attribute && attribute->m_iMusicDead && !attribute->m_iMusicDead->empty() &&
        shared().Range(0, 99) <= 79)
        By_SoundPlayer::PlaySound("fish/sounds@" + *attribute->m_iMusicDead, false);

    // The death lasts twice the clip. A 0.62 s clip gives 1.24 s, or 24.8, cut to 24 frames. The
    // first death of a type stores this length and later ones reuse it.
    const float total = AnimTime("dead0") * 2;
    auto& deadTimes = m_iTotalDeadTimes();
    if (!deadTimes.contains(m_iFishType)) deadTimes[m_iFishType] = SecondsToFrames(total);
    m_iCurDeadTime = 0;
    PlayAct("dead0");

    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        auto* fade = body->add<By_FishFadeOut>();
        fade->render = m_fishRender;
        if (engine::Renderer* render = m_fishRender.get()) fade->sharedMat_Init = render->material();
        // Type 29 fades within one clip length, although its body stays for two.
        fade->period = m_iFishType == 29 ? total / 2 : total;
    }
    // A dying fish must offer no more points to hit.
    ClearCollision();
}

void By_FishBase::HandleDrop(int64_t) {}

void By_FishBase::DeadUt() {
    ++m_iCurDeadTime;
    // At or past the length, so a type whose length is 0 ends on this update.
    auto& deadTimes = m_iTotalDeadTimes();
    const auto it = deadTimes.find(m_iFishType);
    if (m_iCurDeadTime >= (it == deadTimes.end() ? 0 : it->second)) {
        m_fishStatus = Status::FISH_DESTROY_STATUS;
        Destory(false);
        return;
    }
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        engine::Transform* tm = body->transform();
        const engine::Vector3 s = tm->localScale();
        // Shrinks the body by 0.01 per update until x reaches about half size: some 50 updates
        // from scale 1, about 100 for type 55, which starts at 1.5.
        if (s.x > 0.5f) tm->setLocalScale({s.x - 0.01f, s.y - 0.01f, s.z - 0.01f});
    }
}

// ---- leaving and the end ----

void By_FishBase::HandleOutBoard() {
    // A fish that is dying, already leaving or destroyed keeps its status, so it cannot be sent
    // out a second time.
    if (m_fishStatus == Status::DEAD_FISH_STATUS || m_fishStatus == Status::FISH_OUT_BOARD_STATUS ||
        m_fishStatus == Status::FISH_DESTROY_STATUS)
        return;
    m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
    ClearCollision();
}

void By_FishBase::FishOutBoardUt() {
    // A boss or special fish may have had its own music, so the current background track is
    // started again as it leaves.
    if (m_bIsBoss || By_FishConfig::IsSpecialFish(m_iFishType)) By_SoundPlayer::PlayBGM(By_GlobalData::nowBgm, true);
    // Told before Destory, while the fish still has its body and aim points.
    if (By_GameContain* c = gameContainer()) c->NotifyFishOutBoard(this);
    m_fishStatus = Status::FISH_DESTROY_STATUS;
    Destory(true);
}

void By_FishBase::Destory(bool isHide) {
    DropPortal();
    if (m_curSpeakType != FishSpeakType::NONE) {
        if (IBy_EffectManager* effects = effectManager()) effects->RemoveSpeak(this);
        m_curSpeakType = FishSpeakType::NONE;
        m_iSpeakTime = 0;
    }
    // The body goes back under the key it was taken with, so m_key must not change during a life.
    // The references are emptied afterwards because the pool may hand the body to another fish.
    if (engine::SceneObject* body = m_pFishBodyInfo.get())
        if (By_GameContain* c = gameContainer()) c->ReturnGameObject(m_key, body, isHide);
    m_pFishBodyInfo = {};
    m_pAutoFirePos = {};
    m_pRealyAutoFirePos = {};
    // The leaving path passes true and clears the tint here; the death path passes false, having
    // cleared it in HandleDead.
    LessenShaderChange(isHide);
    if (IBy_FishAnimManage* anim = animManage()) anim->Clear(this);
    m_bRegistered = false;
    ++m_iLifeId;
}
