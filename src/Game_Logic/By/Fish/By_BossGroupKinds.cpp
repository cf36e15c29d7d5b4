/*
 * Drives several kinds of fish through status changes of their own on top of the plain fish logic.
 * A boss starts in the entering status, counts frames there, and goes on to swim either directly
 * or, with a story, once its speech is reported finished. A group builds members from the
 * placeholder children of its body, hands hits, pauses, freezes and death on to them, and ends
 * when they have ended. An egg alternates swimming and stand-by clips, switching on the clip's end
 * or on a frame count. Boss phase lengths are shared per fish type and filled by SetFishInfo,
 * which must run before the phase updates read them.
 */
#include "Game_Logic/By/Fish/By_BossGroupKinds.h"

#include <charconv>
#include <cmath>

#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"

namespace {

using Status = By_FishBase::FishStatus;

// A placeholder child's name as a fish type; none unless the whole name is an integer.
bool typeOfName(const std::string& name, int32_t& type) {
    const char* end = name.data() + name.size();
    // The whole name must be used up: "27" gives 27, while "27_a" stops at the underscore and is
    // refused. Type may still have been written in that case, so read it only after a true result.
    auto [p, ec] = std::from_chars(name.data(), end, type);
    return ec == std::errc() && p == end && !name.empty();
}

// A phase ends on a multiple of its length; a length of 0 leaves the count
// itself as the remainder.
bool onMultiple(int32_t count, int32_t length) { return (length == 0 ? count : count % length) == 0; }

}  // namespace

// ---- boss ----

void By_BossFish::ResetLengths() {
    // All four maps go together, because SetFishInfo looks only at the entrance map to decide
    // whether the lengths of a type are known.
    m_iEnterScreenTimeMax.clear();
    m_iSpeakTimeMax.clear();
    m_iCallTimeMax.clear();
    m_iAttackTimeMax.clear();
}

bool By_BossFish::SetFishInfo(const By_FishGeneralInfo& info) {
    if (!By_FishBase::SetFishInfo(info)) return false;
    m_iEnterTime = 0;
    m_iAttackTime = 0;
    m_iCallTime = 0;
    // Read from the table's latest boss creation record, so that record must be filled in before
    // the boss is set up.
    m_iStoryId = tableItem ? tableItem->m_lastBossCreateInfo.cStoryId : 0;
    // Set after the base call, so that the entrance replaces whatever status the base chose.
    m_fishStatus = Status::ENTER_SCREEN_STATUS;
    m_enterScreenStatus = EnterScreenStatus::ENTER;
    if (engine::SceneObject* body = m_pFishBodyInfo.get())
        body->transform()->setLocalRotation(engine::Quaternion::euler(m_fishRotation));
    PlayAct("appear");
    if (!m_iEnterScreenTimeMax.contains(m_iFishType)) {
        // Doubled because actions run at a base speed of 0.5: a 3 second clip takes 6 seconds to
        // play. A missing clip has length 0, which lets its phase end on the first update.
        m_iEnterScreenTimeMax[m_iFishType] = SecondsToFrames(AnimTime("appear") * 2);
        m_iSpeakTimeMax[m_iFishType] = SecondsToFrames(AnimTime("speak0") * 2);
        m_iCallTimeMax[m_iFishType] = SecondsToFrames(AnimTime("call0") * 2);
        m_iAttackTimeMax[m_iFishType] = SecondsToFrames(AnimTime("attack0") * 2);
    }
    return true;
}

// Makes a new instance on each call, which Destory later destroys. An asset that is not a template
// gives null.
engine::SceneObject* By_BossFish::GetFishBody() {
    engine::AssetPtr asset = By_AssetLoader::Load(m_key);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    return tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
}

void By_BossFish::NormalUt() {
    By_FishBase::NormalUt();
    // The base update comes first, so the boss keeps its fixed facing whatever the base turned.
    if (engine::SceneObject* body = m_pFishBodyInfo.get())
        body->transform()->setLocalRotation(engine::Quaternion::euler(m_fishRotation));
}

void By_BossFish::EnterScreenUt() {
    switch (m_enterScreenStatus) {
        case EnterScreenStatus::ENTER: UtEnter(); break;
        case EnterScreenStatus::CHANGE: UtChange(); break;
        // Nothing is counted while the boss speaks; HandleBossSpeakFinal ends the wait.
        case EnterScreenStatus::SPEAK: break;
    }
}

