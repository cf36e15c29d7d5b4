#pragma once
// The race controller: counts its own fixed steps inside the frame (at most
// one per frame, so the outcome depends on the step count, never on the frame
// rate), runs the race clock, keeps the horses drawn by height and fires the
// script's periodic callbacks.
#include <cstdint>
#include <vector>

#include "Game_Logic/Horse/WayPointProgressTracker.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

class Horse_GameControl : public engine::Component {
public:
    using Notice = engine::lua::Callback<void()>;

    std::vector<engine::Ref<WayPointProgressTracker>> pWPProgressTracker;
    std::vector<int32_t> iDistance;  // extra distance per horse, by tracker position
    float fUtTime = 0.02f;
    float fCurrUtTime = 0;
    float fLeftTime = 30;
    bool bGameOpen = false;
    int32_t iHorseNum = 7;
    int32_t iStartIndex = 0, iEndIndex = 0;
    Notice onGameEnd;
    float fAllSiBlingTime = 1, fCurrSiBlingTime = 0;
    float fAllRankTime = 0.5f, fCurrRankTime = 0;
    Notice onGameRank;
    float fAllMoveTime = 0.2f, fCurrMoveTime = 0;
    Notice onBgMove;

    void Init();
    void SetHorseSiblingIndex();
    void onUpdate() override;

    bool isValid() const;
    static bool isUsable(const WayPointProgressTracker* tracker);
    // One race step of fUtTime.
    void step();
};
