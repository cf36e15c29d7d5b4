/*
 * Runs a fish whose body shows one of several level looks together with its current holder and a
 * rolling tax amount, and which plays a show when it gets occupied. Level data arrives through
 * RefreshInfo, which selects the look and passes the holder's details on to the labels, after a
 * short effect if the level changed. An occupation notice becomes an entry in the perform queue;
 * when the entry is popped, the own or the other player's show runs through script calls, and the
 * entry is then marked finished. The fish tracks one occupation entry at a time, so a new notice,
 * a reset or destruction first settles the old one. Timers and tweens hold a weak token and do
 * nothing once the fish is gone.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/BY_LinLongBaoTaFish.h"

#include <exception>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "Game_Logic/QARV/Shared/QARV_ScriptArgs.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

LogManager& log() { return *LogManager::getInst(); }

// Without a game UI the call is dropped silently, so callers must not count on the script having
// run.
void callScript(const std::string& name, const engine::ValueArray& args) {
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc(name, args);
}

// Returns null when the game container does not exist, so that teardown code can ask for the queue
// at any time; callers must test the result.
PerformQueueManager* queueIfAny() {
    return QARV_GameContain::Instance() ? QARV_PerformFishShow::Queue() : nullptr;
}

}  // namespace

// Occupation state is cleared before the level objects are looked up, so nothing from an earlier
// use of this object carries over. If the base class refuses the info, none of this setup happens
// and the script is not told.
bool BY_LinLongBaoTaFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    const bool ok = QARV_DeathEffectFish::SetFishInfo(info, parentObj);
    if (!ok) return ok;
    ResetOccupyState();
    BuildLevels();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        // Tweens still running on the body or its root would keep changing the transforms of the
        // newly set up fish.
        engine::Tweens::kill(body->transform());
        if (engine::Transform* root = body->transform()->find("root")) engine::Tweens::kill(root);
    }
    bEffectFishMusic = false;
    m_eMaskType = EffectFishMaskType::MASK_TYPE_FISH;
    // By reference: a boxed pointer of a class with no value form reaches the script as nil.
    callScript("LdFishAppear", {QARV_ScriptArg(static_cast<BY_LinLongBaoTaFish*>(this))});
    return ok;
}

// Withdraws an entry that has not finished without marking it finished, so its show is simply
// skipped. Destory differs: it finishes the entry as well.
void BY_LinLongBaoTaFish::DropOccupyEntry() {
    if (!m_occupyEntry) return;
    if (!m_occupyEntry->isEventFinish())
        if (PerformQueueManager* q = queueIfAny()) q->UnRegister(m_occupyEntry);
    m_occupyEntry.reset();
}

// Killing the wait started by OwnShow also runs its finish callback, which closes the entry that
// wait belonged to.
void BY_LinLongBaoTaFish::KillShows() {
    for (engine::TweenPtr* t : {&m_pTweenShow1, &m_pTweenShow2, &m_pTweenShow3}) {
        if (*t) (*t)->kill(false);
        t->reset();
    }
}

void BY_LinLongBaoTaFish::ResetOccupyState() {
    DropOccupyEntry();
    m_OccupyInfo.reset();
    m_bOccupyMine = false;
    m_OccupyPopInvoked = false;
    KillShows();
}

// Object names count from 1 while the arrays count from 0: k = 3 looks up "root/llbt/llbt_info3"
// and fills slot 2. A missing body or child leaves null in the slot, which is why users of these
// arrays test each element. Every slot is rewritten, so no reference to a previous body remains.
void BY_LinLongBaoTaFish::BuildLevels() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    auto find = [body](const std::string& path) -> engine::SceneObject* {
        engine::Transform* t = body ? body->transform()->find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    };
    for (int32_t k = 1; k <= LEVEL_COUNT; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        const std::string info = "root/llbt/llbt_info" + std::to_string(k);
        m_pLzInfo[i] = find(info);
        m_pFishMaterial[i] = find("root/192/192_" + std::to_string(k));
        m_pNoLzInfo[i] = find(info + "/nolz");
        engine::SceneObject* coin = find(info + "/coinnum");
        m_pLdTaxCoin[i] = coin ? coin->get<engine::Label>() : nullptr;
        engine::SceneObject* name = find(info + "/name");
        m_pLzName[i] = name ? name->get<engine::Label>() : nullptr;
        engine::SceneObject* head = find(info + "/head/mask/head");
        m_pLzHead[i] = head ? head->get<engine::Image>() : nullptr;
        m_pEffTx[i] = find("root/192/Bone001/effect/eff_tx" + std::to_string(k));
        m_pAniLzInfo[i] = nullptr;
    }
    m_pEffectChange = find("root/192/Bone001/effect_change");
    m_pEffectChangeInfo = find("root/llbt/effect_change");
}

// Takes the zero-based level. Exactly the matching slot of each list is switched on, so passing 1
// shows slot 1 and hides the rest.
void BY_LinLongBaoTaFish::SetLzInfo(int32_t level) {
    for (size_t i = 0; i < size_t(LEVEL_COUNT); ++i) {
        const bool on = int32_t(i) == level;
        for (auto* list : {&m_pLzInfo, &m_pFishMaterial, &m_pEffTx})
            if ((*list)[i]) (*list)[i]->setActive(on);
    }
}

// iLevel counts from 1 and is stored minus one; a value out of range is logged and leaves the
// display untouched. An unchanged level refreshes at once, a changed one 0.1 seconds after the
// change effects start. m_iNowLevel moves before that delay, so a tax roll still running already
// writes to the new level's label.
void BY_LinLongBaoTaFish::RefreshInfo(int32_t iUserId, int64_t lCoin, const std::string& sName,
                                      std::shared_ptr<engine::Sprite> sImg, int32_t iTime, int32_t iLevel) {
    if (iLevel < 1 || iLevel > LEVEL_COUNT) {
        log().LogError("BY_LinLongBaoTaFish.RefreshInfo level out of range: " + std::to_string(iLevel));
        return;
    }
    const int32_t level = iLevel - 1;
    const bool changed = level != m_iNowLevel;
    m_iNowLevel = level;
    // A refresh still waiting from an earlier call would otherwise fire later and overwrite these
    // newer values.
    if (m_iChangeTimerId >= 0) FishTimerHelper::dropCallback(m_iChangeTimerId);
    m_iChangeTimerId = -1;
    if (!changed) {
        Refresh(iUserId, lCoin, sName, sImg, iTime);
        return;
    }
    // Switching off first makes the effect restart even if it is still active from the previous
    // change.
    for (auto& eff : {m_pEffectChange, m_pEffectChangeInfo})
        if (eff) {
            eff->setActive(false);
            eff->setActive(true);
        }
    std::weak_ptr<void> alive = Alive();
    m_iChangeTimerId = FishTimerHelper::addCallback2(
        [this, alive, iUserId, lCoin, sName, sImg, iTime](engine::Value) {
            if (!alive.lock()) return;
            m_iChangeTimerId = -1;
            Refresh(iUserId, lCoin, sName, sImg, iTime);
        },
        0.1f);
}

// A user id below 1 means nobody holds the fish: the placeholder replaces the name and the coin,
// name and picture arguments are ignored. It indexes the arrays directly, so m_iNowLevel must
// already be a valid slot.
void BY_LinLongBaoTaFish::Refresh(int32_t userId, int64_t coin, const std::string& name,
                                  const std::shared_ptr<engine::Sprite>& img, int32_t time) {
    SetLzInfo(m_iNowLevel);
    const auto i = static_cast<size_t>(m_iNowLevel);
    if (userId < 1) {
        if (m_pNoLzInfo[i]) m_pNoLzInfo[i]->setActive(true);
        if (m_pLzName[i]) m_pLzName[i]->sceneObject()->setActive(false);
        return;
    }
    if (m_pNoLzInfo[i]) m_pNoLzInfo[i]->setActive(false);
    if (m_pLzName[i]) m_pLzName[i]->sceneObject()->setActive(true);
    SetLdFishTaxCoin(coin, time);
    if (m_pLzName[i]) m_pLzName[i]->setText(name);
    if (m_pLzHead[i]) m_pLzHead[i]->setSprite(img);
}

// The range check keeps an unset or invalid level from indexing outside the label array.
void BY_LinLongBaoTaFish::ShowTax(int64_t value) {
    if (m_iNowLevel < 0 || m_iNowLevel >= LEVEL_COUNT) return;
    if (engine::Label* text = m_pLdTaxCoin[size_t(m_iNowLevel)].get()) text->setText(StringUtils::formatI(value, "N0"));
}

// Rolls the label linearly to lTaxCoin over iTime seconds, or sets it directly when iTime is zero
// or less. With m_lNowTax at 1000 and a target of 1600 the difference is 600, so halfway the label
// shows 1300. m_lNowTax changes on completion, not during the roll, so after an interrupted roll
// the next one starts from the last settled amount.
void BY_LinLongBaoTaFish::SetLdFishTaxCoin(int64_t lTaxCoin, int32_t iTime) {
    if (m_pTweenTax) m_pTweenTax->kill(false);  // a killed roll does not complete
    m_pTweenTax.reset();
    m_lDiffTax = lTaxCoin - m_lNowTax;
    if (iTime <= 0) {
        ShowTax(lTaxCoin);
        m_lNowTax = lTaxCoin;
        return;
    }
    // Shared between the getter and the setter, and it must outlive this function because the
    // tween calls both later.
    auto progress = std::make_shared<float>(0.0f);
    std::weak_ptr<void> alive = Alive();
    m_pTweenTax = engine::Tweens::to<float>(
        [progress] { return *progress; },
        [this, alive, progress](float p) {
            *progress = p;
            if (!alive.lock()) return;
            ShowTax(static_cast<int64_t>(float(m_lDiffTax) * p + float(m_lNowTax)));
        },
        1.0f, float(iTime));
    m_pTweenTax->setEase(engine::Ease::Linear);
    m_pTweenTax->onComplete([this, alive] {
        if (alive.lock()) m_lNowTax += m_lDiffTax;
    });
}

// Values are in seconds. The third is how long an own show keeps its queue entry open; a wait
// already started keeps the older value.
void BY_LinLongBaoTaFish::SetOccupyTime(int32_t t1, int32_t t2, int32_t t3) {
    m_iOccupyTime1 = float(t1);
    m_iOccupyTime2 = float(t2);
    m_iOccupyTime3 = float(t3);
}

void BY_LinLongBaoTaFish::PlayScriptShow(bool mine) {
    if (mine) {
        callScript("PlayZlShow", {});
        return;
    }
    callScript("PlayOtherZlShow", {engine::Value::boxed(m_OccupyInfo.value_or(LdFishNotice{}))});
}

// Ignored while the fish is not in the level. Without a body the script show plays immediately and
// nothing is queued. Otherwise an unfinished earlier entry is withdrawn first, and if there is no
// queue the new one is popped on the spot.
void BY_LinLongBaoTaFish::HandleOccupyLdFish(const LdFishNotice& notice, bool bMine) {
    if (!m_bInLevel) return;
    if (!m_pFishBodyInfo) {
        log().Log("BY_LinLongBaoTaFish: HandleOccupyLdFish called but m_pFishBodyInfo is null，降级播Lua");
        m_OccupyInfo = notice;
        PlayScriptShow(bMine);
        return;
    }
    DropOccupyEntry();
    m_OccupyInfo = notice;
    m_bOccupyMine = bMine;
    m_OccupyPopInvoked = false;
    const std::string tag = std::string("OccupyLdFishEvent_") + (bMine ? "Mine" : "Other") + "_" +
                            std::to_string(m_iFishType) + "_" + std::to_string(m_iMainID) + "_" +
                            std::to_string(engine::WallClock::localTicks());
    std::weak_ptr<void> alive = Alive();
    // The callback needs the entry it belongs to, which exists only after construction, so it
    // reads it through this holder filled in afterwards. The inner pointer is weak so that the
    // entry does not keep itself alive through its own callback.
    auto self = std::make_shared<std::weak_ptr<PerformQueueData>>();
    auto entry = std::make_shared<PerformQueueData>(tag, [this, alive, self] {
        if (auto e = self->lock(); e && alive.lock()) PopOccupyEvent(e);
    });
    *self = entry;
    // Must be set before the entry can be popped, because OwnShow and SetOccupyEventEnd take the
    // entry from this member.
    m_occupyEntry = entry;
    PerformQueueManager* q = queueIfAny();
    if (!q) {
        log().LogError("QARV_GameContain.Instance or m_performQueueManager is null, cannot register occupy event");
        PopOccupyEvent(entry);
        return;
    }
    q->Register(entry);
}

// Can be called repeatedly for the same entry, and a null one is ignored. The member is cleared
// only if it still holds this entry, so a late callback of an old show leaves a newer occupation
// alone. The reset stays last because the argument may be a reference to m_occupyEntry itself.
void BY_LinLongBaoTaFish::FinishOccupyEvent(const std::shared_ptr<PerformQueueData>& entry) {
    if (!entry) return;
    if (!entry->isEventFinish()) entry->SetEventFinish(true);
    if (m_occupyEntry == entry) m_occupyEntry.reset();
}

void BY_LinLongBaoTaFish::SetOccupyEventEnd() { FinishOccupyEvent(m_occupyEntry); }

// The flag is raised before anything plays, so that Destory does not start the show a second time.
// With the body gone, the script show stands in: another player's entry finishes at once, an own
// one after m_iOccupyTime3. An exception also finishes the entry, so a failed show does not leave
// it open.
void BY_LinLongBaoTaFish::PopOccupyEvent(const std::shared_ptr<PerformQueueData>& entry) {
    m_OccupyPopInvoked = true;
    try {
        if (!m_pFishBodyInfo) {
            PlayScriptShow(m_bOccupyMine);
            if (!m_bOccupyMine) {
                FinishOccupyEvent(entry);
                return;
            }
            std::weak_ptr<void> alive = Alive();
            std::weak_ptr<PerformQueueData> weak = entry;
            m_pTweenShow3 = engine::Tweens::delayedCall(m_iOccupyTime3, [this, alive, weak] {
                if (alive.lock()) FinishOccupyEvent(weak.lock());
            });
            return;
        }
        if (m_bOccupyMine)
            OwnShow();
        else
            OtherShow();
    } catch (const std::exception& e) {
        log().LogError(std::string("PopOccupyEvent exception: ") + e.what());
        FinishOccupyEvent(entry);
    }
}

void BY_LinLongBaoTaFish::OwnShow() {
    if (engine::SceneObject* body = m_pFishBodyInfo.get(); body && !body->get<ShakeTransform>()) body->add<ShakeTransform>();
    // Earlier waits are stopped before the new one is stored. Their callbacks carry their own
    // entry.
    KillShows();
    GenDeadPos();
    callScript("PlayZlShow", {});
    std::weak_ptr<void> alive = Alive();
    std::weak_ptr<PerformQueueData> weak = m_occupyEntry;
    // The entry is finished when the show's time is up, or when the wait is killed.
    auto finish = [this, alive, weak] {
        if (alive.lock()) FinishOccupyEvent(weak.lock());
    };
    // The same callback serves both the end of the wait and its kill; if both fire, the second
    // finds the entry finished or gone and changes nothing.
    m_pTweenShow3 = engine::Tweens::delayedCall(m_iOccupyTime3, finish);
    m_pTweenShow3->onKill(finish);
}

// Unlike OwnShow there is no wait: the entry is finished as soon as the script has been called, so
// the queue is not held for the length of this show.
void BY_LinLongBaoTaFish::OtherShow() {
    if (engine::SceneObject* body = m_pFishBodyInfo.get(); body && !body->get<ShakeTransform>()) body->add<ShakeTransform>();
    GenDeadPos();
    engine::ValueArray anis;
    for (auto& a : m_pAniLzInfo) anis.push_back(engine::Value(a.get()));
    callScript("PlayOtherZlShow", {engine::Value::boxed(m_OccupyInfo.value_or(LdFishNotice{})), engine::Value(anis)});
    SetOccupyEventEnd();
}

// An entry that was already popped is not replayed, just withdrawn and finished. All this comes
// before the base class teardown, while the fish's own state is still in place.
void BY_LinLongBaoTaFish::Destory() {
    if (m_occupyEntry && !m_occupyEntry->isEventFinish()) {
        // A queued occupation is still shown, by the script alone.
        if (!m_OccupyPopInvoked) PlayScriptShow(m_bOccupyMine);
        auto entry = m_occupyEntry;
        if (PerformQueueManager* q = queueIfAny()) q->UnRegister(entry);
        entry->SetEventFinish(true);
    }
    m_occupyEntry.reset();
    KillShows();
    QARV_DeathEffectFish::Destory();
}
