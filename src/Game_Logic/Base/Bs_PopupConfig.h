#pragma once
// Settings of the lobby's automatic pop-up windows, from "popupConfig" of the
// hall configuration; the scripts apply the rules.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Value.h"
#include "engine/text/Json.h"

class Bs_PopupIndexItem {
public:
    int32_t m_iGroupId = 0;
    int32_t m_iMaxShowNum = 0;
};

class Bs_PopupGroupItem {
public:
    engine::Array<int32_t> m_arrPopupId;
    engine::Array<int32_t> m_arrPriority;
    engine::Array<int32_t> m_arrMaxDailyCount;
    engine::Array<int32_t> m_arrCooldownDays;
    engine::Array<int32_t> m_arrDayInterval;

    // Highest priority first; arrays of another length keep their order.
    void SortByPriority();
    // A new array whose element i is array[indices[i]]; unchanged when the
    // lengths differ or an index is out of range.
    static void ReorderArrayByIndices(engine::Array<int32_t>& array, const std::vector<int32_t>& indices);
};

using PopupIndexList = std::vector<std::shared_ptr<Bs_PopupIndexItem>>;
using PopupGroupList = engine::Array<std::shared_ptr<Bs_PopupGroupItem>>;

class Bs_PopupConfig {
public:
    static inline int32_t s_iNewbieMaxLevel = 0;
    static inline int32_t s_iNewbieMaxRegDay = 0;
    static inline int32_t s_iReturnConfig = 0;
    static inline engine::Array<int32_t> s_arrIgnoreWindow;
    static inline bool s_bHasIgnoreWindow = false;  // none until a load gives one
    static inline int32_t s_iLoginMaxPop = 0;
    static inline int32_t s_iBackMaxPop = 0;
    static inline int32_t s_iBackPlayerDay = 0;
    static inline PopupIndexList s_lstBackPopupIndex;
    static inline PopupIndexList s_lstNewbieLoginPopupIndex;
    static inline PopupIndexList s_lstReturnLoginPopupIndex;
    static inline PopupIndexList s_lstNormalLoginPopupIndex;
    static inline PopupGroupList s_lstPopupGroups;

    // Null data logs an error; a failure logs "Bs_PopupConfig.initFromConfig: "
    // and its message, keeping what was read before it.
    static void initFromConfig(const engine::Json* data);
    static void InitPopupIndexConf(const engine::Json& data, PopupIndexList& lst);
    static void reset();
};
