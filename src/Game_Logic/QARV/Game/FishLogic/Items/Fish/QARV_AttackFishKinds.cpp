// The attacking fish: giant, octopus, melee, remote and small octopus.
#include <chrono>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GaintAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_MeleeAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Octopus.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_RemoteAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_SmallOctopus.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GameAssetPath.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

using FS = FishStatus;

QARV_FishAnimManage* anims() { return QARV_FishContain::m_animManage.get(); }

// Without an animation manager this does nothing. The states below are timed by their own update
// counters and not by the end of a clip, so they never wait for playback to report back.
void play(QARV_FishBase* f, const std::string& clip) {
    if (QARV_FishAnimManage* m = anims()) m->Play(f, clip, "");
}

void stopAnim(QARV_FishBase* f) {
    if (QARV_FishAnimManage* m = anims()) m->Stop(f, false);
}

// The clip's seconds in 50 ms updates (times 2 when doubled), truncated.
int32_t clipUpdates(QARV_FishBase* f, const char* clip, double times) {
    QARV_FishAnimManage* m = anims();
    // A 1.5 second clip gives 1.5 * 1000 / 50 = 30 updates with times 1 and 60 with times 2.
    // Without a manager the length counts as zero.
    const double v = static_cast<double>(m ? m->GetAnimTime(f, clip) : 0.0f) * times * 1000.0 / 50.0;
    // Converting a NaN or a value outside the int32_t range is undefined behaviour in C++, so such
    // a length is turned into 0 before the cast.
    return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(v) : 0;
}

// Takes the server's seat number. The seat used for gun positions is the returned node's
// cTableNumExtra, and the two must not be mixed up. The result is null when the container, the
// main logic or the player is absent, so callers have to test it.
QARV_PlayerNode* playerAtServerSeat(int32_t seat) {
    QARV_GameContain* g = QARV_GameContain::Instance();
    return g && g->fishMainLogic ? g->fishMainLogic->getPlayerNodeByServerIndex(seat) : nullptr;
}

QARV_PlayerNode* selfNode() {
    QARV_GameContain* g = QARV_GameContain::Instance();
    return g && g->fishMainLogic ? g->fishMainLogic->GetSelfNode() : nullptr;
}

QARV_TableItem* table() {
    QARV_GameContain* g = QARV_GameContain::Instance();
    return g && g->fishMainLogic ? g->fishMainLogic->getTableItem() : nullptr;
}

// An object that is already active sees no change from setActive(true) alone, so it is switched
// off first to make the effect begin again.
void restart(engine::SceneObject* o) {
    if (!o) return;
    o->setActive(false);
    o->setActive(true);
}

// The clip data is copied, so the player that receives it holds its own object and not the loaded
// asset's. A failed load and an asset of another type both end as null, because dynamic_cast
// passes null through.
std::shared_ptr<engine::ClipData> clipCopy(const std::string& path) {
    QARV_AssetLoader* loader = QARV_AssetLoader::sharedInst();
    auto asset = loader ? loader->Load(path) : nullptr;
    auto* clip = dynamic_cast<engine::AnimationClip*>(asset.get());
    return clip ? std::make_shared<engine::ClipData>(*clip->data()) : nullptr;
}

void queueShot(const std::shared_ptr<QARV_FishShotGeneralInfo>& r) {
    if (QARV_GameContain* g = QARV_GameContain::Instance()) g->AddFishShotGeneralInfo(r);
}

// First half of firing a shot: the caller takes an idle record here, fills in its fields and hands
// it to queueShot. Null means no record is to be had, and the caller then drops that shot.
std::shared_ptr<QARV_FishShotGeneralInfo> idleShot() {
    QARV_GameContain* g = QARV_GameContain::Instance();
    return g ? g->GetIdleFishShotGeneral() : nullptr;
}

const int32_t kMainTex = engine::propertyId("_MainTex");

}  // namespace

// ---------------------------------------------------------------- giant

