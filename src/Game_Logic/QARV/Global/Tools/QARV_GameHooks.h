#pragma once
// Services of the running table that the global helpers reach, as hooks: the
// table's components set them while they live and clear them when they go.
// An empty hook is an absent service and gets the helper's safe answer.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Hook.h"

class QARV_PlayerNode;

// The lock-fish list of the running table.
class IQARV_LockList {
public:
    virtual ~IQARV_LockList() = default;
    virtual void loadLockFishList() = 0;
    virtual void printLockFishList(const std::string& title) = 0;
    virtual bool checkCanLock(int32_t fishType) = 0;
    virtual bool checkHaveCanLockedFish() = 0;
    virtual void setLockFishID(int32_t fishId, bool lockable) = 0;
    virtual void setLockFishByType(int32_t fishType, bool lockable) = 0;
    virtual void setAllLockFishState(bool lockable) = 0;
    virtual bool refreshCanLockFishPool(const std::vector<int32_t>& fishIds) = 0;
    virtual void saveLockFishConfig() = 0;
    virtual void clearLockFishConfig() = 0;
    // None when the manager has no text.
    virtual std::optional<std::string> getLockFishConfig() = 0;
    virtual std::optional<std::vector<int32_t>> getRestoreLockedFishList() = 0;
};

struct QARV_GameHooks {
    // Pauses every running death-performance timeline.
    static inline engine::Hook<void()> pauseTimeLinePlayables{"QARV_GameHooks::pauseTimeLinePlayables", "QARV"};
    // The running game container's lock manager; null without a container.
    static inline engine::Hook<IQARV_LockList*()> lockList{"QARV_GameHooks::lockList", "QARV"};
    // The background container of the running table, told of a quality change.
    static inline engine::Hook<void(int32_t)> qualityChanged{"QARV_GameHooks::qualityChanged", "QARV"};
    // The table screen's script function of that name, called with a seat.
    static inline engine::Hook<void(const std::string&, QARV_PlayerNode*)> callGameUI{"QARV_GameHooks::callGameUI", "QARV"};
    // The fish profiles' gold value of a fish type.
    static inline engine::Hook<int32_t(int32_t)> fishGoldValue{"QARV_GameHooks::fishGoldValue", "QARV"};
    // Whether the fish profiles mark the type special.
    static inline engine::Hook<bool(int32_t)> isSpeFish{"QARV_GameHooks::isSpeFish", "QARV"};
    // Level profiles: the level and the percentage of a total experience, and
    // the percentage of an experience within a level.
    static inline engine::Hook<int32_t(int64_t)> userLevel{"QARV_GameHooks::userLevel", "QARV"};
    static inline engine::Hook<int32_t(int64_t)> levelPercent{"QARV_GameHooks::levelPercent", "QARV"};
    static inline engine::Hook<int32_t(int32_t, int64_t)> levelPercent1{"QARV_GameHooks::levelPercent1", "QARV"};

    static void Reset() {
        pauseTimeLinePlayables = {};
        lockList = {};
        qualityChanged = {};
        callGameUI = {};
        fishGoldValue = {};
        isSpeFish = {};
        userLevel = {};
        levelPercent = {};
        levelPercent1 = {};
    }
};