void By_BossFish::UtEnter() {
    // Counts before comparing, so a length of 60 is over on the 60th call.
    if (++m_iEnterTime < m_iEnterScreenTimeMax[m_iFishType]) return;
    if (m_iStoryId != 0)
        HandleBossStory();
    else
        HandleBossNoStroy();
    LogManager::getInst()->LogError("speak start not implement");
}

void By_BossFish::HandleBossStory() {
    // The fish status stays at entering; only the inner step changes, which keeps UtEnter from
    // running again during the speech.
    m_enterScreenStatus = EnterScreenStatus::SPEAK;
    PlayAct("speak0");
}

void By_BossFish::HandleBossNoStroy() {
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    PlayAct("swim0");
}

void By_BossFish::HandleBossSpeakFinal() {
    // Ends the entrance for a boss with a story, just as HandleBossNoStroy does for one without.
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    PlayAct("swim0");
}

void By_BossFish::HandleCall() {
    PlayAct("call0");
    // CallFishUt counts up from here, so a value left from an earlier call would cut this one
    // short.
    m_iCallTime = 0;
}

void By_BossFish::CallFishUt() {
    if (++m_iCallTime < m_iCallTimeMax[m_iFishType]) return;
    // The call is over: the clip and the status change together, so the boss is back to normal
    // swimming.
    PlayAct("swim0");
    m_fishStatus = Status::NORMAL_FISH_STATUS;
}

void By_BossFish::Destory(bool) {
    // A boss body is made for the boss alone.
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) engine::destroy(body);
    m_pFishBodyInfo = {};
    if (IBy_FishAnimManage* anim = animManage()) anim->Clear(this);
}

// ---- group ----

bool By_GroupFish::SetFishInfo(const By_FishGeneralInfo& info) {
    By_FishBase::SetFishInfo(info);
    // Cleared before the body test, so a failed set-up leaves no members from an earlier use.
    m_lisFish.clear();
    m_lisReadyDeleteGo.clear();
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) {
        LogManager::getInst()->LogError("By_GroupFish 获得鱼身体模型为null，鱼类型编号=" + std::to_string(m_iFishType) +
                                        "，模型路径=" + m_key);
        return false;
    }
    // Collected in a pass of its own, because the next loop attaches member bodies to the same
    // parent and would change the child list while it is being walked.
    std::vector<engine::Transform*> placeholders;
    for (engine::Transform* t : body->transform()->children()) {
        int32_t type = 0;
        if (typeOfName(t->sceneObject()->name(), type)) placeholders.push_back(t);
    }
    for (size_t i = 0; i < placeholders.size(); ++i) {
        engine::Transform* holder = placeholders[i];
        m_lisReadyDeleteGo.emplace_back(holder->sceneObject());
        int32_t type = 0;
        typeOfName(holder->sceneObject()->name(), type);
        if (!m_pFishContain) {
            LogManager::getInst()->LogError("By_GroupFish no container to make member " + std::to_string(i));
            continue;
        }
        By_FishBase* member = m_pFishContain->GetFishClass(type);
        By_FishGeneralInfo rec;
        rec.iFishType = type;
        rec.bBigFish = true;
        // Members share the group's main id and differ by sub id. Under a group with sub id 0, the
        // first gets 1 and the third gets 3.
        rec.iMainID = m_iMainID;
        // Past 31 the fish word cannot carry it; the packer refuses such a member.
        rec.iSubID = static_cast<int32_t>(i) + m_iSubID * 100 + 1;
        rec.bGroupSubFish = true;
        // A member that fails is left out, so positions in m_lisFish can differ from placeholder
        // numbers. The leader index refers to m_lisFish.
        if (!member->SetFishInfo(rec)) {
            LogManager::getInst()->LogError("By_GroupFish member " + std::to_string(i) + " of type " +
                                            std::to_string(type) + " not set up");
            continue;
        }
        if (engine::SceneObject* mb = member->m_pFishBodyInfo.get()) {
            // The parent is set first, because the scale and position that follow are relative to
            // it. The member ends up exactly where its placeholder sits.
            mb->transform()->setParent(holder->parent(), false);
            mb->transform()->setLocalScale({1, 1, 1});
            mb->transform()->setLocalPosition(holder->localPosition());
        }
        // Kept 100 above the group's own figure: 900 for the group gives 1000 for the member.
        member->m_iExistFrames = m_iExistFrames + 100;
        member->m_fNormalUtCountNum = 0;
        m_lisFish.push_back(member);
    }
    m_iLeaderFish = ChooseLeader(m_lisFish);
    return true;
}