std::shared_ptr<engine::Texture> QARV_GaintAttackFish::MainTexture() const {
    // Each link may be missing (renderer, material, texture), and the result is then null rather
    // than a crash.
    engine::Renderer* r = m_fishRender.get();
    auto mat = r ? r->material() : nullptr;
    return mat ? mat->getTexture(kMainTex) : nullptr;
}

void QARV_GaintAttackFish::SetMainTexture(std::shared_ptr<engine::Texture> t) {
    engine::Renderer* r = m_fishRender.get();
    if (auto mat = r ? r->material() : nullptr) mat->setTexture(kMainTex, std::move(t));
}

bool QARV_GaintAttackFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    doChangeStatus(FS::ENTER_SCREEN_STATUS);
    ChangeSpeed(1);
    m_iVoilentCurTime = 0;
    // Stored under the fish type and written again at each setup. AttackUt compares its counter
    // with this entry to know when the attack clip has run once.
    m_iAttackTimeMax[m_iFishType] = clipUpdates(this, "attack0", 1);
    // Has to be read before VoilentUpdate can swap the texture, since Destory puts this one back
    // on the material.
    m_oraignTexture = MainTexture();
    m_iShotAppearTime = 15;
    engine::Transform* body = BodyNode();
    // This and the two guards below create their objects only if they are not there yet, so
    // setting up the same fish again does not add a second fire point, player or effect.
    if (!m_goFirePos) {
        engine::SceneObject* fp = engine::SceneObject::create("firePos");
        fp->transform()->setParent(body, false);
        // The position is local to the body, so the fire point moves and turns with the fish and
        // ShotBullet can read its world position at the moment of firing.
        fp->transform()->setLocalPosition(GetShotStartPos(false));
        m_goFirePos = fp;
    }
    if (!m_kaungbaoAni) {
        engine::ClipPlayer* player = body->sceneObject()->add<engine::ClipPlayer>();
        m_kaungbaoAni = player;
        const std::string path(QARV_GameAssetPath::s_eff_fish_kuangbao);
        if (auto clip = clipCopy(path)) {
            LogManager::getInst()->LogError("QARV_GaintAttackFish=SetFishInfo=path:" + path);
            player->addClip(clip, "eff_fish_kuangbao");
        }
        // The player stays idle after setup; BecomeViolent is what starts the clip.
        player->stop();
    }
    if (!m_oVoilentEffect) {
        QARV_GameContain* g = QARV_GameContain::Instance();
        engine::SceneObject* eff = g ? g->GetAsset(0, std::string(QARV_GameAssetPath::s_eff_kuangbao)) : nullptr;
        if (eff) {
            // The effect hangs beside the body, under the same parent, so the body's own rotation
            // and scale do not affect it. BecomeViolent can therefore copy the body's local
            // position to it directly.
            eff->transform()->setParent(body->parent(), false);
            eff->setActive(false);
            eff->transform()->setRotation(engine::Quaternion::identity());
        }
        m_oVoilentEffect = eff;
    }
    return true;
}

void QARV_GaintAttackFish::AddSpeStatus(QARV_FishSpeStatus s) {
    QARV_FishBase::AddSpeStatus(s);
    // The change begins only if the fish accepts the new status. When ChangeFishStatus refuses,
    // the effect, the clip and the counter stay untouched.
    if (s == QARV_FishSpeStatus::VIOLENT_FISH_STATUS && ChangeFishStatus(FS::VIOLENT_FISH_STATUS)) BecomeViolent();
}

void QARV_GaintAttackFish::BecomeViolent() {
    if (engine::SceneObject* eff = m_oVoilentEffect.get()) {
        if (engine::Transform* body = BodyNode()) eff->transform()->setLocalPosition(body->localPosition());
        restart(eff);
    }
    // Counting starts from zero again, so VoilentUpdate gives each change its full length.
    m_iVoilentCurTime = 0;
    if (engine::ClipPlayer* p = m_kaungbaoAni.get()) {
        p->stop();
        p->play("eff_fish_kuangbao");
    }
}

