/*
 * Applies coin changes to a seat and keeps the local user's level and experience. AddCoin updates
 * the node first and the display second, so the display hook sees the new amount. Level values
 * arrive either from the total experience through set_iExp or directly through SetNowLevelAndExp.
 * The hooks are optional and are tested before each call.
 */
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"

#include <exception>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/FishShared/FishUserPropsImpl.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Platform.h"
#include "engine/text/Json.h"
#include "engine/text/NumberFormat.h"

// The sign of iAddCoin decides the direction; the type argument is ignored. A null node skips the
// change, yet the refresh still runs and receives that null.
void QARV_UserInfo::AddCoin(QARV_PlayerNode* pNode, int64_t iAddCoin, bool bRefresh, QARV_AddCoinType) {
    if (pNode) {
        // The running sums and the log are kept only in the editor.
        if (engine::Platform::current().app.isEditor) {
            iAllGet = engine::wrapAdd64(iAllGet, iAddCoin);
            iAddCoinLogSum = engine::wrapAdd64(iAddCoinLogSum, iAddCoin);
            ++iAddCoinLogCount;
            if (!sbAddCoinLog.empty()) sbAddCoinLog += ",";
            sbAddCoinLog += std::to_string(iAddCoin);
            if (iAddCoinLogCount >= ADD_COIN_LOG_BATCH) {
                // Written before the coins change, so the logged balance does not yet include the
                // latest amount.
                LogManager::getInst()->LogWarning("=AddCoin=u" + std::to_string(pNode->iUserID) + ",coin" +
                                                  std::to_string(pNode->iMy) + ",batch" + std::to_string(iAddCoinLogSum) +
                                                  ",all" + std::to_string(iAllGet) + ",detail[" + sbAddCoinLog + "]");
                iAddCoinLogCount = 0;
                iAddCoinLogSum = 0;
                sbAddCoinLog.clear();
            }
        }
        if (iAddCoin < 0) {
            // ReduceGold is given the amount without its sign: -50 is passed as 50.
            pNode->ReduceGold(engine::wrapMul64(iAddCoin, -1));
        } else {
            pNode->AddGold(iAddCoin);
        }
    }
    if (bRefresh && QARV_GameHooks::callGameUI) QARV_GameHooks::callGameUI("UtMy", pNode);
}

void QARV_UserInfo::set_iExp(int64_t value) {
    _iExp = value;
    int32_t version = 0;
    try {
        version = Bs_GlobalData::current()->getAppVerNum();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("iExp: ") + e.what());  // taken as an old version
    }
    // Version 101 goes on and 102 stops here, with only the total stored. A failed version query
    // leaves 0 and so goes on too.
    if (version > 101) return;
    if (QARV_GameHooks::userLevel) iNowLv = QARV_GameHooks::userLevel(value);
    if (QARV_GameHooks::levelPercent) iNowLvPercent = QARV_GameHooks::levelPercent(value);
}

// Leaves the total experience alone. Without its hook the percentage becomes 0, whereas set_iExp
// keeps the old one.
void QARV_UserInfo::SetNowLevelAndExp(int32_t nowLevel, int64_t nowExp) {
    iNowLv = nowLevel;
    iNowExp = nowExp;
    iNowLvPercent = QARV_GameHooks::levelPercent1 ? QARV_GameHooks::levelPercent1(nowLevel, nowExp) : 0;
}

// A log batch that is not yet full is dropped without being written.
void QARV_UserInfo::Reset() {
    iNowLv = 0;
    iNowExp = 0;
    iNowLvPercent = 0;
    iMaxBetValue = 0;
    _iExp = 0;
    s_mapProps.clear();
    iAllGet = 0;
    iAddCoinErrorCount = 0;
    iAddCoinLogCount = 0;
    iAddCoinLogSum = 0;
    sbAddCoinLog.clear();
}

template class FishUserProps<QARV_UserInfo>;
