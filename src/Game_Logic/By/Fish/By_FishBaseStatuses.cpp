// The fish's special statuses, speech bubbles, the entrance and show
// performances, the wheel glow and its screen geometry.
#include <algorithm>
#include <climits>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_ProfileRecords.h"
#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "Game_Logic/Utils/FishSpeakRates.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace {

using Status = By_FishBase::FishStatus;
using Speak = By_FishBase::FishSpeakType;

// A reference that resolves to nothing is skipped, so callers may pass effects that were not found
// or whose object is gone.
void showObject(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (engine::SceneObject* o = go.get()) o->setActive(on);
}

void showObject(const engine::Ref<engine::Transform>& tm, bool on) {
    if (engine::Transform* t = tm.get()) t->sceneObject()->setActive(on);
}

}  // namespace

// ---- special statuses ----

void By_FishBase::AddSpeStatus(By_FishSpeStatus status) {
    // A destroyed fish takes no status changes; RemoveSpeStatus keeps the same rule, so a late
    // change starts no clip or effect on it.
    if (m_fishStatus == Status::FISH_DESTROY_STATUS) return;
    switch (status) {
        case By_FishSpeStatus::ICE_FISH_STATUS: HandleAddIceStatus(); break;
        case By_FishSpeStatus::ELECTRIC_FISH_STATUS: HandleAddElectricStatus(); break;
        case By_FishSpeStatus::DEFENSE_FISH_STATUS: HandleAddDefenseStatus(); break;
        case By_FishSpeStatus::FREEZE_FISH_STATUS: HandleAddFreezeStatus(); break;
        case By_FishSpeStatus::Show_Fish_STATUS: HandleAddShowStatus(); break;
        default: break;
    }
}

void By_FishBase::RemoveSpeStatus(By_FishSpeStatus status) {
    if (m_fishStatus == Status::FISH_DESTROY_STATUS) return;
    switch (status) {
        case By_FishSpeStatus::ICE_FISH_STATUS: HandleRemoveIceStatus(); break;
        case By_FishSpeStatus::ELECTRIC_FISH_STATUS: HandleRemoveElectricStatus(); break;
        case By_FishSpeStatus::DEFENSE_FISH_STATUS: HandleRemoveDefenseStatus(); break;
        case By_FishSpeStatus::FREEZE_FISH_STATUS: HandleRemoveFreezeStatus(); break;
        case By_FishSpeStatus::Show_Fish_STATUS: HandleRemoveShowStatus(); break;
        default: break;
    }
}

// Ice only switches its effect. Unlike freeze, it leaves the running clip and the shader alone.
void By_FishBase::HandleAddIceStatus() { showObject(eff_jiansu, true); }
void By_FishBase::HandleRemoveIceStatus() { showObject(eff_jiansu, false); }
void By_FishBase::HandleAddElectricStatus() {}
void By_FishBase::HandleRemoveElectricStatus() {}
void By_FishBase::HandleAddDefenseStatus() {}
void By_FishBase::HandleRemoveDefenseStatus() {}

void By_FishBase::HandleAddFreezeStatus() {
    if (auto it = m_dicSpeStatus.find(By_FishSpeStatus::FREEZE_FISH_STATUS); it != m_dicSpeStatus.end())
        showObject(it->second, true);
    // Read before Stop, because HandleRemoveFreezeStatus replays the clip by this name when the
    // fish thaws.
    m_freezeBeforeAnimName = CurAnimName();
    if (IBy_FishAnimManage* anim = animManage()) anim->Stop(this, false);
    LessenShaderChange(true);
}

void By_FishBase::HandleRemoveFreezeStatus() {
    if (auto it = m_dicSpeStatus.find(By_FishSpeStatus::FREEZE_FISH_STATUS); it != m_dicSpeStatus.end())
        showObject(it->second, false);
    IBy_FishAnimManage* anim = animManage();
    // The old clip returns only while the animator still reports the fish as stopped. If another
    // clip has started since, it plays on, and an empty name means there is nothing to resume.
    if (anim && anim->GetFishStop(this) && !m_freezeBeforeAnimName.empty()) PlayAct(m_freezeBeforeAnimName);
}

void By_FishBase::HandleAddShowStatus() {
    if (!HasAct("swim0")) return;
    showObject(tm_eff_show_1, true);
    PlayAct("show0");
    if (m_iFishType != 55) return;
    // Type 55 plays its sound twice, 1.0 and 1.5 seconds into the sequence, as the second interval
    // follows the first callback. The callbacks capture nothing of the fish, so they don't depend
    // on it still being there.
    auto seq = engine::Tweens::sequence();
    seq->appendInterval(1.0f)
        .appendCallback([] { MusicManage::PlayMusicByNum("beijixiong_paizhao", -1); })
        .appendInterval(0.5f)
        .appendCallback([] { MusicManage::PlayMusicByNum("beijixiong_paizhao", -1); });
}