void QARV_GaintAttackFish::VoilentUpdate() {
    // The counter is raised before the test, so a total of 40 lets 40 updates pass and finishes on
    // the 41st. Everything below then runs once, because the status leaves the violent one.
    if (++m_iVoilentCurTime <= m_iVoilentTotalTime) return;
    SetMainTexture(GetViolentTexture());
    if (engine::SceneObject* eff = m_oVoilentEffect.get()) eff->setActive(false);
    if (engine::ClipPlayer* p = m_kaungbaoAni.get()) p->stop();
    m_iVoilentCurTime = 0;
    doChangeStatus(FS::NORMAL_FISH_STATUS);
    if (engine::Transform* body = BodyNode()) body->setLocalScale({1.2f, 1.2f, 1.2f});
    play(this, "swim0");
}

std::shared_ptr<engine::Texture> QARV_GaintAttackFish::GetViolentTexture() {
    // Type 105, for example, loads "Game/fish/Texture/105_2". The result is null if the asset
    // cannot be loaded or is not a texture.
    const std::string path = "Game/fish/Texture/" + std::to_string(m_iFishType) + "_2";
    QARV_AssetLoader* loader = QARV_AssetLoader::sharedInst();
    auto tex = std::dynamic_pointer_cast<engine::Texture>(loader ? loader->Load(path) : nullptr);
    if (tex) LogManager::getInst()->LogError("QARV_GaintAttackFish=GetViolentTexture=path:" + path);
    return tex;
}

engine::Vector3 QARV_GaintAttackFish::GetShotStartPos(bool) { return {0, 0, 0}; }

// Goes from the server seat to the player node and from there to the gun of that node's
// cTableNumExtra. The gun number also leaves through index, which HandleAttack keeps in
// m_iAttackTarget for the shot record. An empty seat yields -1 and so falls back to gun 0.
engine::Vector3 QARV_GaintAttackFish::GetAttackTarget(int32_t target, int32_t& index) {
    QARV_PlayerNode* node = playerAtServerSeat(target);
    const int32_t seat = node ? node->cTableNumExtra : -1;
    // A seat outside the four guns keeps the first gun's point.
    index = seat >= 0 && seat < 4 ? seat : 0;
    return m_AttackGunPos[static_cast<size_t>(index)];
}

void QARV_GaintAttackFish::HandleAttack(int32_t iTarget, int32_t iShotId, int32_t) {
    // The target point and gun number are fixed here, when the order arrives. ShotBullet uses
    // these stored values some updates later and does not look the player up again.
    m_v3AttackTarget = GetAttackTarget(iTarget, m_iAttackTarget);
    if (engine::Transform* body = BodyNode()) body->lookAt(m_v3AttackTarget);
    play(this, "attack0");
    m_iAttackTimes = 0;
    m_iShotID = iShotId;
}

void QARV_GaintAttackFish::AttackUt() {
    ++m_iAttackTimes;
    // The test is for equality, so one attack fires one shot. With a 30 update clip and a shot
    // time of 15, the shot leaves on the 15th update and the fish swims again on the 30th.
    if (m_iAttackTimes == m_iShotAppearTime) ShotBullet();
    if (m_iAttackTimes >= m_iAttackTimeMax[m_iFishType]) {
        doChangeStatus(FS::NORMAL_FISH_STATUS);
        play(this, "swim0");
    }
}

void QARV_GaintAttackFish::ShotBullet() {
    auto r = idleShot();
    // With no idle record the shot is skipped, while the attack clip and its counter run on as
    // usual.
    if (!r) return;
    r->targetPosition = m_v3AttackTarget;
    r->iShotID = m_iShotID;
    r->iShotType = m_iShotType;
    if (engine::SceneObject* fp = m_goFirePos.get()) r->position = fp->transform()->position();
    r->iFishType = m_iFishType;
    r->iMainID = m_iMainID;
    r->iSubID = m_iSubID;
    r->iTarget = m_iAttackTarget;
    queueShot(r);
}

void QARV_GaintAttackFish::Destory() {
    // Restored before the base teardown, while the renderer is still at hand. If the violent
    // texture stayed on the material, the next SetFishInfo would take it for the original.
    SetMainTexture(m_oraignTexture);
    m_oraignTexture = nullptr;
    QARV_FishBase::Destory();
}