int32_t By_GroupFish::ChooseLeader(const std::vector<By_FishBase*>& members) {
    // No member index equals -1, so HandleDead would mark no drop as the leader's.
    if (members.empty()) return -1;
    bool differ = false;
    int32_t best = 0;
    int32_t bestGold = By_FishProfiles::GetFishGoldNumWithoutTax(members[0]->m_iFishType);
    for (size_t i = 1; i < members.size(); ++i) {
        const int32_t g = By_FishProfiles::GetFishGoldNumWithoutTax(members[i]->m_iFishType);
        if (g != bestGold) differ = true;
        // Strictly greater, so the first of equals wins: values 5, 8, 8 choose index 1.
        if (g > bestGold) {
            bestGold = g;
            best = static_cast<int32_t>(i);
        }
    }
    if (differ) return best;
    float nearest = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        engine::SceneObject* b = members[i]->m_pFishBodyInfo.get();
        // Members hang under the group body, so the length of the local position is the distance
        // from its origin. A member without a body counts as infinitely far, and index 0 stands if
        // none has one.
        const float d = b ? b->transform()->localPosition().magnitude() : INFINITY;
        if (i == 0 || d < nearest) {
            nearest = d;
            best = static_cast<int32_t>(i);
        }
    }
    return best;
}

void By_GroupFish::HandleHit() {
    // A member plays the hit only if it accepts the status change; one that refuses is left as it
    // is.
    for (By_FishBase* m : m_lisFish)
        if (m->ChangeFishStatus(Status::HIT_FISH_STATUS)) m->HandleHit();
}

void By_GroupFish::HitUt() {
    for (By_FishBase* m : m_lisFish) {
        // Copied before the member's update, so that it works with the group's hit time and not
        // its own.
        m->m_iHitEffTime = m_iHitEffTime;
        m->HitUt();
    }
    // The first member stands for all: once it is back to normal, the group follows.
    if (!m_lisFish.empty() && m_lisFish[0]->m_fishStatus == Status::NORMAL_FISH_STATUS)
        m_fishStatus = Status::NORMAL_FISH_STATUS;
}

// Pauses and freezes go to each member without the status test that hits have.
void By_GroupFish::HandlePauseUt() {
    for (By_FishBase* m : m_lisFish) m->HandlePauseUt();
}

void By_GroupFish::HandleAddFreezeStatus() {
    for (By_FishBase* m : m_lisFish) m->HandleAddFreezeStatus();
}

void By_GroupFish::HandleRemoveFreezeStatus() {
    for (By_FishBase* m : m_lisFish) m->HandleRemoveFreezeStatus();
}

// Kills the members and does the death bookkeeping itself without calling the base version. Each
// member moves out to the group body's parent, so it no longer hangs on that body, and with a game
// container at hand each also leaves a drop.
void By_GroupFish::HandleDead(bool, int64_t) {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    engine::Transform* outer = body ? body->transform()->parent() : nullptr;
    By_GameContain* c = gameContainer();
    for (size_t i = 0; i < m_lisFish.size(); ++i) {
        By_FishBase* m = m_lisFish[i];
        m->HandleDead(false, 0);
        if (engine::SceneObject* mb = m->m_pFishBodyInfo.get()) mb->transform()->setParent(outer, true);
        // Without a game container the deaths still go ahead, only without drops.
        if (!c) continue;
        std::shared_ptr<By_PropGeneralInfo> drop = c->GetIdlePropGeneral();
        drop->position = m->GetFish2DPosition();
        drop->iPropId = 0;
        drop->iPropNum = 0;
        drop->iPos = m_iLastPos;
        drop->iBetValue = m_iLastBetValue;
        drop->iShotId = m_iShotID;
        // The group's type, not the member's, so all drops count as coming from one fish.
        drop->iFishType = m_iFishType;
        drop->m_bDisplayGoldNum = false;
        drop->m_iExtraData = 0;
        // The whole gold goes on one drop so that it is shown once: with 90 gold, three members
        // and leader 1, the drops carry 0, 90 and 0.
        if (static_cast<int32_t>(i) == m_iLeaderFish) {
            drop->m_bDisplayGoldNum = true;
            drop->iPropNum = m_iGold;
        }
        c->AddPropGeneralInfo(std::move(drop));
    }
    auto& deadTimes = m_iTotalDeadTimes();
    // Worked out once per group type from the first member's death clip, doubled for the half
    // playing speed, then reused by later groups of the type.
    if (!deadTimes.contains(m_iFishType)) {
        float len = 0;
        if (!m_lisFish.empty())
            if (IBy_FishAnimManage* anim = animManage()) len = anim->GetAnimTime(m_lisFish[0], "dead0");
        deadTimes[m_iFishType] = SecondsToFrames(len * 2);
    }
    m_iCurDeadTime = 0;
    ClearCollision();
    HandleDrop(0);
}