void By_FishBase::HandleRemoveShowStatus() {
    if (HasAct("show0")) PlayAct("swim0");
}

// Ends the show through the table's status store instead of changing the fish directly: the ids go
// into a removal notice, and a fish the store doesn't list as showing is left alone.
void By_FishBase::Do_ShowActEnd() {
    if (!tableItem) return;
    By_GameFishData& store = tableItem->m_fishSpeStatusData;
    if (!store.FishIsHaveSpeState(m_iMainID, m_iSubID, By_FishSpeStatus::Show_Fish_STATUS)) return;
    By_FishStatusDisappearNoticeDef notice;
    notice.iMainID = static_cast<uint32_t>(m_iMainID);
    // The notice holds the sub id in one byte, so just 0 to 255 pass the cast unchanged.
    notice.cSubID = static_cast<uint8_t>(m_iSubID);
    notice.cRemoveFishSpeStatus = static_cast<uint8_t>(By_FishSpeStatus::Show_Fish_STATUS);
    store.RemoveFishSpeStatus(notice);
    // HandleRemoveShowStatus changes the clip but not the effect, so what HandleAddShowStatus
    // switched on is hidden here.
    showObject(tm_eff_show_1, false);
}

// ---- the entrance of type 55 and the action ends ----

void By_FishBase::StartEntranceShow() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    engine::Transform* tm = body->transform();
    tm_eff_show_0 = engine::Ref<engine::Transform>(tm->find("eff_show_0"));
    // Not used by the entrance itself; it is kept for HandleAddShowStatus and Do_ShowActEnd.
    tm_eff_show_1 = engine::Ref<engine::Transform>(tm->find("eff_show_1"));
    float x = 0, y = 0, angle = 0;
    m_trackFish.GetIndexTrackPoint(1, x, y, angle);
    // Track points are flat: their y becomes the local z, and the fish's depth fills the vertical
    // axis.
    tm->setLocalPosition({x, m_fFishDepth, y});
    tm->setLocalRotation(engine::Quaternion::euler(0, 270, 0));
    showObject(tm_eff_show_0, true);
    m_fishStatus = Status::ENTER_SCREEN_STATUS;
    PlayAct("appear");
    // Lowered for the entrance. OnPlayedCallBackFishAni brings the volume back to 1.0 when
    // "appear" ends, so the two calls belong together.
    MusicManage::ChangeMusicVolum(MusicManage::CHANNEL_BG, 0.5f, false);
}

// Closes what StartEntranceShow opened: effect, status, clip and music volume. The end of another
// clip, or of a clip on another fish type, changes nothing.
void By_FishBase::OnPlayedCallBackFishAni(const std::string& actName) {
    if (m_iFishType != 55 || actName != "appear") return;
    showObject(tm_eff_show_0, false);
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    PlayAct("swim0");
    MusicManage::ChangeMusicVolum(MusicManage::CHANNEL_BG, 1.0f, false);
}

void By_FishBase::SetByWheelEffect(bool bState) {
    if (engine::ClipPlayer* glow = m_pAnimActEffect.get()) glow->play(bState ? "eff_fish_glow_cx" : "eff_fish_glow_xs");
}

// ---- speech ----

int32_t By_FishBase::SearchSpeakIndex(const std::vector<int32_t>& rate, int32_t randomRate) {
    return FishSpeakRates::SearchSpeakIndex(rate, randomRate);
}

// A random number picks an index from the type's rate list, and the text at that index is shown.
// Repeating the type on display neither restarts nor prolongs it, while a different type replaces
// it with a fresh time.
void By_FishBase::HandleSpeak(FishSpeakType fishSpeakType) {
    if (m_bGroupSubFish || fishSpeakType == m_curSpeakType) return;
    // Drawn before the row and the type are checked, so a call that shows nothing may still use up
    // a number.
    const int32_t r = shared().Range(1, 99);
    const By_FishAttribute* row = attribute.get();
    if (!row) return;
    const std::vector<int32_t>* rates = nullptr;
    const std::vector<std::string>* texts = nullptr;
    switch (fishSpeakType) {
        case Speak::NOT_HIT: rates = &row->m_rateNoHitSpeak; break;
        case Speak::HIT: rates = &row->m_rateHitSpeak, texts = &row->m_hitSpeakInfoStrNum; break;
        case Speak::NORMAL: rates = &row->m_rateNormalSpeak, texts = &row->m_normalSpeakInfoStrNum; break;
        case Speak::DEAD: rates = &row->m_rateDeadSpeak, texts = &row->m_deadSpeakInfoStrNum; break;
        default: return;
    }
    const int32_t index = SearchSpeakIndex(*rates, r);
    if (index < 0 || !texts) return;  // the not-hit texts are always empty
    // The index comes from the rates but is used on the texts, so the lists must pair up: with 3
    // rates and 2 texts, index 2 would have no text.
    if (rates->size() != texts->size()) {
        LogManager::getInst()->LogError("By_FishBase speech lists differ in length, fish type " +
                                        std::to_string(m_iFishType) + ", speech " +
                                        std::to_string(static_cast<int32_t>(fishSpeakType)));
        return;
    }
    std::string text;
    switch (fishSpeakType) {
        case Speak::HIT: text = row->GetHitSpeakInfo(index); break;
        case Speak::NORMAL: text = row->GetNormalSpeakInfo(index); break;
        case Speak::DEAD: text = row->GetDeadSpeakInfo(index); break;
        default: break;
    }
    // Leaving before the type and time are set keeps a speech already on display, with its
    // remaining time.
    if (text.empty()) return;
    m_curSpeakType = fishSpeakType;
    m_iSpeakTime = fishSpeakType == Speak::NORMAL ? kNormalSpeakTime : kOtherSpeakTime;
    if (IBy_EffectManager* effects = effectManager()) effects->ShowSpeak(this, text);
}