// ---------------------------------------------------------------- octopus

bool QARV_Octopus::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_GaintAttackFish::SetFishInfo(info, parentObj)) return false;
    m_iShotAppearTime = 15;
    return true;
}

engine::Vector3 QARV_Octopus::GetAttackTarget(int32_t target, int32_t& index) {
    // Here the target number is itself the index into the 15 attack points, with no player lookup.
    // A target of 14 keeps its own point, while 15 or -1 falls back to point 0.
    index = target >= 0 && target < 15 ? target : 0;
    return m_staAttckPoint[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------- melee

QARV_MeleeAttackFish::QARV_MeleeAttackFish() {
    // Each table holds six standing places around the attacked point, alternating between the two
    // sides and spreading outwards in x. The down table stands at positive z and the up table at
    // negative z, so the fish stays on the board side chosen by the seat in HandleAttack.
    if (m_offsetDownAttackPos.empty())
        m_offsetDownAttackPos = {{0.3f, 0, 1}, {-0.3f, 0, 1}, {0.6f, 0, 0.8f}, {-0.6f, 0, 0.8f}, {-0.9f, 0, 0.5f}, {0.9f, 0, 0.5f}};
    if (m_offsetUpAttackPos.empty())
        m_offsetUpAttackPos = {{0.3f, 0, -1.3f}, {-0.3f, 0, -1.3f}, {0.6f, 0, -1.1f},
                               {-0.6f, 0, -1.1f}, {-0.9f, 0, -0.8f}, {0.9f, 0, -0.8f}};
}

bool QARV_MeleeAttackFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    m_iAttackPos = -1;
    m_meleeStatus = MeleeAttackStatus::NOT_ATTACK;
    // False means that no attack report has been made yet for this main id. AttackUt sets it when
    // it fills the report.
    m_attackFish[m_iMainID] = false;
    if (!m_attackEff) {
        m_attackEffKey = "Game/fishShotNet/prefab/fsn_" + std::to_string(m_iFishType) + "_1";
        QARV_GameContain* g = QARV_GameContain::Instance();
        m_attackEff = g ? g->GetGameObject(m_attackEffKey) : nullptr;
    }
    if (engine::SceneObject* eff = m_attackEff.get()) {
        eff->transform()->setParent(BodyNode(), false);
        eff->transform()->setLocalPosition({-0.005f, 0.14f, 0.04f});
        eff->transform()->setLocalRotation(engine::Quaternion::identity());
        eff->setActive(false);
    }
    // Measured once for each fish type and then reused. The value is two clip lengths, so a 1.5
    // second clip gives 60 updates between replays.
    if (!m_iTotalAttackTimes.count(m_iFishType)) m_iTotalAttackTimes[m_iFishType] = clipUpdates(this, "attack0", 2);
    m_iAttackInteralTimes = 8;
    m_fDistance = 0;
    eff_xuanyun = QARV_TransforUtil::GetBone("eff_xuanyun", BodyNode(), true);
    return true;
}

bool QARV_MeleeAttackFish::ChangeFishStatus(FishStatus s) {
    // A fish that is already attacking answers yes without asking the base class, so a repeated
    // attack order does not count as a refused status change.
    if (s == FS::ATTACK_FISH_STATUS && m_fishStatus == FS::ATTACK_FISH_STATUS) return true;
    return QARV_FishBase::ChangeFishStatus(s);
}

void QARV_MeleeAttackFish::HandleAttack(int32_t iTarget, int32_t, int32_t) {
    if (iTarget < 0 || iTarget > 3) {
        LogManager::getInst()->LogError("Melee Attack Error1,iTarget=" + std::to_string(iTarget));
        return;
    }
    m_iAttackPos = iTarget;
    QARV_PlayerNode* node = playerAtServerSeat(iTarget);
    if (!node) return;
    const int32_t seat = node->cTableNumExtra;
    m_vecAttack = QARV_FishKindHooks::GetAttackedPos(seat);
    // Seats 0 and 1 use the down offsets, seats 2 and 3 the up offsets.
    const auto& offsets = seat > 1 ? m_offsetUpAttackPos : m_offsetDownAttackPos;
    const auto n = static_cast<int32_t>(offsets.size());
    // Fish with different sub ids spread over the places instead of piling up on one. With six
    // offsets, sub id 8 takes index 2; the added n keeps a negative id in range, so -1 takes index
    // 5.
    const int32_t i = n > 0 ? ((m_iSubID % n) + n) % n : 0;
    m_vecMoveAim = m_vecAttack + (n > 0 ? offsets[static_cast<size_t>(i)] : engine::Vector3{});
    engine::Transform* body = BodyNode();
    if (body) {
        // The fish must face its standing place, not the gun, because ATTACK_MOVE only steps
        // forward along z. The turn towards the gun follows in the WAIT stage.
        body->lookAt(m_vecMoveAim);
        m_vecStart = body->position();
    }
    m_iAttackTimes = 0;
    m_iWaitTimes = 0;
    m_meleeStatus = MeleeAttackStatus::ATTACK_MOVE;
    // Needs m_vecStart from just above: the move stage measures how far the fish has come from
    // there and stops at this length.
    m_fDistance = (m_vecMoveAim - m_vecStart).magnitude();
    play(this, "swim0");
    m_attackFish[m_iMainID] = false;
}

void QARV_MeleeAttackFish::AttackUt() {
    QARV_TableItem* t = table();
    // Tested ahead of the stages, so a clearing table breaks off the move, the wait and the strike
    // alike.
    if (t && t->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE) {
        doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
        return;
    }
    engine::Transform* body = BodyNode();
    switch (m_meleeStatus) {
        case MeleeAttackStatus::ATTACK_MOVE: {
            if (!body) return;
            // Compares the way already covered, not the way left, so stepping past the aim still
            // ends the move. For a distance of 1.0, five steps of 0.22 reach 1.1, and the sixth
            // update puts the fish exactly on its place.
            if ((body->position() - m_vecStart).magnitude() < m_fDistance) {
                body->translate({0, 0, 0.22f});
                return;
            }
            m_meleeStatus = MeleeAttackStatus::WAIT;
            m_iWaitTimes = 0;
            // The random pause keeps fish that arrive together from striking in step.
            m_iWaitMaxTimes = engine::Random::range(10, 20);
            body->setPosition(m_vecMoveAim);
            QARV_PlayerNode* self = selfNode();
            // The report is filled in only by the client whose own seat is attacked, and once per
            // main id until HandleAttack or SetFishInfo clears the flag. The type is converted
            // with GET_CLIENT_FISH_TYPE before it is stored.
            if (self && m_iAttackPos == self->cTableNumExtra && !m_attackFish[m_iMainID]) {
                m_lastAttackReport = {};
                m_lastAttackReport.cPos = static_cast<uint8_t>(m_iAttackPos);
                m_lastAttackReport.usFishType = static_cast<uint16_t>(QARV_GlobalData::GET_CLIENT_FISH_TYPE(m_iFishType));
                m_lastAttackReport.sMainID = static_cast<uint32_t>(m_iMainID);
                m_attackFish[m_iMainID] = true;
            }
            return;
        }
        case MeleeAttackStatus::WAIT:
            // Only the first waiting update turns the fish, now from its standing place to the
            // point it will strike.
            if (++m_iWaitTimes == 1 && body) body->lookAt(m_vecAttack);
            if (m_iWaitTimes >= m_iWaitMaxTimes) {
                m_meleeStatus = MeleeAttackStatus::ATTACK;
                play(this, "attack0");
            }
            return;
        case MeleeAttackStatus::ATTACK:
            ++m_iAttackTimes;
            // The hit effect is restarted once per round, on the 8th update as set in SetFishInfo.
            if (m_iAttackTimes == m_iAttackInteralTimes) restart(m_attackEff.get());
            // The strike repeats: the counter returns to zero, the clip starts anew and the stage
            // stays ATTACK. The fish stops only when its status changes, for example through
            // dizziness or a clearing table.
            if (m_iAttackTimes == m_iTotalAttackTimes[m_iFishType]) {
                m_iAttackTimes = 0;
                stopAnim(this);
                play(this, "attack0");
            }
            return;
        case MeleeAttackStatus::NOT_ATTACK: return;
    }
}

void QARV_MeleeAttackFish::HandleAddDizziness() {
    QARV_FishBase::HandleAddDizziness();
    // Leaving the attack status is what ends the strike. The stage in m_meleeStatus is kept, but
    // the next HandleAttack sets it to ATTACK_MOVE and starts from the beginning.
    doChangeStatus(FS::NORMAL_FISH_STATUS);
    stopAnim(this);
    play(this, "swim0");
}

void QARV_MeleeAttackFish::Destory() {
    // The effect is a child of the body, so it is switched off here to keep it from showing when
    // the body is next used.
    if (engine::SceneObject* eff = m_attackEff.get()) eff->setActive(false);
    QARV_FishBase::Destory();
}

// ---------------------------------------------------------------- remote

bool QARV_RemoteAttackFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    QARV_GameContain* g = QARV_GameContain::Instance();
    engine::Transform* body = BodyNode();
    if (!m_appearEff && g) {
        // The fetched object serves only as a template. Each fish instantiates its own appear
        // effect under the board parent and keeps it for later setups.
        if (engine::SceneObject* pooled = g->GetAsset(0, std::string(QARV_GameAssetPath::s_eff_fish_chuxian)))
            m_appearEff = engine::instantiate(*pooled, parentObj ? parentObj->transform() : nullptr);
    }
    const std::string t = std::to_string(m_iFishType);
    if (!m_animApprearAnim)
        if (engine::Transform* model = body->find(t + "/" + t)) {
            engine::ClipPlayer* p = model->sceneObject()->add<engine::ClipPlayer>();
            if (auto clip = clipCopy(std::string(QARV_GameAssetPath::s_eff_fish_cx))) p->addClip(clip, "eff_fish_cx");
            m_animApprearAnim = p;
        }
    if (m_bDissolveAnim) {
        if (auto mat = m_fishRender ? m_fishRender->material() : nullptr) {
            QARV_AssetLoader* loader = QARV_AssetLoader::sharedInst();
            auto tex = std::dynamic_pointer_cast<engine::Texture>(
                loader ? loader->Load(std::string(QARV_GameAssetPath::s_wenli_00419)) : nullptr);
            mat->setTexture(engine::propertyId("_DissolveSrc"), tex);
            mat->setColor(engine::propertyId("_Color"), {1, 1, 1, 1});
            mat->setColor(engine::propertyId("_SpecColor"), {0, 0, 0, 1});
        }
        if (engine::ClipPlayer* p = m_animApprearAnim.get()) {
            p->stop();
            p->play("eff_fish_cx");
        }
    }
    m_iAttackPos = -1;
    m_shotFirePos = nullptr;
    if (engine::Transform* bone = QARV_TransforUtil::GetBone("attackShotPos", body, false)) m_shotFirePos = bone->sceneObject();
    // Run once by hand so the body stands at its place before the appear effect is moved to it.
    // The enter status is set afterwards, so it replaces whatever status this update leaves.
    NormalUpdate();
    doChangeStatus(FS::ENTER_SCREEN_STATUS);
    if (engine::SceneObject* eff = m_appearEff.get()) {
        eff->transform()->setPosition(body->position());
        restart(eff);
    }
    m_iAppearTimes = 20;
    eff_xuanyun = QARV_TransforUtil::GetBone("eff_xuanyun", body, false);
    return true;
}

