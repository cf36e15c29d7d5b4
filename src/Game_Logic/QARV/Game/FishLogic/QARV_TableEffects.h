#pragma once
// What the seats, guns and message handlers show through the table's effect
// layer, sounds and settlement panels. The effect layer installs itself in
// `s_current` while it lives; with none installed every call is skipped (the
// handlers test for an effect manager before each use).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Game_Logic/FishShared/FishTableMsgFwd.h"
#include "engine/core/Vector.h"

class QARV_PlayerNode;
class IQARV_TableFish;
using QARV_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"QARV_">;

class IQARV_TableEffects {
public:
    virtual ~IQARV_TableEffects() = default;

    // ---- effect manager ----
    // Drops a seat's lock marks and flying coins (a player left).
    virtual void RemoveEffect(QARV_PlayerNode* node) = 0;
    virtual void ShowLock(QARV_PlayerNode* node, IQARV_TableFish* fish, int32_t gunPos) = 0;
    virtual void AddDropLaserGun(QARV_PlayerNode* node, IQARV_TableFish* fish, int64_t bet) = 0;
    virtual void AddDropDrillGun(QARV_PlayerNode* node, IQARV_TableFish* fish) = 0;
    virtual void AddDropProp(QARV_PlayerNode* node, IQARV_TableFish* fish, const QARV_DeadFishExtraInfoDef& extra) = 0;
    virtual void ShowDropCoinDirect(int32_t multiple, int64_t bet, engine::Vector3 fishPos, int32_t serverSeat) = 0;
    virtual void ShowBossCome(int32_t fishGold, int32_t fishType) = 0;
    virtual void ShowWaveCome() = 0;
    virtual void PreInitEff() = 0;
    // A task on the effect manager that runs `fn` after `seconds` of game
    // time; it is lost when the effect manager goes first.
    virtual void RunAfter(float seconds, std::function<void()> fn) = 0;

    // ---- laser beams by client seat ----
    virtual bool HasLaserBeam(int32_t clientSeat) = 0;
    virtual void StopLaserBeam(int32_t clientSeat) = 0;
    virtual void PointLaserBeam(int32_t clientSeat, engine::Vector3 worldPos) = 0;

    // ---- settlement panels and music ----
    virtual void PlayBombAnim(int32_t fishType, int32_t mainId, int64_t shotBet, const std::vector<int32_t>& wins,
                              const std::vector<int32_t>& params, bool showNumsUp) = 0;
    virtual void HandleFishDeadMusicNew(const std::vector<IQARV_TableFish*>& deadFish) = 0;
    virtual void ForceStopBossMusic(bool force) = 0;
    virtual void PlayNormalBGM(bool loop) = 0;
    virtual bool IsPerformBgmLocked() = 0;

    // ---- sounds: group 4 UI, 5 fish common, 6 cannon ----
    virtual void PlaySound(const std::string& path, bool loop) = 0;
    virtual void PlayEffectWithGroup(const std::string& path, int32_t group, bool loop) = 0;
    virtual void StopEffect(const std::string& path, float fadeSeconds) = 0;

    static inline IQARV_TableEffects* s_current = nullptr;
};
