/*
 * Exposes the lock configuration and its records to Lua. Most methods are bound directly, while
 * the two look-ups that answer a whole list go through raw Lua functions, which read their
 * arguments off the stack and build a fresh Lua table. The whole registration runs under one
 * runOnce key.
 */
#include "Game_Logic/Utils/FishLockBindings.h"

#include <memory>
#include <string_view>

#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Scripts get a game's lock table as a table fish id -> record (the records
// shared with the configuration), or nil when the game has none.
int pushFishTable(lua_State* L, const FishLockPanelConfig::FishTable* table) {
    if (!table) {
        lua_pushnil(L);
        return 1;
    }
    // The size is a hint for the hash part, since fish ids are keys and not a 1..n sequence.
    // Walking the result with pairs does not follow the configuration order.
    lua_createtable(L, 0, static_cast<int>(table->size()));
    for (const auto& [id, info] : *table) {
        lua_pushinteger(L, id);
        engine::lua::Stack<std::shared_ptr<FishInfoData>>::push(L, info);
        // Takes the key and value off the stack, which leaves the table on top as the one result.
        lua_settable(L, -3);
    }
    return 1;
}

int allFishIdRuleConfig(lua_State* L) {
    // Argument 1 is the object the script calls the method on, so the game id comes second.
    const int32_t gameId = engine::lua::Stack<int32_t>::check(L, 2);
    return pushFishTable(L, FishLockPanelConfig::GetInst()->GetAllFishIdRuleConfig(gameId));
}

int fishTypeRuleConfig(lua_State* L) {
    const int32_t fishType = engine::lua::Stack<int32_t>::check(L, 2);
    const int32_t gameId = engine::lua::Stack<int32_t>::check(L, 3);
    // The filtered list is a temporary that lives until this statement ends, long enough to be
    // copied into Lua. A type with no fish gives an empty table, not nil.
    return pushFishTable(L, FishLockPanelConfig::GetInst()->GetFishTypeRuleConfig(fishType, gameId).get());
}

}  // namespace

void registerFishLockBindings() {
    reg::runOnce("Game_Logic.Utils.FishLock", [] {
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
                // The method is overloaded, so the lambda picks the form that takes text.
                c.ParseFromConfig(document, gameId);
            })
            .method("GetFishLockInfo", &FishLockPanelConfig::GetFishLockInfo)
            .method("GetFishLockInfoByType", &FishLockPanelConfig::GetFishLockInfoByType)
            .rawMethod("GetAllFishIdRuleConfig", allFishIdRuleConfig, 2)
            .rawMethod("GetFishTypeRuleConfig", fishTypeRuleConfig, 3);
    });
}