void QARV_RemoteAttackFish::EnterScreenUpdate() {
    QARV_FishBase::EnterScreenUpdate();
    // The base update decides when the entry is over. The code below runs in the update that made
    // the fish normal, hiding the appear effect and starting to swim.
    if (m_fishStatus != FS::NORMAL_FISH_STATUS) return;
    if (engine::SceneObject* eff = m_appearEff.get()) eff->setActive(false);
    play(this, "swim0");
}

void QARV_RemoteAttackFish::HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iSkillType) {
    QARV_PlayerNode* node = playerAtServerSeat(iTarget);
    if (!node) return;
    QARV_FishBase::HandleAttack(iTarget, iShotId, iSkillType);
    QARV_PlayerNode* self = selfNode();
    // The enter time is kept in UTC ms, so the grace is compared in ms.
    const int64_t now = nowMs ? nowMs()
                              : std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    // For a short time after the player has entered, attacks on the own seat are called off. This
    // happens before any attack field is written, so no counter or target is left half set.
    if (self && iTarget == self->cTableNumExtra && now - self->m_iEnterTime < kEnterGraceMs) {
        doChangeStatus(FS::NORMAL_FISH_STATUS);
        return;
    }
    m_iAttackPos = iTarget;
    m_iAttackTimes = 0;
    m_iShotId = iShotId;
    m_iSkillType = iSkillType;
    m_iAttackTarget = QARV_FishKindHooks::GetAttackedPos(node->cTableNumExtra);
    if (engine::Transform* body = BodyNode()) body->lookAt(m_iAttackTarget);
    if (!m_iTotalAttackTimes.count(m_iFishType)) m_iTotalAttackTimes[m_iFishType] = clipUpdates(this, "attack0", 2);
    play(this, "attack0");
}

