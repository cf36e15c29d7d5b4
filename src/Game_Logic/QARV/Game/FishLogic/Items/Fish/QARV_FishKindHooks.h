#pragma once
// What the fish kinds ask of pieces outside the fish: the settlement-panel
// calls and the table's last boss story. Their owners install them while a
// table runs; empty ones do nothing (a table without them).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

class QARV_FishBase;

struct QARV_FishKindHooks {
    // fishType, mainId, needWheel
    static inline engine::Hook<void(int32_t, int32_t, bool)> showBombCrabPanel{"QARV_FishKindHooks::showBombCrabPanel", "QARV"};
    // fishType, mainId, shotBet, iTotalMulti, iBehaveIndex, iBehaveMax, iPos, bShowNumsUp, iPercentIndex
    static inline engine::Hook<void(int32_t, int32_t, int64_t, int32_t, int32_t, int32_t, int32_t, bool, int32_t)>
        playFakeBombAnim{"QARV_FishKindHooks::playFakeBombAnim", "QARV"};

    // The story id of the table's last boss creation (0: none).
    static inline engine::Hook<int32_t()> lastBossStoryId{"QARV_FishKindHooks::lastBossStoryId", "QARV"};

    // The gun container's attacked position of a seat index.
    static inline engine::Hook<engine::Vector3(int32_t)> attackedPos{"QARV_FishKindHooks::attackedPos", "QARV"};

    static engine::Vector3 GetAttackedPos(int32_t seat) { return attackedPos ? attackedPos(seat) : engine::Vector3{}; }
    // The remaining life (iFishLeftTime) of a special fish already out, by main id.
    static inline engine::Hook<std::optional<int32_t>(int32_t)> speLifeLeft{"QARV_FishKindHooks::speLifeLeft", "QARV"};

    static std::optional<int32_t> SpeLifeLeft(int32_t mainId) {
        return speLifeLeft ? speLifeLeft(mainId) : std::nullopt;
    }
    // bTrackAttack of the table's last fish shot.
    static inline engine::Hook<bool()> lastFishShotTrackAttack{"QARV_FishKindHooks::lastFishShotTrackAttack", "QARV"};
    // The table's numb fish that had their death order (m_listNumbFishInfo);
    // a numb fish leaves it when it is destroyed, so it never holds a pooled fish.
    static inline std::vector<QARV_FishBase*> m_listNumbFishInfo;

    static bool LastFishShotTrackAttack() { return lastFishShotTrackAttack && lastFishShotTrackAttack(); }
    static int32_t LastBossStoryId() { return lastBossStoryId ? lastBossStoryId() : 0; }
    static void ShowBombCrabPanel(int32_t fishType, int32_t mainId, bool needWheel) {
        if (showBombCrabPanel) showBombCrabPanel(fishType, mainId, needWheel);
    }
    static void PlayFakeBombAnim(int32_t fishType, int32_t mainId, int64_t shotBet, int32_t iTotalMulti,
                                 int32_t iBehaveIndex, int32_t iBehaveMax, int32_t iPos, bool bShowNumsUp,
                                 int32_t iPercentIndex) {
        if (iTotalMulti < 1 || iBehaveMax < 1) return;
        if (playFakeBombAnim)
            playFakeBombAnim(fishType, mainId, shotBet, iTotalMulti, iBehaveIndex, iBehaveMax, iPos, bShowNumsUp,
                             iPercentIndex);
    }
    static void Reset() {
        showBombCrabPanel = {};
        playFakeBombAnim = {};
        lastBossStoryId = {};
        attackedPos = {};
        speLifeLeft = {};
        lastFishShotTrackAttack = {};
        m_listNumbFishInfo.clear();
    }
};
