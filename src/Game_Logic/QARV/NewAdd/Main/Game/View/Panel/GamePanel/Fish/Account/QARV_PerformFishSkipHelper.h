#pragma once
// What every kind of death performance shares for skipping: whose show it is,
// the automatic skip of a spectator's show, the skip button, and the
// settlement that replaces a skipped show (dial and coins on the killer's
// seat after a delay, dropped when the killer leaves the seat first).
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class QARV_PlayerNode;

class QARV_PerformFishSkipHelper {
public:
    QARV_PerformFishSkipHelper() = delete;

    static constexpr const char* FishgameSkipButtonPrefabRelPath = "/newby/game/ui/fishgame_btnskip";
    static constexpr float SkipSettlementDialDelaySeconds = 10.0f;
    static constexpr float SkipSettlementDialDelaySecondsBigBoss = 20.0f;
    // Client seat -> timer ids of the pending skip settlements.
    static inline std::map<int32_t, std::vector<int32_t>> s_skipSettlementDialTimerIdsByClientIndex;

    // The player at a server seat; none without the main logic or outside 0..3.
    static QARV_PlayerNode* PlayerAtServerSeat(int32_t serverSeatIndex);
    static bool IsSelfPerformByServerSeat(int32_t serverSeatIndex);
    static bool ShouldAutoSkipSpectatorPerform(int32_t killerServerSeatIndex);
    static void UnblockFishComingIfAny();
    static float GetSkipSettlementDialDelaySecondsForFishType(int32_t fishType);
    static void ApplyDirectDialSettlementFromPerformInfo(int32_t mainId, float delayBeforeDialSeconds = 0);
    static void ScheduleDelayedSkipDialSettlement(int32_t serverSeatIndex, float delaySeconds, int32_t fishType,
                                                  int64_t totalWin, int64_t shotBet);
    static void DropSkipSettlementDialTimersForClientSeat(int32_t iClientIndex);
    static void RegisterSkipSettlementDialTimer(int32_t clientIndex, int32_t timerId);
    static void UnregisterSkipSettlementDialTimer(int32_t clientIndex, int32_t timerId);
    // Hides both settlement panels of the fish (which drops its perform record).
    static void HidePerformAccountPanels(int32_t fishType, int32_t mainId);
    static engine::Transform* GetSkipButtonUiRootParent();
    static void ApplySkipCanvasCameras(engine::SceneObject* root);
    static void ApplySkipCanvasOnTop(engine::SceneObject*) {}
    // Makes the button under `parent` once (cached in `cachedRoot`) and binds
    // its first button's click; none when the template is missing.
    static engine::SceneObject* EnsureFishgameSkipButton(engine::Transform* parent,
                                                         engine::Ref<engine::SceneObject>& cachedRoot,
                                                         std::function<void()> onClick);
    // Loads and places the button template under `parent`, named
    // "fishgame_btnskip"; none (logged with `who`) when the template is missing.
    static engine::SceneObject* InstantiateSkipButton(engine::Transform* parent, const char* who);
    static void BindSkipClick(engine::SceneObject* root, std::function<void()> onClick);

    // One owner per kill for the credit and the dial: true for the first
    // caller of a (fish type, main id), false afterwards.
    static bool MarkSettled(int32_t fishType, int32_t mainId);
    static void ClearSettledMarks() { s_settled.clear(); }

private:
    static inline std::set<std::pair<int32_t, int32_t>> s_settled;
    static void settle(int32_t serverSeat, int32_t fishType, int64_t totalWin, int64_t shotBet);
};
