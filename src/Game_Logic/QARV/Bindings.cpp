/*
 * Puts the fishing game's script surface in place through a single entry point. A block keyed by
 * name takes the screen size, registers the classes that the bind functions describe, and adds a
 * hook that restores static state when a host ends. The remaining groups are registered after that
 * block by calls of their own. Statics outlive a host, so the hook is what keeps one run's values
 * out of the next.
 */
#include "Game_Logic/QARV/Bindings.h"

#include "Game_Logic/Base/HallDataBindings.h"
#include "Game_Logic/QARV/BindingUnits.h"
#include "Game_Logic/QARV/Game/Effects/EffectBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishKindBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/GunBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/ShotBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/RoomFlowBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/SpawnBindings.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/SeatBindings.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GDUtil.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Global/Util/GameUtilBindings.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/HandlerBindings.h"
#include "Game_Logic/QARV/Shared/FCameraShakeToken.h"
#include "Game_Logic/QARV/Shared/FishLogManager.h"
#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"
#include "Game_Logic/Utils/FishLockBindings.h"
#include "PexaBase5/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerQARVBindings() {
    // The key guards the whole block, including the reset hook, so repeated calls do not stack up
    // further hooks.
    reg::runOnce("Game_Logic.QARV", [] {
        // Set up with the game's surface, not during static initialisation.
        QARV_FishParam::TakeScreenSize();
        RegisterSessionBindings();
        registerCTcpBaseMsgBindings();
        registerHallDataBindings();
        registerFishLockBindings();
        // This registers FishBehaviour, which bindSharedPieces later names as the base of the
        // sound player, so keep it ahead of that call.
        qarv_bindings::bindBehaviourAndTimers();
        qarv_bindings::bindGlobalData();
        qarv_bindings::bindGlobalMethod();
        qarv_bindings::bindSessionClasses();
        qarv_bindings::bindFishTypes();
        qarv_bindings::bindUserInfo();
        qarv_bindings::bindFishParam();
        qarv_bindings::bindPaths();
        qarv_bindings::bindSharedPieces();
        registerGameUtilBindings();
        // A host that ends takes the game's static state back to the start of the app.
        engine::EngineHost::addResetHook("QARV.staticState", [] {
            // State listed here goes back to its start when a host ends. A new static that must
            // not carry over into the next host needs its own line in this hook, since nothing
            // here finds it by itself.
            QARV_GlobalData::Reset();
            QARV_GlobalMethod::Reset();
            QARV_GDUtil::Reset();
            QARV_GameGlobalParam::ResetStatics();
            QARV_UserInfo::Reset();
            QARV_FishParam::Reset();
            FishTimerHelper::ResetIds();
            QARV_SoundPlayer::Reset();
            QARV_GameHooks::Reset();
            // Assigning an empty value drops whatever the ended host had stored here, so it is not
            // used by the next one.
            FCameraShakeToken::s_doCancelShake = {};
            FishLogManager::m_bLogEnable = true;
        });
    });
    // From here on the calls stand outside the keyed block and are reached each time
    // registerQARVBindings is called, not just the first time.
    registerQARVUdpSocketMsgBindings();
    registerQARVGameContainBindings();
    registerQARVProfileBindings();
    registerQARVSpawningBindings();
    registerQARVRoomFlowBindings();
    registerQARVFishKindBindings();
    registerQARVSeatBindings();
    registerQARVShotBindings();
    registerQARVGunBindings();
    registerQARVEffectsBindings();
    registerQARVTimelineHandlerBindings();
}
