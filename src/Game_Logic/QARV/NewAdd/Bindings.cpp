#include "Game_Logic/QARV/NewAdd/Bindings.h"

#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Global/Util/LuaBehaviourBindings.h"
#include "Game_Logic/QARV/Global/Util/UIToolBindings.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "engine/core/EngineHost.h"

void registerFishCoreBindings() {
    registerLuaBehaviourBindings();
    registerUIToolBindings();
    // A host that ends takes the bus and the game's state back to the start of the app.
    engine::EngineHost::addResetHook("QARV.fishGameState", [] { FishBehaviour::SetFishGameState(0); });
    FishLockPanelConfig::setLockTimeoutTarget(&QARV_FishParam::m_fLockFishTimeout);
    if (!Vellu_Qorb::Events::EventUtils::IsInited()) Vellu_Qorb::Events::EventUtils::InitOnLoad();
}
