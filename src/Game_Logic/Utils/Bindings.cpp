#include "Game_Logic/Utils/Bindings.h"

#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/DeviceBindings.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "Game_Logic/Utils/LoopViewBindings.h"
#include "Game_Logic/Utils/PanelWidgetBindings.h"
#include "Game_Logic/Utils/PlayerBindings.h"
#include "Game_Logic/Utils/ScratchScrollBindings.h"
#include "Game_Logic/Utils/Sound/Bindings.h"
#include "Game_Logic/Utils/UIExt/Bindings.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

// Scripts get a game's lock table as a table fish id -> record (the records
// shared with the configuration), or nil when the game has none.
int pushFishTable(lua_State* L, const FishLockPanelConfig::FishTable* table) {
    if (!table) {
        lua_pushnil(L);
        return 1;
    }
    lua_createtable(L, 0, static_cast<int>(table->size()));
    for (const auto& [id, info] : *table) {
        lua_pushinteger(L, id);
        engine::lua::Stack<std::shared_ptr<FishInfoData>>::push(L, info);
        lua_settable(L, -3);
    }
    return 1;
}

int allFishIdRuleConfig(lua_State* L) {
    const int32_t gameId = engine::lua::Stack<int32_t>::check(L, 2);
    return pushFishTable(L, FishLockPanelConfig::GetInst()->GetAllFishIdRuleConfig(gameId));
}

int fishTypeRuleConfig(lua_State* L) {
    const int32_t fishType = engine::lua::Stack<int32_t>::check(L, 2);
    const int32_t gameId = engine::lua::Stack<int32_t>::check(L, 3);
    return pushFishTable(L, FishLockPanelConfig::GetInst()->GetFishTypeRuleConfig(fishType, gameId).get());
}

}  // namespace

void registerUtilsBindings() {
    registerPlayerBindings();
    registerButtonBindings();
    registerDeviceBindings();
    registerScratchScrollBindings();
    registerSoundBindings();
    registerUIExtBindings();
    registerLoopViewBindings();
    registerPanelWidgetBindings();
    reg::runOnce("Game_Logic.Utils", [] {
        reg::Class<FishInfoData>("FishInfoData")
            .ctor<>()
            .ctor<int32_t, int32_t, int32_t, std::string>()
            .ctor<int32_t, int32_t, int32_t, std::string, int32_t>()
            .field("iFishId", &FishInfoData::iFishId)
            .field("iFishType", &FishInfoData::iFishType)
            .field("iFishValue", &FishInfoData::iFishValue)
            .field("strMutiple", &FishInfoData::strMutiple)
            .field("strFishName", &FishInfoData::strFishName)
            .field("iState", &FishInfoData::iState)
            .field("iFishScale", &FishInfoData::iFishScale)
            .prop("IsLocked", &FishInfoData::IsLocked, &FishInfoData::SetLocked)
            .method("SetState", &FishInfoData::SetState)
            .method("GetState", &FishInfoData::GetState)
            .method("GetType", &FishInfoData::GetType);
        reg::Class<FishLockPanelConfig>("FishLockPanelConfig")
            .staticMethod("GetInst", [] { return FishLockPanelConfig::GetInst(); })
            .method("InitFIshLockPanel", &FishLockPanelConfig::InitFIshLockPanel)
            .method("ParseFromConfig", [](FishLockPanelConfig& c, std::string_view document, int32_t gameId) {
                c.ParseFromConfig(document, gameId);
            })
            .method("GetFishLockInfo", &FishLockPanelConfig::GetFishLockInfo)
            .method("GetFishLockInfoByType", &FishLockPanelConfig::GetFishLockInfoByType)
            .rawMethod("GetAllFishIdRuleConfig", allFishIdRuleConfig, 2)
            .rawMethod("GetFishTypeRuleConfig", fishTypeRuleConfig, 3);
        reg::Class<UIHelper>("UIHelper")
            .staticMethod("ProcessLeftCamera", [](engine::Camera* c, bool l) { UIHelper::ProcessLeftCamera(c, l); })
            .staticMethod("ProcessRightCamera", [](engine::Camera* c, bool l) { UIHelper::ProcessRightCamera(c, l); })
            .staticMethod("SetCanvasResolution",
                          [](engine::SceneObject* o, float x, float y) { UIHelper::SetCanvasResolution(o, x, y); });
        reg::Class<UIHelperForLua>("UIHelperForLua")
            .staticMethod("setCanvasScaler", [](engine::SceneObject* o, float low, float high) {
                UIHelperForLua::setCanvasScaler(o, low, high);
            });
    });
}
