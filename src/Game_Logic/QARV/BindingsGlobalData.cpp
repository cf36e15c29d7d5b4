// The script surface of QARV_GlobalData: its constants, its tuning and the operations it forwards.
#include "Game_Logic/QARV/BindingUnits.h"

#include <string>

#include "Game_Logic/FishShared/FishTuningBinding.h"
#include "Game_Logic/QARV/GlobalOperationBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameLogicRunner.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace qarv_bindings {

// Registers QARV_GlobalData in one pass over a single class handle. Constants are handed over as
// values, plain tuning fields as addresses inside D::values, and members that need conversion as
// getter and setter pairs. A script write to a field therefore lands straight in the C++ storage,
// with no hook that could react to it.
void bindGlobalData() {
    using D = QARV_GlobalData;
    // This must stay a reference. The staticField calls below keep addresses such as &v.GAME_ID,
    // and with a plain auto those would point into a local copy that dies when this function
    // returns.
    auto& v = D::values;
    // The handle is named instead of chained to the end because the three helpers further down
    // take it as an argument and add their own members to the same class.
    auto cls = reg::Class<D>("QARV_GlobalData");
    // Where a getter stands without a setter, scripts can read but not assign: gameRunner and the
    // two lists work this way. The lists pass through toVector on each read, so a change to
    // D::values shows at the next read. The uiParent and camera entries unwrap their holder with
    // get() on reading and assign the raw pointer back on writing, which is why they can't be
    // bound by address like the plain fields.
    cls.constant("UI_DEPTH", D::UI_DEPTH)
        .constant("PC_GAME_WINDOW_WIDTH", D::PC_GAME_WINDOW_WIDTH)
        .constant("PC_GAME_WINDOW_HEIGHT", D::PC_GAME_WINDOW_HEIGHT)
        .constant("MAX_PLAYER_NUM", D::MAX_PLAYER_NUM)
        .constant("MAX_GUN_NUM", D::MAX_GUN_NUM)
        .constant("ADD_BOSS_FISH", D::ADD_BOSS_FISH)
        .constant("SPECIAL_FISH_MAIN_ID_THRESHOLD", D::SPECIAL_FISH_MAIN_ID_THRESHOLD)
        .constant("SOUND_BANK_AB_PATH", D::SOUND_BANK_AB_PATH)
        .constant("SOUND_BANKS_CONFIG_PATH", D::SOUND_BANKS_CONFIG_PATH)
        .constant("SOUND_BANKS_PER_FRAME", D::SOUND_BANKS_PER_FRAME)
        .constant("NODE_FISH_GUN_CAMERA", D::NODE_FISH_GUN_CAMERA)
        .constant("NODE_FISH_GUIDE_CAMERA", D::NODE_FISH_GUIDE_CAMERA)
        .constant("NODE_MAIN_CAMERA", D::NODE_MAIN_CAMERA)
        .constant("NODE_FISH_THREE_TOP", D::NODE_FISH_THREE_TOP)
        .constant("NODE_FISH_THREE_MIDDLE", D::NODE_FISH_THREE_MIDDLE)
        .constant("NODE_FISH_THREE_BOTTOM", D::NODE_FISH_THREE_BOTTOM)
        .constant("NODE_UI_CAMERA", D::NODE_UI_CAMERA)
        .constant("NODE_UI_EFFECT_CAMERA", D::NODE_UI_EFFECT_CAMERA)
        .constant("GO_LASER_BEAM_ROOT", D::GO_LASER_BEAM_ROOT)
        .constant("GO_LASER_BEAM_EFFECT", D::GO_LASER_BEAM_EFFECT)
        .constant("GO_COIN_BACK_EFFECT", D::GO_COIN_BACK_EFFECT)
        .constant("GO_MANAGER_FACTORY", D::GO_MANAGER_FACTORY)
        .constant("g_iFishBoardW", D::g_iFishBoardW)
        .constant("g_iFishBoardH", D::g_iFishBoardH)
        .constant("PROP_FROZEN_ID", D::PROP_FROZEN_ID)
        .constant("PROP_LOCK_ID", D::PROP_LOCK_ID)
        .constant("PROP_BOMB_ID", D::PROP_BOMB_ID)
        .constant("PROP_AVATER_ID", D::PROP_AVATER_ID)
        .constant("PROP_RAGE_ID", D::PROP_RAGE_ID)
        .constant("PROP_CALL_ID", D::PROP_CALL_ID)
        .staticField("GAME_ID", &v.GAME_ID)
        .staticField("UI_CAMERA_DEPTH", &v.UI_CAMERA_DEPTH)
        .staticField("UI_GUN_CAMERA_DEPTH", &v.UI_GUN_CAMERA_DEPTH)
        .staticField("FISH_CAMERA_DEPTH", &v.FISH_CAMERA_DEPTH)
        .staticProp("WIN_AGENT_CAMERA_PATHS", [] { return toVector(D::values.WIN_AGENT_CAMERA_PATHS); })
        .staticProp("PRELOAD_PERFORM_FISH_IDS", [] { return toVector(D::values.PRELOAD_PERFORM_FISH_IDS); })
        .staticField("strGamePath", &v.strGamePath)
        .staticField("selectedRoomType", &v.selectedRoomType)
        .staticField("firstEnterBy", &v.firstEnterBy)
        .staticField("needGetProp", &v.needGetProp)
        .staticProp("uiParent", [] { return D::values.uiParent.get(); },
                    [](engine::SceneObject* o) { D::values.uiParent = o; })
        .staticProp("uiCameraLow", [] { return D::values.uiCameraLow.get(); },
                    [](engine::Camera* c) { D::values.uiCameraLow = c; })
        .staticProp("uiCamera", [] { return D::values.uiCamera.get(); }, [](engine::Camera* c) { D::values.uiCamera = c; })
        .staticProp("uiMainCamera", [] { return D::values.uiMainCamera.get(); },
                    [](engine::Camera* c) { D::values.uiMainCamera = c; })
        .staticProp("gameRunner", [] { return D::values.gameRunner; })
        .staticField("fishScoreMaxTotalSeconds", &v.fishScoreMaxTotalSeconds)
        .staticField("fishScorePerformMaxTotalSeconds", &v.fishScorePerformMaxTotalSeconds)
        .staticField("nowBgm", &v.nowBgm)
        .staticField("tweenAutoFlag", &v.tweenAutoFlag);
    // The helper binds the delay fields out of v and returns something that can be chained on, so
    // the frame counts below join the same class. The previous chain has to end first, since this
    // is a free function and not a member of the class handle.
    fish_binding::bindDelayTuning(cls, v)
        .staticField("iFishDelayDeadFrame", &v.iFishDelayDeadFrame)
        .staticField("iBigFlameDDeadFrame", &v.iBigFlameDDeadFrame)
        .staticField("iBearDelayDeadFrame", &v.iBearDelayDeadFrame)
        .staticField("bAutoRotation", &v.bAutoRotation);
    // Same pattern for the placement fields: the helper adds its group, then the chain goes on
    // with the fields that are bound here by hand.
    fish_binding::bindPlaceTuning(cls, v)
        .staticField("fMaxDiffDepth", &v.fMaxDiffDepth)
        .staticField("iGodLampUtCount", &v.iGodLampUtCount)
        .staticField("bEnableLayerOrder", &v.bEnableLayerOrder)
        .staticField("iFishGameState", &v.iFishGameState)
        .staticField("iSkipAni", &v.iSkipAni)
        .staticField("iBlockBullDelayDeadFrame", &v.iBlockBullDelayDeadFrame)
        .staticMethod("PartyRoomFishIDDic_ContainsValue", [](int32_t t) { return D::PartyRoomFishIDDic_ContainsValue(t); })
        // The client type is the second result: nil when the server type is not in the table.
        .staticMethod("PartyRoomFishIDDic_TryGetClientType", [](int32_t t) {
            // The start value never reaches a script on a miss, because the result below depends
            // on found and not on this number.
            int32_t client = 0;
            const bool found = D::PartyRoomFishIDDic_TryGetClientType(t, client);
            // Found and type are folded into one result. A server type mapped to client type 0
            // returns the number 0, while an unknown one returns an empty value, so a script must
            // test for nil and not compare with 0.
            return found ? engine::Value(client) : engine::Value();
        });
    // bindGlobalMethod calls the same helper on its own class, so an operation added there appears
    // under both script names.
    bindGlobalOperations(cls);
}

}  // namespace qarv_bindings
