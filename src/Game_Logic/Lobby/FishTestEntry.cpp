#include "Game_Logic/Lobby/FishTestEntry.h"

#include <memory>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/LogManager.h"

namespace FishTestEntry {

void FillUserRecord(int32_t userId, const std::string& token, int32_t chatPort) {
    Bs_GlobalData* global = Bs_GlobalData::current();
    if (!global->userInfo) global->userInfo = std::make_shared<Lb_UserInfo>();
    Lb_UserInfo& user = *global->userInfo;
    user.iUserId = userId;
    user.sUserName = std::to_string(userId);
    user.sUserToken = token;
    user.betMonthAgo.assign(3, 0);
    user.fuzhiMonthAgo.assign(3, 0);
    global->HeadUrl.clear();
    global->ChatIP.clear();
    global->ChatPORT = chatPort;
}

engine::Task LoadAgentConf(engine::Component& runner, bool& ok, std::string who) {
    Bs_AgentConf* agent = Bs_AgentConf::getInst();
    engine::TaskHandle load = runner.startTask(agent->asyncLoad());
    while (!agent->IfLoadBytesOK() && runner.isTaskRunning(load)) co_await engine::nextFrame();
    ok = agent->IfLoadBytesOK();
    if (!ok) LogManager::getInst()->LogError(who + ": the agent configuration did not load");
}

}  // namespace FishTestEntry
