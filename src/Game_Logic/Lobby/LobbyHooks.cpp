/*
 * Fills the function slots of the hall and the lobby with lambdas, so the two sides reach each
 * other through callbacks. Two clearing steps go to HallServices, two asset loaders go to
 * Lb_Assets, and the remaining lambdas go into the one Hall record that Lb_UserInfo::hall()
 * returns. The lambdas capture nothing and look up their singletons when called, so installing
 * them reads no hall data.
 */
#include "Game_Logic/Lobby/LobbyHooks.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_SpiritConfig.h"
#include "Game_Logic/Base/Bs_VipConfig.h"
#include "Game_Logic/Lobby/Lb_Assets.h"
#include "Game_Logic/Lobby/Lb_BullHelper.h"
#include "Game_Logic/Lobby/Lb_GameIcon.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AssetCache.h"

void installLobbyHooks() {
    HallServices::setStep(HallServices::kGameIconCallbacksClear, [] { Lb_GameIcon::clearCallback(); });
    HallServices::setStep(HallServices::kBullTweenerClear, [] { Lb_BullHelper::clearTweener(); });

    // The lobby's atlases and icons come from the hall's asset cache (bundles, then the built-in resources).
    Lb_Assets::loadSync = [](const std::string& path) { return AssetCache::Instance()->GetAssetSync(path); };
    // The completion callback is taken by value and moved on, so the asset cache receives it
    // without a further copy here.
    Lb_Assets::loadAsync = [](const std::string& path, Lb_Assets::Loaded done) {
        AssetCache::Instance()->GetAssetAsync(path, std::move(done));
    };

    // What the user record asks of the hall: server clock, agent, VIP table, promotion period.
    Lb_UserInfo::Hall& hall = Lb_UserInfo::hall();
    hall.serverTime = [] { return Bs_GlobalData::current()->getServerTime(); };
    hall.agentId = [] { return Bs_AgentConf::getInst()->m_iAgentID; };
    hall.setSalesPromotionTime = [](const std::string& start, const std::string& end) {
        Bs_SpiritConfig::getInst()->SetSalesPromotionTime(start, end);
    };
    // Both values land in the current global data object: the coin amount and the address that
    // belongs to it are set together.
    hall.setCommentCoin = [](int64_t coin, const std::string& url) {
        Bs_GlobalData& g = *Bs_GlobalData::current();
        g.iIosCommentCoin = coin;
        g.sAppUtUrl = url;
    };
    hall.getVipLevel = [](int64_t points, int64_t bet) { return Bs_VipConfig::getInst()->getVipLevel(points, bet); };
    hall.getVipByBet = [](int64_t bet) { return Bs_VipConfig::getInst()->getVipByBet(bet); };
    hall.getMinVip = [](int32_t hisVipMax) { return Bs_VipConfig::getInst()->getMinVip(hisVipMax); };
    // An unknown level gives nullopt rather than a pair of zeros. In the pair, pointFuzhi comes
    // first and pointBet second.
    hall.getByVipLevel = [](int32_t level) -> std::optional<std::pair<int64_t, int64_t>> {
        auto item = Bs_VipConfig::getInst()->getByVipLevel(level);
        if (!item) return std::nullopt;
        return std::pair<int64_t, int64_t>(item->pointFuzhi, item->pointBet);
    };
    // This and the two lambdas below read static members on each call, so a value changed later is
    // seen without installing again.
    hall.keepPoint = [] { return Bs_VipConfig::s_iKeepPoint; };
    hall.unlimitedVipState = [] { return Bs_GlobalData::iUnlimiitedVipState; };
    hall.maxVipLevel = [] { return Bs_GlobalData::iMaxVipLevel; };
}
