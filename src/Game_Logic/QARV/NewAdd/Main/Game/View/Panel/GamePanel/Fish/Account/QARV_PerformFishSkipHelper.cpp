/*
 * Settles a skipped death performance without its show and supplies the button that asks for the
 * skip. The settlement path reads the kill's perform record, claims the kill in the settled set,
 * and then pays at once or through a timer; both ways end in settle, which shows the dial and adds
 * the coins. Pending timers are filed by client seat while players are looked up by server seat,
 * so the scheduler converts between the two. The settled marks and timer lists are static, so they
 * are shared by all fish and outlive any single one.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"

#include <algorithm>
#include <string>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

QARV_PlayerNode* QARV_PerformFishSkipHelper::PlayerAtServerSeat(int32_t serverSeatIndex) {
    QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst();
    if (!logic || serverSeatIndex < 0 || serverSeatIndex > 3) return nullptr;
    return logic->getPlayerNodeByServerIndex(serverSeatIndex);
}

bool QARV_PerformFishSkipHelper::IsSelfPerformByServerSeat(int32_t serverSeatIndex) {
    QARV_PlayerNode* node = PlayerAtServerSeat(serverSeatIndex);
    return node && node->IsSelf();
}

// Needs iSkipAni to be exactly 1. A seat with no player counts as not self, so the show of a
// killer who has already left is skipped as well.
bool QARV_PerformFishSkipHelper::ShouldAutoSkipSpectatorPerform(int32_t killerServerSeatIndex) {
    return QARV_GlobalData::iSkipAni == 1 && !IsSelfPerformByServerSeat(killerServerSeatIndex);
}

void QARV_PerformFishSkipHelper::UnblockFishComingIfAny() {
    if (auto* coming = Fish::GameSystem::FishComing::FishComingManager::Get()) coming->setIsBlocking(false);
}

float QARV_PerformFishSkipHelper::GetSkipSettlementDialDelaySecondsForFishType(int32_t fishType) {
    return QARV_GameGlobalParam::IsBigBossFish(fishType) ? SkipSettlementDialDelaySecondsBigBoss
                                                         : SkipSettlementDialDelaySeconds;
}

// Dial and coins depend on the same player: with nobody at the seat neither happens. The effect
// manager is optional, and without it the coins are still added but no dial appears.
void QARV_PerformFishSkipHelper::settle(int32_t serverSeat, int32_t fishType, int64_t totalWin, int64_t shotBet) {
    QARV_PlayerNode* node = PlayerAtServerSeat(serverSeat);
    if (!node) return;
    if (QARV_EffectManager::HasInstance()) QARV_EffectManager::Instance()->ShowDial(node, fishType, totalWin, shotBet);
    QARV_UserInfo::AddCoin(node, totalWin, true, QARV_AddCoinType::Add);
}

void QARV_PerformFishSkipHelper::ApplyDirectDialSettlementFromPerformInfo(int32_t mainId, float delayBeforeDialSeconds) {
    QARV_FishContain* contain = QARV_FishContain::m_instance;
    PerformFishInfo* info = contain ? contain->GetPerformFishInfo(mainId) : nullptr;
    // Leaving here does not claim the kill, so another caller can still settle it once the record
    // and the main logic exist.
    if (!info || !QARV_FishMainLogic::existingInst()) return;
    // The claim comes before either form of payment, so a second call for the same kill does
    // nothing, even while the first call's timer is still pending.
    if (!MarkSettled(info->fishType, mainId)) return;
    const int64_t shotBet = info->notice.iShotBet;
    // One factor is widened before the multiplication: a total bet of 50000 at a shot bet of
    // 100000 gives 5000000000, more than 32 bits can hold.
    const int64_t totalWin = static_cast<int64_t>(info->notice.iTotalBet) * shotBet;
    const int32_t seat = info->notice.cPos;
    if (delayBeforeDialSeconds > 0)
        ScheduleDelayedSkipDialSettlement(seat, delayBeforeDialSeconds, info->fishType, totalWin, shotBet);
    else
        settle(seat, info->fishType, totalWin, shotBet);
}

void QARV_PerformFishSkipHelper::ScheduleDelayedSkipDialSettlement(int32_t serverSeatIndex, float delaySeconds,
                                                                   int32_t fishType, int64_t totalWin,
                                                                   int64_t shotBet) {
    QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst();
    if (!logic) return;
    const int32_t clientSeat = logic->GetClientPos(serverSeatIndex);
    // The seat's user now: a later occupant of the seat gets nothing.
    QARV_PlayerNode* node = logic->getPlayerNodeByServerIndex(serverSeatIndex);
    // An empty seat is remembered as user id 0, so a player with any other id who sits down during
    // the delay is not paid.
    const int32_t userId = node ? node->iUserID : 0;
    // The callback needs its own timer id to unregister itself, but the id is known only once
    // addCallback2 has returned. Both sides therefore share this integer, which is filled in
    // afterwards; its start value of -1 is one that the registry refuses.
    auto id = std::make_shared<int32_t>(-1);
    *id = FishTimerHelper::addCallback2(
        Utilities::TimerFunc([=](engine::Value) {
            // Unregistering comes before the early returns, so a dropped settlement leaves no
            // finished id in the seat's list.
            UnregisterSkipSettlementDialTimer(clientSeat, *id);
            QARV_PlayerNode* player = PlayerAtServerSeat(serverSeatIndex);
            if (!player) return;
            if (player->iUserID != userId) {
                ENGINE_LOG_WARN("skip settlement dropped: seat {} changed hands", serverSeatIndex);
                return;
            }
            settle(serverSeatIndex, fishType, totalWin, shotBet);
        }),
        delaySeconds);
    // Without a valid client seat the timer still runs, but it cannot be cancelled by seat; the
    // user id check in the callback is then what guards it.
    if (clientSeat >= 0) RegisterSkipSettlementDialTimer(clientSeat, *id);
}

// Cancels the pending settlements of one client seat. Their kills stay marked as settled, so a
// later call for one of them pays nothing.
void QARV_PerformFishSkipHelper::DropSkipSettlementDialTimersForClientSeat(int32_t iClientIndex) {
    auto it = s_skipSettlementDialTimerIdsByClientIndex.find(iClientIndex);
    if (it == s_skipSettlementDialTimerIdsByClientIndex.end()) return;
    // The list is moved out and its entry erased before any timer is dropped, so the map is not
    // being read while dropCallback runs.
    const std::vector<int32_t> ids = std::move(it->second);
    s_skipSettlementDialTimerIdsByClientIndex.erase(it);
    for (int32_t id : ids) FishTimerHelper::dropCallback(id);
}

void QARV_PerformFishSkipHelper::RegisterSkipSettlementDialTimer(int32_t clientIndex, int32_t timerId) {
    if (clientIndex < 0 || timerId < 0) return;
    s_skipSettlementDialTimerIdsByClientIndex[clientIndex].push_back(timerId);
}

// An unknown seat or id is ignored. Removing the entry with its last id keeps only seats with
// pending timers in the map.
void QARV_PerformFishSkipHelper::UnregisterSkipSettlementDialTimer(int32_t clientIndex, int32_t timerId) {
    auto it = s_skipSettlementDialTimerIdsByClientIndex.find(clientIndex);
    if (it == s_skipSettlementDialTimerIdsByClientIndex.end()) return;
    std::erase(it->second, timerId);
    if (it->second.empty()) s_skipSettlementDialTimerIdsByClientIndex.erase(it);
}

void QARV_PerformFishSkipHelper::HidePerformAccountPanels(int32_t fishType, int32_t mainId) {
    QARV_FishAccountPanelManager::HideBombPanel(fishType, mainId);
    QARV_FishAccountPanelManager::HidePerformPanel(fishType, mainId);
}

// Prefers the configured UI parent and otherwise searches the scene by name. The result is null
// when neither exists.
engine::Transform* QARV_PerformFishSkipHelper::GetSkipButtonUiRootParent() {
    if (QARV_GlobalData::values.uiParent) return QARV_GlobalData::values.uiParent->transform();
    engine::SceneObject* root = engine::SceneObject::find("uiroot");
    return root ? root->transform() : nullptr;
}

void QARV_PerformFishSkipHelper::ApplySkipCanvasCameras(engine::SceneObject* root) {
    if (root && QARV_GlobalData::values.uiCamera) UIHelperForLua::setCanvasMode(root, QARV_GlobalData::values.uiCamera.get());
}

engine::SceneObject* QARV_PerformFishSkipHelper::InstantiateSkipButton(engine::Transform* parent, const char* who) {
    const std::string path = QARV_GlobalData::strGamePath + FishgameSkipButtonPrefabRelPath;
    engine::AssetPtr asset = QARV_AssetLoader::sharedInst()->Load(path);
    // The cast gives null both for a failed load and for an asset of another kind, so both end in
    // the error below.
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* root = tmpl ? engine::instantiateTemplate(*tmpl, parent) : nullptr;
    if (!root) {
        ENGINE_LOG_ERROR("{}: 未找到跳过按钮预制体 path={}", who, path);
        return nullptr;
    }
    root->setName("fishgame_btnskip");
    const engine::Vector3 s = root->transform()->localScale();
    // Compares the squared length, so the limit means a scale vector shorter than 0.001. Such a
    // button would be too small to see and is set back to full size.
    if (s.x * s.x + s.y * s.y + s.z * s.z < 0.000001f) root->transform()->setLocalScale({1, 1, 1});
    return root;
}

void QARV_PerformFishSkipHelper::BindSkipClick(engine::SceneObject* root, std::function<void()> onClick) {
    auto* button = root ? root->getInChildren<engine::Button>(true) : nullptr;
    if (!button) return;
    // Clearing first leaves one handler however often the button is bound again; an empty onClick
    // leaves it with none.
    button->onClick.clear();
    if (onClick) button->onClick.add(engine::Callback<void()>(std::move(onClick)));
}

engine::SceneObject* QARV_PerformFishSkipHelper::EnsureFishgameSkipButton(engine::Transform* parent,
                                                                          engine::Ref<engine::SceneObject>& cachedRoot,
                                                                          std::function<void()> onClick) {
    ENGINE_LOG_ERROR("EnsureFishgameSkipButton parent={}", parent ? parent->name() : std::string("null"));
    // An existing button only gets the new handler and camera. The parent is not looked at, so it
    // stays where it was first made.
    if (engine::SceneObject* root = cachedRoot.get()) {
        BindSkipClick(root, std::move(onClick));
        ApplySkipCanvasCameras(root);
        return root;
    }
    if (!parent) return nullptr;
    engine::SceneObject* root = InstantiateSkipButton(parent, "QARV_PerformFishSkipHelper");
    if (!root) return nullptr;
    ApplySkipCanvasCameras(root);
    BindSkipClick(root, std::move(onClick));
    cachedRoot = engine::Ref<engine::SceneObject>(root);
    return root;
}

// The insertion is test and mark in one step: the pair (7, 120) gives true once, then false until
// ClearSettledMarks empties the set.
bool QARV_PerformFishSkipHelper::MarkSettled(int32_t fishType, int32_t mainId) {
    return s_settled.emplace(fishType, mainId).second;
}
