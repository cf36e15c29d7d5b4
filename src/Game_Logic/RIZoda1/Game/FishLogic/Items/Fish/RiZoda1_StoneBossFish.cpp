/*
 * Runs a boss that stands at one place: it enters, plays attack shows at intervals, takes hits and
 * dies, keeping the UI informed. EnterScreenUt only counts; the end of the appear action, reported
 * to OnPlayedCallBackFishAni, is what moves the boss to normal status and opens the gate's
 * m_bCanShootBuff. NormalUt then counts toward the next show, HandleAddShowStatus plays it and
 * Do_ShowActEnd takes its status off. HandleHit and HitUt work together through the per-type
 * length in m_iTotalHitTimes. The body is created and destroyed by this class rather than pooled.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_StoneBossFish.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_MusicManage.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

using M = RiZoda1_FishAnimManage;
const int32_t kOverlayColor = engine::propertyId("_OverlayColor");

void ui(const char* name, std::vector<engine::Value> args = {}) { RiZoda1_HandlerHooks::ui(name, args); }

// A missing renderer or material is skipped, so callers may pass parts the body lacks.
void overlay(engine::Renderer* r, float red, float g, float b, float a) {
    if (!r) return;
    if (std::shared_ptr<engine::Material> mat = r->material()) mat->setColor(kOverlayColor, {red, g, b, a});
}

}  // namespace

// Of the five indexes NormalUt draws, 1 and 4 fall to the default, 2 and 3 share the second show,
// and 5 alone gives the third, so the third comes up half as often as the others.
RiZoda1_StoneBossFish::Show RiZoda1_StoneBossFish::ShowOf(int32_t index) {
    switch (index) {
        case 2:
        case 3: return {M::Index_custom2, engine::Value(2), engine::Value(2), engine::Value(3), 2};
        case 5: return {M::Index_custom3, engine::Value(3), engine::Value(0.2), engine::Value(0), 3};
        default: return {M::Index_custom1, engine::Value(1), engine::Value(1.3), engine::Value(0), 1};
    }
}

// Builds a new instance on each call, which Destory later destroys. The result is null when the
// asset is missing or is not a template.
engine::SceneObject* RiZoda1_StoneBossFish::GetFishBody() {
    engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(m_key);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    return tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
}

void RiZoda1_StoneBossFish::InitShader() {
    RiZoda1_FishBase::InitShader();
    engine::SceneObject* body = m_pFishBodyInfo.get();
    const std::string t = std::to_string(m_iFishType);
    // The parts sit under a child named after the type: type 124 looks for 124, then 124_1 and
    // 124_3 below it. A missing link leaves empty handles, which the later calls tolerate.
    engine::Transform* lv = body ? body->transform()->find(t) : nullptr;
    engine::Transform* p1 = lv ? lv->find(t + "_1") : nullptr;
    engine::Transform* p3 = lv ? lv->find(t + "_3") : nullptr;
    m_fishObj_1 = engine::Ref<engine::Transform>(p1);
    m_fishObj_3 = engine::Ref<engine::Transform>(p3);
    SetActive(p1, true);
    SetActive(p3, true);
    m_fishRender_1 = engine::Ref<engine::Renderer>(p1 ? p1->sceneObject()->get<engine::Renderer>() : nullptr);
    m_fishRender_3 = engine::Ref<engine::Renderer>(p3 ? p3->sceneObject()->get<engine::Renderer>() : nullptr);
    // 180 logic frames are 9 seconds; past that EnterScreenUt starts to log, but it does not end
    // the entry.
    m_iEnterScreenTimeMax = 180;
}

void RiZoda1_StoneBossFish::InitAnim() {
    RiZoda1_FishBase::InitAnim();
    engine::Transform* tm = m_pFishBodyInfo ? m_pFishBodyInfo->transform() : nullptr;
    if (!tm) return;
    tm_eff_show_0 = engine::Ref<engine::Transform>(RiZoda1_Tools::GetBone("eff_119_join", tm));
    tm_eff_show_4 = engine::Ref<engine::Transform>(RiZoda1_Tools::GetBone("eff_119_dead", tm));
    tm_eff_show_5 = engine::Ref<engine::Transform>(RiZoda1_Tools::GetBone("eff_119_leave", tm));
    tm_eff_show_6 = engine::Ref<engine::Transform>(RiZoda1_Tools::GetBone("eff_loop", tm));
}

bool RiZoda1_StoneBossFish::SetFishInfo(const RiZoda1_FishGeneralInfo& info) {
    if (!RiZoda1_FishBase::SetFishInfo(info)) return false;
    // One object serves many fish in turn, so the counters of the last life must not carry over.
    m_iLastHitActTime = 0;
    m_iSpeakTime = 0;
    m_iEnterTime = 0;
    m_pFishBodyInfo->transform()->setLocalEulerAngles(m_fishRotation);
    ui("ShowNewBonusCounterStart", {engine::Value(m_iFishType)});
    return true;
}

// Shows at most one of the four effects; a number that matches none, such as -1, turns them all
// off. Except for 1 to 3, the number also goes to the UI as a playBossAttack call, even when it is
// -1.
void RiZoda1_StoneBossFish::SetEffShowObj(int32_t iShowType) {
    SetActive(tm_eff_show_0.get(), iShowType == 0);
    SetActive(tm_eff_show_4.get(), iShowType == 4);
    SetActive(tm_eff_show_5.get(), iShowType == 5);
    SetActive(tm_eff_show_6.get(), iShowType == 6);
    if (iShowType >= 1 && iShowType <= 3) return;
    ui("playBossAttack", {engine::Value(iShowType), engine::Value(0), engine::Value(0)});
}

void RiZoda1_StoneBossFish::EnterScreenUt() {
    if (++m_iEnterTime >= m_iEnterScreenTimeMax)
        LogManager::getInst()->Log(std::string(TAG) + "stone boss still entering, frame " + std::to_string(m_iEnterTime));
}

void RiZoda1_StoneBossFish::NormalUt() {
    if (tableItem) (void)tableItem->m_fishSpeStatusData.GetSpeed(m_iMainID, m_iSubID);
    m_fNormalUtCountNum += 1;
    if (m_bCycle && m_fNormalUtCountNum >= static_cast<float>(m_iExistFrames)) m_fNormalUtCountNum = 0;
    ReadTrackPoint();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        // Written again every normal frame, so the boss holds its place and heading whatever the
        // track point says.
        body->transform()->setLocalPosition({0, 4.3f, 1});
        body->transform()->setLocalEulerAngles(m_fishRotation);
    }
    if (tableItem && tableItem->m_screenStatus == RiZoda1_TollGateStatus::ALL_FISH_LEAVE) {
        m_fishStatus = FishStatus::FISH_OUT_BOARD_STATUS;
        ClearCollision();
    }
    if (m_iLastHitTime < m_iHitEffTime) ++m_iLastHitTime;
    ++m_iLastHitActTime;
    ++m_iRandomActCounter;
    // The status is tested again because the leave check above may just have sent the boss off the
    // board; a show still running also holds back the next one.
    if (m_iRandomActCounter >= m_iIntervalFrame && m_fishStatus == FishStatus::NORMAL_FISH_STATUS &&
        showRemainFrames <= 0) {
        m_iPlayShowIndex = 1 + RandomBelow(5);
        const float len = AnimTime(ActName(ShowOf(m_iPlayShowIndex).act));
        // Half a second is added to the action's length before turning it into frames at 20 per
        // second: an action of 2 seconds gives 50.
        const int32_t frames = engine::truncToInt32((len + 0.5f) * 20.0f);
        LogManager::getInst()->Log(std::string(TAG) + "stone boss show " + std::to_string(m_iPlayShowIndex) + " for " +
                                   std::to_string(frames) + " frames");
        PlayShow(frames);
    }
}

// Plays the show whose index NormalUt drew before calling PlayShow. A body without the action
// skips the UI calls as well, so no attack is announced that the boss does not perform.
void RiZoda1_StoneBossFish::HandleAddShowStatus() {
    LogManager::getInst()->Log(std::string(TAG) + "stone boss show type " + std::to_string(m_iFishType) + " leave " +
                               (m_bLeave ? "1" : "0") + " status " + std::to_string(static_cast<int>(m_fishStatus)) +
                               " index " + std::to_string(m_iPlayShowIndex));
    const Show s = ShowOf(m_iPlayShowIndex);
    const std::string& act = ActName(s.act);
    if (!HasAct(act)) return;
    PlayAct(act);
    // Comes before the show's own playBossAttack, because this call sends one too, with -1, and
    // would otherwise be the last the UI hears.
    SetEffShowObj(-1);
    ui("playBossAttack", {s.a, s.b, s.c});
    ui("DoShakeBossAttack", {engine::Value(s.shake)});
}

void RiZoda1_StoneBossFish::Do_ShowActEnd() {
    // Without the status there is nothing to take off, so a repeated call ends here and does not
    // switch the loop effect on again.
    if (!HasSpeStatus(RiZoda1_FishSpeStatus::Show_Fish_STATUS)) return;
    // The status book takes a removal in the form of a notice message, so one is filled in locally
    // with this fish's ids.
    RiZoda1_FishStatusDisappearNoticeDef notice;
    notice.iMainID = static_cast<uint32_t>(m_iMainID);
    notice.cSubID = static_cast<uint8_t>(m_iSubID);
    notice.cRemoveFishSpeStatus = static_cast<uint8_t>(RiZoda1_FishSpeStatus::Show_Fish_STATUS);
    tableItem->m_fishSpeStatusData.RemoveFishSpeStatus(notice);
    LogManager::getInst()->Log(std::string(TAG) + "stone boss show status removed");
    SetEffShowObj(6);
}

void RiZoda1_StoneBossFish::OnPlayedCallBackFishAni(const std::string& actName) {
    IRiZoda1_FishTollGate* gate = tollGate();
    LogManager::getInst()->Log(std::string(TAG) + "stone boss action end " + std::to_string(m_iFishType) + " " +
                               actName + " canShootBuff " + (gate && gate->m_bCanShootBuff ? "1" : "0"));
    if (m_iFishType < 124 || m_iFishType > 127) return;
    // End of the entry: from here the boss swims, and with the flag open the spirits accept hits
    // and work out their outlines too.
    if (actName == ActName(M::Index_appear0)) {
        SetEffShowObj(6);
        m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
        PlayAct(ActName(M::Index_swim0));
        RiZoda1_MusicManage::ChangeMusicVolum(1, 1, false);
        if (gate) gate->m_bCanShootBuff = true;
        // A show's action has ended, so the boss returns to swimming with the loop effect; the
        // shooting flag stays as it is.
        if (RiZoda1_GameContain* c = gameContainer()) c->DoChangeLockFish(nullptr);
    } else if (actName == ActName(M::Index_custom1) || actName == ActName(M::Index_custom2) ||
               actName == ActName(M::Index_custom3)) {
        m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
        PlayAct(ActName(M::Index_swim0));
        RiZoda1_MusicManage::ChangeMusicVolum(1, 1, false);
        SetEffShowObj(6);
    }
}

void RiZoda1_StoneBossFish::overlayAll(float r, float g, float b, float a) {
    overlay(m_fishRender.get(), r, g, b, a);
    overlay(m_fishRender_1.get(), r, g, b, a);
    overlay(m_fishRender_3.get(), r, g, b, a);
}

void RiZoda1_StoneBossFish::HandleHit() {
    // The red tint and the beaten action wait on separate counters, both raised in NormalUt, so a
    // hit can tint the boss without interrupting its action.
    if (m_iLastHitTime >= m_iHitEffTime) {
        overlayAll(1, 0, 0, 200.0f / 255.0f);
        m_iLastHitTime = 0;
    }
    if (m_iLastHitActTime >= m_iHitAnimTime) {
        m_iLastHitActTime = 0;
        const std::string& beaten = ActName(M::Index_Beaten0);
        if (HasAct(beaten)) {
            // A beaten action already playing is left to run with its count, not started over by
            // each further hit.
            if (CurAnimName() != beaten) {
                m_iCurHitTime = 0;
                // Zero stands if the draw below fails: HitUt then counts to 1, finds the length
                // reached and returns to normal on its first frame.
                m_iTotalHitTimes[m_iFishType] = 0;
                if (RandomBelow(100) <= kBeatenChance) {
                    m_iTotalHitTimes[m_iFishType] = SecondsToFrames(AnimTime(beaten));
                    m_iCurHitTime = 0;
                    PlayAct(beaten);
                    SetEffShowObj(6);
                    // The beaten action cuts off a running show, so the show's UI timers and
                    // remaining frames are dropped with it.
                    ui("clearAllTimer");
                    showRemainFrames = 0;
                }
            }
        } else {
            // With no beaten action to measure, the hit lasts a fixed number of frames.
            m_iCurHitTime = 0;
            m_iTotalHitTimes[m_iFishType] = m_iAttackAnimFrame;
        }
    }
    HandleSpeak(FishSpeakType::HIT);
}

void RiZoda1_StoneBossFish::HitUt() {
    ++m_iCurHitTime;
    if (iHitColorTime-- == 1) SetHitFloat(0);
    auto it = m_iTotalHitTimes.find(m_iFishType);
    // Used only while no hit has stored a length for this type.
    int32_t length = m_iAttackAnimFrame;
    if (it != m_iTotalHitTimes.end())
        length = it->second;
    else
        LogManager::getInst()->Log(std::string(TAG) + "stone boss without a hit length, type " + std::to_string(m_iFishType));
    if (m_iCurHitTime < length) return;
    ChangeFishStatus(FishStatus::NORMAL_FISH_STATUS);
    LessenShaderChange(true);
}

void RiZoda1_StoneBossFish::LessenShaderChange(bool isRestoreMat) {
    if (isRestoreMat) overlayAll(0, 0, 0, 0);
    // Only the beaten action is swapped for swimming; another action, such as a show, plays on.
    if (CurAnimName() == ActName(M::Index_Beaten0)) PlayAct(ActName(M::Index_swim0));
}

void RiZoda1_StoneBossFish::HandleDead(bool bMan, int64_t iExtraMy) {
    RiZoda1_FishBase::HandleDead(bMan, iExtraMy);
    if (IRiZoda1_FishTollGate* gate = tollGate()) gate->m_bReconnect = false;
    ui("HandleBossDead");
    // Turns the loop effect off along with showing the death effect, as only one of the four stays
    // on.
    SetEffShowObj(4);
}

// Does not go through the base's teardown: the instance GetFishBody made is destroyed, its handle
// emptied, and the animation manager told to clear this fish. The hide flag makes no difference
// here.
void RiZoda1_StoneBossFish::Destory(bool) {
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) engine::destroy(body);
    m_pFishBodyInfo = {};
    if (RiZoda1_FishAnimManage* anim = animManage()) anim->Clear(this);
}
