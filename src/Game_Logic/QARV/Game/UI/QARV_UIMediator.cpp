/*
 * Keeps one shared object with the table screen's flags and cached parameters, created on demand
 * and freed by ReleaseInstance, after which pointers from CreateInstance or Instance are invalid.
 */
#include "Game_Logic/QARV/Game/UI/QARV_UIMediator.h"

#include <stdexcept>

#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GDUtil.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/DateTime.h"

QARV_UIMediator* QARV_UIMediator::CreateInstance() {
    if (!g_sUIMediator) g_sUIMediator = std::make_unique<QARV_UIMediator>();
    return g_sUIMediator.get();
}

QARV_GameGlobalParam* QARV_UIMediator::globalParam() {
    // A failed search is not remembered: while the result is null, each call tries again.
    if (!globalParamTemp) globalParamTemp = dynamic_cast<QARV_GameGlobalParam*>(QARV_GDUtil::globalParams().get());
    return globalParamTemp;
}

void QARV_UIMediator::HandleNetMsg(int32_t, const std::string&, int32_t, int32_t) {
    throw std::logic_error("QARV_UIMediator.HandleNetMsg is not implemented");
}
void QARV_UIMediator::HandleInsideMsg(const std::string&, const std::string&) {
    throw std::logic_error("QARV_UIMediator.HandleInsideMsg is not implemented");
}
void QARV_UIMediator::UpdateFiftyMs() { throw std::logic_error("QARV_UIMediator.UpdateFiftyMs is not implemented"); }

void QARV_UIMediator::TestFishStart() {
    bLogin = true;
    const std::string key = "auto_userProp_" + std::to_string(AppInfo::iUserId);
    const int32_t today = engine::DateTime::fromTicks(engine::WallClock::localTicks()).dayOfYear();
    engine::Prefs& prefs = engine::appPrefs();
    // Days of the year start at 1, so the default 0 matches none and a first run always stores. On
    // 1 February the value becomes 32, and further calls that day stop here.
    if (prefs.getInt(key, 0) == today) return;
    prefs.setInt(key, today);
    prefs.save();
}
