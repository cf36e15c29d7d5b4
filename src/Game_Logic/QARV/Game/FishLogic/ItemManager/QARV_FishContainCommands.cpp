// The fish container's commands from outside the frame: by ids, board-wide,
// the shield filter, dragging, lamp summons, kill details and guide fish.
#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FlySnakeFish.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Util/QARV_InvokeHelper.h"
#include "Game_Logic/Utils/BakedFrames.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace {

using FS = FishStatus;
LogManager& logs() { return *LogManager::getInst(); }

// Counts a fish as alive until it is dead, off the board or destroyed. DragAllFishToPos uses this
// to leave finished fish alone.
bool alive(const QARV_FishBase* f) {
    const FS s = f->m_fishStatus;
    return s != FS::DEAD_FISH_STATUS && s != FS::FISH_OUT_BOARD_STATUS && s != FS::FISH_DESTROY_STATUS;
}

// Pulls a parked body to the target over 5 s, spinning and shrinking it.
engine::Task dragBody(engine::Ref<engine::Transform> body, engine::Vector3 target, engine::Vector3 axis) {
    // Two separate samples, one for x and one for z, shift the end point by up to 2.5 units on
    // each axis, so bodies dragged to the same target do not all land on one spot. The height
    // stays as given.
    const engine::Vector2 a = engine::Random::insideUnitCircle();
    const engine::Vector2 b = engine::Random::insideUnitCircle();
    target = target + engine::Vector3{2.5f * a.x, 0, 2.5f * b.y};
    const float duration = 5;
    const float start = engine::Time::time();
    engine::Vector3 step;
    if (engine::Transform* t = body.get()) {
        const engine::Vector3 d = target - t->position();
        const float dist = d.magnitude();
        // The step is fixed once from the starting gap and this frame's delta time. A body 10
        // units away at a delta of 0.02 moves 10 / 5 * 0.02 = 0.04 units per pass. The test on
        // dist avoids dividing by zero when the body is already there.
        if (dist > 0) step = d / dist * (dist / duration) * engine::Time::deltaTime();
    }
    for (;;) {
        // The reference is resolved again on each pass because the body may be destroyed while the
        // task waits for the next frame. The time limit ends the drag even if the target was not
        // reached.
        engine::Transform* t = body.get();
        if (!t || engine::Time::time() - start >= duration) co_return;
        t->setPosition(t->position() + step);
        t->setEulerAngles(t->eulerAngles() + axis * engine::Random::range(1.0f, 10.0f));
        // The x scale stands for all three axes. Shrinking stops once it is at or below 0.1, so
        // the body does not reach zero or a negative scale. From 1.0, at about 0.003 a pass, that
        // takes some 300 passes.
        if (t->localScale().x > 0.1f) {
            const float s = engine::Random::range(0.002f, 0.004f);
            t->setLocalScale(t->localScale() - engine::Vector3{s, s, s});
        }
        // The limit is a squared distance: 0.01 means closer than 0.1 units. The body then snaps
        // onto the target and the task ends early.
        if ((t->position() - target).sqrMagnitude() < 0.01f) {
            t->setPosition(target);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

}  // namespace

// Searches in list order and returns the first fish with both ids, or null. The pointer is
// borrowed from the live list, so do not keep it beyond the fish's stay there.
QARV_FishBase* QARV_FishContain::FirstMatch(int32_t mainId, int32_t subId) {
    for (auto& f : m_lisFishs)
        if (f->m_iMainID == mainId && f->m_iSubID == subId) return f.get();
    return nullptr;
}

// ---------------------------------------------------------------- by ids

void QARV_FishContain::FishDead(int32_t mainId, int32_t subId, int32_t, int64_t extraMoney, int32_t, int32_t deadDelay) {
    // The ids alone choose the fish; the fish type and the match score are ignored. Ids without a
    // live fish do nothing.
    if (QARV_FishBase* f = FirstMatch(mainId, subId)) f->Dead(true, extraMoney, deadDelay);
}

// The exceptional case goes to UniqueDead, the one path that uses pos. Otherwise this behaves like
// the shorter overload.
void QARV_FishContain::FishDead(int32_t mainId, int32_t subId, int32_t, int64_t extraMoney, int32_t, int32_t deadDelay,
                                bool exceptionalCase, int32_t pos) {
    QARV_FishBase* f = FirstMatch(mainId, subId);
    if (!f) return;
    if (exceptionalCase)
        f->UniqueDead(true, extraMoney, deadDelay, pos);
    else
        f->Dead(true, extraMoney, deadDelay);
}

void QARV_FishContain::FishBlackHole(int32_t mainId, int32_t subId, int32_t, int64_t extraMoney, int32_t) {
    if (QARV_FishBase* f = FirstMatch(mainId, subId)) f->onBlackHole(true, extraMoney);
}

void QARV_FishContain::AddSpeStatus(int32_t mainId, int32_t subId, int32_t status) {
    if (QARV_FishBase* f = FirstMatch(mainId, subId)) f->AddSpeStatus(static_cast<QARV_FishSpeStatus>(status));
}

// Unlike AddSpeStatus, which stops at the first match, this reaches every live fish with these
// ids.
void QARV_FishContain::RemoveSpeStatus(int32_t mainId, int32_t subId, int32_t status) {
    for (auto& f : m_lisFishs)
        if (f->m_iMainID == mainId && f->m_iSubID == subId) f->RemoveSpeStatus(static_cast<QARV_FishSpeStatus>(status));
}

void QARV_FishContain::FishCall(int32_t mainId, int32_t subId) {
    // Calls every match, not just the first. The loop holds iterators into the live list, so Call
    // must not add or remove live fish.
    for (auto& f : m_lisFishs)
        if (f->m_iMainID == mainId && f->m_iSubID == subId) f->Call();
}

// Only two steps act: 3 queues the board's fish to leave, and 4 plays the entrance of the live
// type 691. If no such fish lives, or it is of another class, the cast gives null and step 4 does
// nothing.
void QARV_FishContain::OnFlySnakeStep(int32_t step, int32_t) {
    if (step == 3) OutAllFish();
    if (step != 4) return;
    if (auto* snake = dynamic_cast<QARV_FlySnakeFish*>(GetFishByTypeOne(691))) {
        logs().Log("Show Snake Appear");
        snake->ShowAppearAni();
    }
}

void QARV_FishContain::OnForestMedusaElectric(int32_t) { logs().Log("[OnForestMedusaElectric]"); }

// ---------------------------------------------------------------- board-wide

void QARV_FishContain::ClearAllFish() {
    // This only marks the fish; none of them is removed from the live list here.
    for (auto& f : m_lisFishs) f->SetStatus(FS::FISH_OUT_BOARD_STATUS);
}

// Every live fish has just been marked as off the board, so the exits still queued are dropped
// too. This also releases the queue's shared references to those fish.
void QARV_FishContain::TollGate() {
    ClearAllFish();
    m_lisFishShouldOut.clear();
}

void QARV_FishContain::ForceClearAllFish() {
    // Fish in the middle of a performance are left untouched. The others are sent off and hidden
    // at once, so no body stays visible while the exit is handled.
    for (auto& f : m_lisFishs)
        if (!f->IsPerforming()) {
            f->HandleOutBoard();
            f->SetFishBodyVisible(false);
        }
}

void QARV_FishContain::ForceCleanupDeadFish() {
    // Walks from the back because erasing an entry shifts only those after it, which were already
    // visited.
    for (size_t i = m_lisFishs.size(); i-- > 0;) {
        // A copy of the shared pointer, not a reference: it keeps the object valid through
        // TakeBack and the erase below.
        FishPtr f = m_lisFishs[i];
        // Only fish with the dead status are cleaned up. Those already off the board stay in the
        // list, and a dead fish that is still performing is left to finish.
        if (f->m_fishStatus != FS::DEAD_FISH_STATUS || f->IsPerforming()) continue;
        f->doChangeStatus(FS::FISH_DESTROY_STATUS);
        f->Destory();
        TakeBack(f);
        m_lisFishs.erase(m_lisFishs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Queues exits instead of carrying them out. Entries are added behind those already waiting,
// without a test for duplicates, and types that IsOutFastUpdate names are passed over.
void QARV_FishContain::OutAllFish() {
    const size_t n = m_lisFishs.size();
    for (size_t i = 0; i < n && i < m_lisFishs.size(); ++i) {
        const FishPtr& f = m_lisFishs[i];
        if (QARV_GameGlobalParam::IsOutFastUpdate(f->m_iFishType)) continue;
        logs().Log("OutAllFish type:" + std::to_string(f->m_iFishType));
        m_lisFishShouldOut.push_back(f);
    }
}

void QARV_FishContain::OnSpecialBossCome() {
    // The count is taken before the loop, so fish added by a handler are not visited. The second
    // bound keeps the index valid if HandleOutBoard shortens the list.
    const size_t n = m_lisFishs.size();
    for (size_t i = 0; i < n && i < m_lisFishs.size(); ++i)
        if (!QARV_GameGlobalParam::IsSpecialBoss(m_lisFishs[i]->m_iFishType)) m_lisFishs[i]->HandleOutBoard();
}

void QARV_FishContain::FaceOutAllFish() {
    for (auto& f : m_lisFishs) f->HandleFaceOut();
}

void QARV_FishContain::DragAllFishToPos(engine::Vector3 target, const std::set<QARV_FishBase*>& exceptFish) {
    // From here on judgeAddFishBase refuses every record. This function does not lower the flag
    // again, so creation stays stopped after the drag has ended.
    m_bNeedStopFishCreate = true;
    for (auto& f : m_lisFishs) {
        if (!alive(f.get()) || exceptFish.count(f.get()) || !f->m_pFishBodyInfo ||
            QARV_GameGlobalParam::IsWorldBoss(f->m_iFishType))
            continue;
        // The fish is set idle before the pull begins. The task receives only the body's
        // transform, so it depends on the body and not on the fish object.
        f->SetFishIdleStatus();
        if (QARV_InvokeHelper* runner = QARV_InvokeHelper::inst())
            runner->startTask(dragBody(f->m_pFishBodyInfo->transform(), target, {0, 1, 0}));
    }
}

// ---------------------------------------------------------------- shield

void QARV_FishContain::ShieldFish(std::shared_ptr<std::vector<int32_t>> unshieldTypes, int32_t dispelType) {
    // The flag and the list must be set before the dispel part, because IsShieldFish reads both. A
    // dispel type other than 1 or 2 only switches the filter on.
    m_bShieldFish = true;
    // The vector is shared with the caller, not copied, so later changes to it change the filter.
    // A null pointer becomes an empty list, which shields every type.
    m_listUnShieldFishType = unshieldTypes ? std::move(unshieldTypes) : std::make_shared<std::vector<int32_t>>();
    if (dispelType == 1) {
        // Type 1 replaces whatever exits were waiting, and each shielded fish enters the queue
        // four times in a row. Type 2 skips the queue and sends the fish out directly.
        m_lisFishShouldOut.clear();
        for (auto& f : m_lisFishs)
            if (IsShieldFish(f->m_iFishType))
                for (int k = 0; k < 4; ++k) m_lisFishShouldOut.push_back(f);
    } else if (dispelType == 2) {
        for (auto& f : m_lisFishs)
            if (IsShieldFish(f->m_iFishType)) f->HandleOutBoard();
    }
}

// The clear also empties the vector for whoever handed it to ShieldFish and still holds it.
void QARV_FishContain::CancleShieldFish() {
    m_bShieldFish = false;
    if (m_listUnShieldFishType) m_listUnShieldFishType->clear();
}

// The list names the exceptions. With the filter on and the list {8, 10}, type 8 gives false and
// type 24 gives true. With the filter off nothing is shielded.
bool QARV_FishContain::IsShieldFish(int32_t fishType) const {
    if (!m_bShieldFish) return false;
    return !m_listUnShieldFishType ||
           std::find(m_listUnShieldFishType->begin(), m_listUnShieldFishType->end(), fishType) ==
               m_listUnShieldFishType->end();
}

// ---------------------------------------------------------------- summons

bool QARV_FishContain::JudgeSkipAppearFish(int32_t fishType) {
    QmzCfg::FishConfig::TbFishBaseConfig* t = QmzCfg::FishConfig::TbFishBaseConfig::Instance();
    // Without a loaded table only type 164 qualifies. CreateGodLamp makes these types at once,
    // with neither the frame shift nor the delay.
    return (t && (t->IsUIFish(fishType) || t->IsPerformFish(fishType))) || fishType == 164;
}

engine::Vector3 QARV_FishContain::GetTrowPoint(int32_t index) const {
    // The index counts from 1 and is clamped to the five points: 1 gives entry 0, 5 gives entry 4,
    // 0 also gives entry 0 and 9 gives entry 4.
    return m_throwPoints[static_cast<size_t>(std::clamp(index - 1, 0, 4))];
}

// Decides whether a record may still become a fish. The stop flag overrules everything. Type 690
// gives way to a living 691, and 192 may live only once at a time. The frame limits are inclusive,
// so a fish too far along its track is not started.
bool QARV_FishContain::judgeAddFishBase(const QARV_FishGeneralInfo& r) {
    if (m_bNeedStopFishCreate) return false;
    switch (r.iFishType) {
        case 690: return !HasLiveType(691) && r.iNowFrameIndex <= 1700;
        case 192: return !HasLiveType(192);
        case 691:
            logs().LogError("BigSnakeNowFrame:" + std::to_string(r.iNowFrameIndex));
            return r.iNowFrameIndex <= 2200;
        case 284: return r.iNowFrameIndex <= 1499;
        default: return true;
    }
}

void QARV_FishContain::CreateGodLamp(const QARV_SpeCreateInfo& summon) {
    auto record = gameContainer ? gameContainer->GetIdleFishGeneral() : std::make_shared<QARV_FishGeneralInfo>();
    const bool skip = JudgeSkipAppearFish(summon.iFishType);
    record->iFishType = summon.iFishType;
    record->bBigFish = true;
    record->iMainID = summon.iMainID;
    record->iSubID = 0;
    record->iTrackID = summon.iTrackOrScript;
    record->fXMov = record->fYMov = record->fZMov = 0;
    // The 40 extra frames go to exactly those summons that are created two seconds later below.
    // The shift counts in the test that follows: a delayed type 284 at frame 1470 becomes 1510,
    // exceeds 1499 and is refused.
    record->iNowFrameIndex = summon.iNowFrameIndex + (skip ? 0 : 40);
    record->iExtraInfo = summon.iExtraInfo;
    QARV_TableItem* table = fishMainLogic ? fishMainLogic->getTableItem() : nullptr;
    logs().Log("CreateGodLamp type:" + std::to_string(record->iFishType) + " main:" + std::to_string(record->iMainID) +
               " frame:" + std::to_string(record->iNowFrameIndex) + " screen:" +
               std::to_string(table ? static_cast<int32_t>(table->m_screenStatus) : -1) +
               " source:" + std::to_string(summon.iSourcePos));
    // Judged before the tip and the timer, so a refused summon shows nothing and starts nothing.
    if (!judgeAddFishBase(*record)) return;
    // A negative source means no player seat stands behind the summon; it then gets neither a tip
    // nor a support record.
    if (summon.iSourcePos >= 0 && fishMainLogic)
        if (QARV_PlayerNode* node = fishMainLogic->getPlayerNodeByServerIndex(summon.iSourcePos))
            if (QARV_FishContainHooks::callGameUI)
                QARV_FishContainHooks::callGameUI(
                    "ShowSummonTips", {engine::Value(summon.iSourcePos), engine::Value(node->displayPos),
                                       engine::Value(node->szNickName), engine::Value(summon.iFishType)});
    if (skip) {
        AddFishBase(*record);
        return;
    }
    // Made on real time; a container torn down meanwhile makes nothing.
    auto make = [this, record] {
        // The instance is compared before any member is touched, since this may be gone by then.
        // The captured shared pointer keeps the record alive until the call.
        if (m_instance == this) AddFishBase(*record);
    };
    if (QARV_FishContainHooks::delayRealTime)
        QARV_FishContainHooks::delayRealTime(2.0f, make);
    else
        engine::Tweens::delayedCall(2.0f, make, true);
    // The support record is queued right away and does not wait for the fish. Types that skip the
    // entrance have returned above and never get one.
    if (summon.iSourcePos >= 0 && gameContainer) {
        auto support = std::make_shared<QARV_SupportGeneralInfo>();
        support->iPropId = 364;
        support->iPos = summon.iSourcePos;
        support->position = GetTrowPoint(engine::Random::range(1, 5));
        support->supportType = QARV_SupportClassType::SUPPORT_GUARD;
        gameContainer->AddSupportGeneralInfo(support);
    }
}

void QARV_FishContain::AddGodLampNum(int32_t delta) {
    logs().Log("AddGodLampNum count:" + std::to_string(m_iGodLampCount) + " delta:" + std::to_string(delta));
    // Summed in 64 bits so that the addition cannot overflow, then limited to 0 through INT32_MAX.
    // A count of 3 with a delta of -5 gives -2 and is stored as 0.
    const int64_t next = static_cast<int64_t>(m_iGodLampCount) + delta;
    m_iGodLampCount = next < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
}

void QARV_FishContain::ResetGodLampNum() {
    logs().Log("ResetGodLampNum count:" + std::to_string(m_iGodLampCount));
    m_iGodLampCount = 0;
}

// ---------------------------------------------------------------- kill details

void QARV_FishContain::HandleKillSpecialFishDetailhNoticeData(const KillSpecialFishDetailhNoticeDef& n) {
    logs().Log("HandleKillSpecialFishDetailhNoticeData kind:" + std::to_string(n.iFishKind));
    const int32_t mainId = static_cast<int32_t>(n.iMainID), subId = n.cSubID;
    QARV_FishBase* fish = nullptr;
    for (auto& f : m_lisFishs) {
        // The ids are compared with the fish's entity data, not with the id fields FirstMatch
        // uses.
        const FishEntityData d = f->GetFishEntityData();
        if (d.MainID == mainId && d.SubID == subId) {
            fish = f.get();
            break;
        }
    }
    if (n.iFishKind == 5) {
        if (!fish) {
            logs().Log("未找到表演鱼: " + std::to_string(mainId) + " " + std::to_string(subId));
            return;
        }
        fish->InitPerformData(n);
        // A newer notice replaces the stored one for the same main id. Whoever shares the old
        // record keeps it unchanged, because a new object is put in the map.
        mPerformFishInfoDict.insert_or_assign(mainId,
                                              std::make_shared<PerformFishInfo>(n, fish->GetFishEntityData().FishID));
        logs().Log("perform fish type:" + std::to_string(fish->GetFishEntityData().FishID) + " main:" +
                   std::to_string(mainId) + " percent:" + std::to_string(n.iPercentIndex) +
                   " bombs:" + std::to_string(n.iFishValues1[0]));
        return;
    }
    if (!fish) {
        logs().Log("未找到特殊鱼: " + std::to_string(mainId) + " " + std::to_string(subId));
        return;
    }
    // The first notice for a main id wins until PopSpecialFishInfo removes it. Leaving here also
    // keeps a repeated notice of kind 101 from adding its coins a second time.
    if (mSpecialFishInfoDict.count(mainId)) return;
    mSpecialFishInfoDict.emplace(mainId, SpecialFishInfo(n, fish->GetFishEntityData().FishID,
                                                         static_cast<SpeicalFishNoticeType>(n.iFishKind)));
    if (n.iFishKind == 101 && fishMainLogic)
        if (QARV_PlayerNode* node = fishMainLogic->getPlayerNodeByServerIndex(n.cPos))
            QARV_UserInfo::AddCoin(node, n.iFishGold, false, QARV_AddCoinType::Add);
}

// The pointer is borrowed: it ends when RemovePerformFishInfo erases the entry or a new
// performance notice replaces it, unless someone shares the record.
PerformFishInfo* QARV_FishContain::GetPerformFishInfo(int32_t mainId) {
    auto it = mPerformFishInfoDict.find(mainId);
    return it == mPerformFishInfoDict.end() ? nullptr : it->second.get();
}

// For users who must outlast the map entry: the shared pointer keeps the record, and the explosion
// count in it, alive after removal or replacement.
std::shared_ptr<PerformFishInfo> QARV_FishContain::SharePerformFishInfo(int32_t mainId) {
    auto it = mPerformFishInfoDict.find(mainId);
    return it == mPerformFishInfoDict.end() ? nullptr : it->second;
}

std::optional<SpecialFishInfo> QARV_FishContain::PopSpecialFishInfo(int32_t mainId) {
    auto it = mSpecialFishInfoDict.find(mainId);
    if (it == mSpecialFishInfoDict.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator. Each stored record can therefore be
    // fetched once; a second call returns nothing.
    SpecialFishInfo info = it->second;
    mSpecialFishInfoDict.erase(it);
    return info;
}

int64_t QARV_FishContain::GetSpecialFishGold(int32_t mainId) {
    PerformFishInfo* info = GetPerformFishInfo(mainId);
    if (!info) {
        logs().Log("未找到表演鱼: " + std::to_string(mainId));
        return 0;
    }
    const KillSpecialFishDetailhNoticeDef& n = info->notice;
    if (n.iFishGold < 1) return 0;
    // With fewer than two bombs there is no split into explosions, so the full gold is returned
    // whatever the index says.
    if (n.iFishValues1[0] < 2) return n.iFishGold;
    // Must come before the division at the end. A zero bet is logged and the full gold is returned
    // instead.
    if (n.iTotalBet == 0) {
        logs().LogError(std::to_string(n.iTotalBet) + "iTotaBet");
        return n.iFishGold;
    }
    // No explosion yet (-1) or one past the sixteen multipliers: nothing to pay.
    const int32_t index = info->fishPerformIndex;
    const int32_t n2 = static_cast<int32_t>(n.iFishValues2.size()), n3 = static_cast<int32_t>(n.iFishValues3.size());
    if (index < 0 || index >= n2 + n3) return 0;
    // The two lists are read as one run. If the first holds eight entries, index 7 is its last and
    // index 9 reads entry 1 of the second.
    const int64_t multiplier = index < n2 ? n.iFishValues2[static_cast<size_t>(index)]
                                          : n.iFishValues3[static_cast<size_t>(index - n2)];
    // The whole-number division comes first and drops the remainder: 1050 gold at a total bet of
    // 100 gives 10, and a multiplier of 5 returns 50.
    return (n.iFishGold / static_cast<int64_t>(n.iTotalBet)) * multiplier;
}

// ---------------------------------------------------------------- model tools

namespace {

// Returns a pointer borrowed from the shared animation table, or null for a type without frames.
// Both mesh tools test for null before using it.
const QARV_FishAnimData* bakedFrames(int32_t fishType) {
    auto it = QARV_FishAnimManage::m_dicFishAnimData.find(fishType);
    return it == QARV_FishAnimManage::m_dicFishAnimData.end() ? nullptr : it->second.get();
}

}  // namespace

void QARV_FishContain::AddMesh(const std::string& assetKey, int32_t fishType) {
    if (QARV_FishWorld::profiles && QARV_FishWorld::profiles->IsGroupFish(fishType)) return;
    engine::SceneObject* asset = gameContainer ? gameContainer->GetAsset(0, assetKey) : nullptr;
    if (!asset) return;
    const std::string n = std::to_string(fishType);
    // Both levels carry the type number as their name, so fish 8 is looked up as "8/8". A missing
    // node or filter ends the call without a warning.
    engine::Transform* inner = asset->transform()->find(n + "/" + n);
    engine::MeshFilter* filter = inner ? inner->sceneObject()->get<engine::MeshFilter>() : nullptr;
    if (!filter) return;
    const QARV_FishAnimData* data = bakedFrames(fishType);
    // Works on the asset's existing node. A filter that already has a mesh keeps it; an empty one
    // gets a new mesh first so there is something to fill.
    if (!filter->sharedMesh) filter->sharedMesh = std::make_shared<engine::Mesh>(n);
    if (!data || !baked_frames::FillFirstFrame(*filter->mesh(), *data))
        logs().LogWarning("AddMesh: no usable frames of fish " + n);
}

void QARV_FishContain::ChangeMesh(const std::string& assetKey, int32_t fishType) {
    engine::SceneObject* asset = gameContainer ? gameContainer->GetAsset(0, assetKey) : nullptr;
    if (!asset) return;
    const std::string n = std::to_string(fishType);
    engine::Transform* outer = asset->transform()->find(n);
    engine::Transform* inner = outer ? outer->find(n) : nullptr;
    const QARV_FishAnimData* data = bakedFrames(fishType);
    auto mesh = std::make_shared<engine::Mesh>(n);
    // The mesh is filled before any node is changed, so a missing node or unusable frames leave
    // the asset as it was.
    if (!inner || !data || !baked_frames::FillFirstFrame(*mesh, *data)) {
        logs().LogWarning("ChangeMesh: no node or usable frames of fish " + n);
        return;
    }
    engine::SceneObject* newOuter = engine::SceneObject::create(n, outer->parent());
    engine::Transform* no = newOuter->transform();
    no->setLocalPosition(outer->localPosition());
    no->setLocalScale(outer->localScale());
    no->setLocalRotation(outer->localRotation());
    newOuter->setLayer(outer->sceneObject()->layer());
    // The child list is copied because moving a child changes the parent's own list during the
    // walk.
    const std::vector<engine::Transform*> children = outer->children();
    for (engine::Transform* c : children) c->setParent(no, false);
    // The inner node was among the moved children, so it survives this and its parent is now the
    // new outer node. That is why the new inner node can be created under inner->parent() below.
    engine::destroyNow(outer->sceneObject());

    engine::SceneObject* newInner = engine::SceneObject::create(n, inner->parent());
    newInner->transform()->setLocalPosition(inner->localPosition());
    newInner->transform()->setLocalRotation(inner->localRotation());
    newInner->setLayer(inner->sceneObject()->layer());
    newInner->add<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = newInner->add<engine::MeshRenderer>();
    if (auto* old = inner->sceneObject()->get<engine::Renderer>()) renderer->setSharedMaterials(old->sharedMaterials());
    // Destroyed last, since its pose, layer and materials are read up to here. It goes at once so
    // that lookups by name find only the new node.
    engine::destroyNow(inner->sceneObject());
}

// ---------------------------------------------------------------- guide fish

void QARV_FishContain::CreateGuiderFish(int32_t guideType) {
    std::vector<std::pair<int32_t, int32_t>> fish;  // type, guide kind
    switch (guideType) {
        case 0: fish = {{8, 1}, {10, 2}, {24, 3}}; break;
        case 1: fish = {{26, 4}}; break;
        case 2: fish = {{26, 5}, {26, 6}}; break;
        default: return;
    }
    // One record serves all the fish of the call. Rest() clears it between them, so AddFishBase
    // must have taken what it needs by the time it returns.
    auto record = gameContainer ? gameContainer->GetIdleFishGeneral() : std::make_shared<QARV_FishGeneralInfo>();
    for (const auto& [type, kind] : fish) {
        record->Rest();
        record->iFishType = type;
        record->iGuiderType = kind;
        // The guide kind doubles as the main id, which keeps fish of equal type apart: guide type
        // 2 makes two fish of type 26 with main ids 5 and 6.
        record->iMainID = kind;
        AddFishBase(*record);
    }
    if (gameContainer) gameContainer->ReturnFishGeneral(record);
}

bool QARV_FishContain::TestHideFish(const QARV_FishGeneralInfo& record, const std::vector<int32_t>& fishTypes,
                                    bool showMode) {
    const bool listed = std::find(fishTypes.begin(), fishTypes.end(), record.iFishType) != fishTypes.end();
    // True means hide. In show mode the list names what stays visible, otherwise what disappears.
    // With the list {8}, show mode hides type 10 and keeps 8; without it, 8 is hidden and 10
    // stays.
    return showMode != listed;
}