void By_GroupFish::DeadUt() {
    ++m_iCurDeadTime;
    bool allGone = true;
    for (By_FishBase* m : m_lisFish) {
        // Finished members are not updated again, so the group waits for the slowest one. A group
        // without members is finished on its first update.
        if (m->m_fishStatus == Status::FISH_DESTROY_STATUS) continue;
        m->DeadUt();
        if (m->m_fishStatus != Status::FISH_DESTROY_STATUS) allGone = false;
    }
    if (!allGone) return;
    m_fishStatus = Status::FISH_DESTROY_STATUS;
    Destory(false);
}

void By_GroupFish::FishOutBoardUt() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    engine::Transform* outer = body ? body->transform()->parent() : nullptr;
    for (By_FishBase* m : m_lisFish) {
        // Members are moved out and ended before the base handles the group, so their bodies are
        // not under the group body when that is dealt with.
        if (engine::SceneObject* mb = m->m_pFishBodyInfo.get()) mb->transform()->setParent(outer, true);
        m->m_fishStatus = Status::FISH_DESTROY_STATUS;
        m->Destory(true);
    }
    By_FishBase::FishOutBoardUt();
}

void By_GroupFish::Destory(bool isHide) {
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        // The body goes back to the container for its key, not destroyed as a boss body is, so its
        // position is zeroed first.
        body->transform()->setLocalPosition({});
        if (By_GameContain* c = gameContainer()) c->ReturnGameObject(m_key, body, isHide);
    }
    m_pFishBodyInfo = {};
    m_pAutoFirePos = {};
    // Only the pointers are dropped; the members are not deleted here.
    m_lisFish.clear();
    m_lisReadyDeleteGo.clear();
}

// ---- egg and mermaid ----

float By_Egg::ClipLength(const std::string& name) const {
    // With a clip player present, the baked data is not asked. A missing clip gives -1, which
    // keeps it apart from a real length of 0.
    if (engine::ClipPlayer* p = m_pAnimation.get()) {
        const engine::ClipState* s = p->state(name);
        return s ? s->length() : -1.0f;
    }
    return HasAct(name) ? AnimTime(name) : -1.0f;
}

bool By_Egg::SetFishInfo(const By_FishGeneralInfo& info) {
    const bool ok = By_FishBase::SetFishInfo(info);
    m_fishStatus = Status::ENTER_SCREEN_STATUS;
    // 150 counts per second of clip: a 2 second swim gives 300.
    m_iChangeTime = engine::truncToInt32(150 * AnimTime("swim0"));
    m_lisStandByAniName.clear();
    m_lisStandByAniTime.clear();
    IBy_FishAnimManage* anim = animManage();
    const int32_t n = anim ? anim->GetBakedActionCount(m_iFishType) : -1;
    // A missing manager and a type without baked data both arrive here as -1, and the egg is
    // refused.
    if (n < 0) {
        LogManager::getInst()->LogError("鱼" + std::to_string(m_iFishType) + "在本地库中不存在");
        return false;
    }
    // At most n - 4 names are tried: 7 actions allow standby0 to standby2. The first missing one
    // ends the search, so the list has no gaps.
    for (int32_t c = 0; c < n - 4; ++c) {
        const std::string name = "standby" + std::to_string(c);
        const float len = ClipLength(name);
        if (len < 0) break;
        m_lisStandByAniName.push_back(name);
        // 50 counts per second less 12: a 2 second clip gives 88.
        m_lisStandByAniTime.push_back(engine::truncToInt32(50 * len) - 12);
    }
    m_bSwim = true;
    m_iCurAnimTime = 0;
    return ok;
}

