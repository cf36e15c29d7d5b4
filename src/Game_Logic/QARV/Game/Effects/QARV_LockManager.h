#pragma once
// Which fish kinds the local player may lock and which fish to lock next: the
// lock table comes from the lock-panel configuration, the player's choice is
// kept in the stored settings, and the next target is a fish of the most
// valuable lockable kind on the board.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Hook.h"

class QARV_GameContain;
class IQARV_TableFish;

class QARV_LockManager : public FishBehaviour {
public:
    struct FishTypeSimpleInfo {
        int32_t iFishId = 0, iFishValue = 0;
        FishTypeSimpleInfo(int32_t id, int32_t value) : iFishId(id), iFishValue(value) {}
    };
    struct LockFishInfo {
        int32_t iFishId = 0, iMainId = 0, iSubId = 0, iFishValue = 0, iFishType = 0;
        std::string strFishName;
        LockFishInfo(int32_t id, int32_t mainId, int32_t subId, int32_t value, int32_t type, std::string name)
            : iFishId(id), iMainId(mainId), iSubId(subId), iFishValue(value), iFishType(type),
              strFishName(std::move(name)) {}
    };
    // Fish id -> entry, most valuable first.
    using Table = std::vector<std::pair<int32_t, std::shared_ptr<FishInfoData>>>;

    static inline const std::vector<int32_t> s_lockFishLoadBlockedFishIds{849, 843, 832, 5024};
    Table m_dicFishTypeInfo;
    std::vector<FishTypeSimpleInfo> m_listLockFishId;
    int32_t iCurrAppVer = 173;
    QARV_GameContain* m_gameContain = nullptr;
    std::vector<int32_t> m_restoreLockedList;

    // The board's lockable fish of a type: the game's start-up fills it with
    // the running manager's BoardFish; tests replace it with fish of their own.
    static inline engine::Hook<IQARV_TableFish*(int32_t)> findLockableFish{"QARV_LockManager::findLockableFish", "QARV"};
    // The fish container's last fish of that type that may be locked.
    IQARV_TableFish* BoardFish(int32_t fishId) const;

    void Init(QARV_GameContain* gameContain);
    void Clear();
    void onDestroy() override;

    void loadLockFishList();
    bool checkCanLock(int32_t fishId) const;
    // The next lock target (a QARV_FishBase on a running table), or null.
    IQARV_TableFish* getRandomLockFish();
    bool checkHaveCanLockedFish() { return getRandomLockFish() != nullptr; }
    IQARV_TableFish* getLockFish(int32_t fishId);
    int32_t getCanLockFishNum() const;
    void setAllLockFishState(bool locked);
    void setLockFishByType(int32_t group, bool locked);
    void setLockFishID(int32_t fishId, bool locked);
    bool refreshCanLockFishPool(const std::vector<int32_t>* ids);
    std::vector<int32_t> getRestoreLockedFishList();
    std::string getLockFishConfig() const;
    void saveLockFishConfig();
    void clearLockFishConfig();
    void printLockFishList(const std::string& title) const;
    void addLockFishData(int32_t, int32_t, int32_t) {}
    void removeLockFishData(int32_t, int32_t, int32_t) {}

    // The scene's manager (the one last set up), or null.
    static QARV_LockManager* Current() { return s_current.get(); }
    // The table's manager: made on the container's object and set up once.
    static QARV_LockManager* ForTable(QARV_GameContain* gameContain);

    std::string StorageKey() const;
    FishInfoData* Entry(int32_t fishId) const;

private:
    // The lockable ids in table order (the fish container's lock search order).
    std::vector<int32_t> LockableIdsInOrder() const;
    void sortLockFishTypeDict();
    static inline engine::Ref<QARV_LockManager> s_current;
};