void QARV_RemoteAttackFish::AttackUt() {
    ++m_iAttackTimes;
    const int32_t total = m_iTotalAttackTimes[m_iFishType];
    if (m_iAttackTimes >= total) {
        doChangeStatus(FS::NORMAL_FISH_STATUS);
        play(this, "swim0");
    }
    // The total is twice the clip length, so the shot leaves as the first run of the clip ends. A
    // 1 second clip gives a total of 40: the shot comes on the 20th update and swimming resumes on
    // the 40th.
    if (m_iAttackTimes != total / 2) return;
    auto r = idleShot();
    if (!r) return;
    r->iShotID = m_iShotId;
    r->iShotType = QARV_FishShotClassType::FISH_SHOT_NORMAL;
    if (engine::SceneObject* fp = m_shotFirePos.get()) r->position = fp->transform()->position();
    // The world point stored by HandleAttack; iTarget below carries the server seat, unlike the
    // giant, which sends its gun number.
    r->targetPosition = m_iAttackTarget;
    r->iFishType = m_iFishType;
    r->iMainID = m_iMainID;
    r->iSubID = m_iSubID;
    r->iTarget = m_iAttackPos;
    r->fSpeed = 0.3f;
    queueShot(r);
}

void QARV_RemoteAttackFish::HandleAddDizziness() {
    QARV_FishBase::HandleAddDizziness();
    // Dropping the attack status stops AttackUt, so a shot that has not left by then is not fired.
    doChangeStatus(FS::NORMAL_FISH_STATUS);
    stopAnim(this);
    play(this, "swim0");
}