bool By_Egg::ActionDone() {
    // The clip player is asked first, then the baked animation. With neither the answer is false,
    // and the frame count alone makes the switch.
    if (engine::ClipPlayer* p = m_pAnimation.get()) return !p->isPlaying();
    if (m_pAnimationInfo)
        if (IBy_FishAnimManage* anim = animManage()) return anim->GetFishStop(this);
    LogManager::getInst()->Log("no animation!fish type: " + std::to_string(m_iFishType));
    return false;
}

void By_Egg::NormalUt() {
    By_FishBase::NormalUt();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        engine::Transform* tm = body->transform();
        const engine::Vector3 now = tm->localPosition();
        float roll = By_TableItem::g_iServerPos >= 2 ? -20.0f : 20.0f;
        // The roll flips with the direction of travel: seat 3 starts from -20, and moving towards
        // smaller x turns it into 20.
        if (now.x < lastMove.x) roll = -roll;
        tm->setRotation(engine::Quaternion::euler(0, m_dAngleValue, roll));
        lastMove = now;
    }
    // Raised before the tests, so the count is at least 1 there and a fresh reset cannot pass as a
    // multiple.
    ++m_iCurAnimTime;
    const bool done = ActionDone();
    if (m_bSwim) {
        // A length of 300 ends the swim at count 300. With length 0 the count is never a multiple,
        // so only the end of the clip can switch.
        if (!done && !onMultiple(m_iCurAnimTime, m_iChangeTime)) return;
        if (!m_lisStandByAniName.empty()) {
            // Names and times were added in pairs, so one index fits both lists.
            const auto i = static_cast<size_t>(shared().Range(0, static_cast<int32_t>(m_lisStandByAniName.size()) - 1));
            PlayAct(m_lisStandByAniName[i]);
            m_iChangeNormalTime = m_lisStandByAniTime[i];
        } else {
            PlayAct("standby0");
            // If standby0 is missing too, its length is 0 and this becomes -10; the remainder is
            // zero at count 10, so swimming resumes by then.
            m_iChangeNormalTime = engine::truncToInt32(50 * AnimTime("standby0")) - 10;
        }
        m_iCurAnimTime = 0;
        m_bSwim = false;
    } else if (done || onMultiple(m_iCurAnimTime, m_iChangeNormalTime)) {
        PlayAct("swim0");
        m_iCurAnimTime = 0;
        m_bSwim = true;
    }
}

engine::Vector3 By_Egg::GetSpeakPos() {
    const engine::Vector3 p = By_FishBase::GetSpeakPos();
    // Raised by 40 above the base position, with the depth flattened to 0.
    return {p.x, p.y + 40, 0};
}

void By_Mermaid::InitShader() {
    By_FishBase::InitShader();
    const std::string type = std::to_string(m_iFishType);
    // For a type 12 this looks up "12/12_1". A missing body or child leaves the reference empty.
    engine::Transform* t = m_pFishBodyInfo ? m_pFishBodyInfo->transform()->find(type + "/" + type + "_1") : nullptr;
    m_fishRender_1 = engine::Ref<engine::SceneObject>(t ? t->sceneObject() : nullptr);
    if (engine::SceneObject* o = m_fishRender_1.get()) o->setActive(false);
}

// ---- small kinds ----

bool By_CrownPufferKing::SetFishInfo(const By_FishGeneralInfo& info) {
    const bool ok = By_FishBase::SetFishInfo(info);
    // Played after the base set-up, so it follows any action started there.
    if (ok) PlayAct("change0");
    return ok;
}

void By_CrabKing::NormalUt() {
    By_FishBase::NormalUt();
    // Seats 0 and 1 see the body turned by 180 degrees, higher seats do not. It is set after the
    // base update so that it holds.
    if (engine::SceneObject* body = m_pFishBodyInfo.get())
        body->transform()->setRotation(engine::Quaternion::euler(-10, By_TableItem::g_iServerPos > 1 ? 0.0f : 180.0f, 0));
}