// Counts one step per call. A time of 3 goes to 2, then 1, and the third call removes the speech.
// Clearing the type is what lets HandleSpeak accept the same type again.
void By_FishBase::SpeakUt() {
    if (m_curSpeakType == Speak::NONE) return;
    if (--m_iSpeakTime > 0) return;
    m_curSpeakType = Speak::NONE;
    if (IBy_EffectManager* effects = effectManager()) effects->RemoveSpeak(this);
}

// ---- screen geometry ----

engine::Vector3 By_FishBase::GetSpeakPos() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    engine::Camera* cam = fishCamera();
    // The zero vector also stands for "no body or camera", so a caller can't tell it from a fish
    // at the screen origin.
    if (!body || !cam) return {};
    const engine::Vector3 s = cam->worldToScreenPoint(body->transform()->position());
    return {s.x, s.y, 0};
}

// Scales screen pixels to board units and moves the origin to the board's centre. On a screen 1000
// wide with a board 2000 wide, x 500 gives 500 * 2000 / 1000 - 1000 = 0, and x 1000 gives 1000.
engine::Vector3 By_FishBase::GetFish2DPosition() {
    const engine::Vector3 s = GetSpeakPos();
    const auto w = static_cast<float>(By_FishParam::w_Screen);
    const auto h = static_cast<float>(By_FishParam::h_Screen);
    if (w <= 0 || h <= 0) return {};  // the screen size is not known yet
    return {s.x * By_FishParam::g_iFishBoardW / w - By_FishParam::g_iFishBoardW / 2.0f,
            s.y * By_FishParam::g_iFishBoardH / h - By_FishParam::g_iFishBoardH / 2.0f, 0};
}

std::vector<engine::Vector3> By_FishBase::getCollisionPoint() const {
    std::vector<engine::Vector3> out;
    out.reserve(m_lisCollisionPoint.size());
    for (const By_CollisionPoint& p : m_lisCollisionPoint)
        out.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0});
    return out;
}

float By_FishBase::GetDiffDepth() {
    By_GameContain* c = gameContainer();
    engine::Camera* cam = c && c->m_bgContain ? c->m_bgContain->threeCamera() : nullptr;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!cam || !body) return 0;
    const engine::Vector3 cp = cam->transform()->position();
    const engine::Vector3 bp = body->transform()->position();
    // A squared distance, with no root taken, so fMinDis and iDisPara must be on the squared
    // scale. Zero replaces the fish's x, so moving sideways doesn't alter the depth: camera (0,
    // 10, 0) and body (5, 0, 3) give 0 + 100 + 9 = 109.
    const float d = (0 - cp.x) * (0 - cp.x) + (bp.y - cp.y) * (bp.y - cp.y) + (bp.z - cp.z) * (bp.z - cp.z);
    const float v = (d - By_GlobalData::fMinDis) / static_cast<float>(By_GlobalData::iDisPara) -
                    By_GlobalData::fMaxDiffDepth;
    // Below the minimum gives the minimum, even when the settings cross.
    return std::max(std::min(v, By_GlobalData::fMaxDiffDepth), By_GlobalData::fMinDiffDepth);
}

// The result is not a position in all three parts: z carries the track angle. A zero vector is
// returned when the track has no such point.
engine::Vector3 By_FishBase::getChuansongNext40FrameTrack() const {
    float x = 0, y = 0, angle = 0;
    // Added in 64 bits, because a count near INT32_MAX plus the look-ahead would overflow 32. The
    // range test then makes the cast back lossless.
    const int64_t index = int64_t{engine::truncToInt32(m_fNormalUtCountNum)} + kLookAheadFrames;
    if (index > INT32_MAX || !m_trackFish.GetIndexTrackPoint(static_cast<int32_t>(index), x, y, angle)) return {};
    return {x, y, angle};
}