void QARV_RemoteAttackFish::PlayAttackMusic() {
    switch (m_iFishType) {
        case 103: QARV_SoundPlayerNew::PlayAudioItem("fishattack0_103"); break;
        case 106:
        case 123: QARV_SoundPlayerNew::PlayAudioItem("fishattack0_123"); break;
        case 107:
        case 108: QARV_SoundPlayerNew::PlayAudioItem("fishattack0_107"); break;
        case 121: QARV_SoundPlayerNew::PlayAudioItem("fishattack0_121"); break;
        default: break;
    }
}

// ---------------------------------------------------------------- small octopus

bool QARV_SmallOctopus::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_RemoteAttackFish::SetFishInfo(info, parentObj)) return false;
    // Must come after the base setup, which calls NormalUpdate and with it the override below,
    // setting the tilt to 0. The 352 degrees equal a tilt of -8, held until the first normal
    // update.
    if (engine::Transform* body = BodyNode()) body->setLocalEulerAngles({352, 180, 0});
    return true;
}

void QARV_SmallOctopus::NormalUpdate() {
    QARV_FishBase::NormalUpdate();
    // Set after the base update, so any turn it gave the body is overwritten and the octopus keeps
    // facing one way while it moves.
    if (engine::Transform* body = BodyNode()) body->setLocalEulerAngles({0, 180, 0});
}
