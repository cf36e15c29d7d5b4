#pragma once
// The native side of the table screen, which the game's script draws: it loads
// the screen's template, runs the screen script and keeps its table, through
// which every native part calls the screen's functions. Also the screen's two
// debug aids: the toll-gate text and the collision-outline button.
#include <cstdint>
#include <map>
#include <string>

#include "Game_Logic/QARV/Shared/QARV_EffectManager.h"
#include "Game_Logic/QARV/Shared/QARV_ScriptArgs.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/LuaHost.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class QARV_GameUI : public engine::Component {
public:
    static constexpr const char* kTableName = "torvekby1_gameui";
    static constexpr const char* kShowCollisionText = "隐藏碰撞";
    static constexpr const char* kHideCollisionText = "显示碰撞";

    static inline QARV_ArgArrays s_args;
    static inline engine::ValueArray& s_args0 = s_args.s_args0;
    static inline engine::ValueArray& s_args1 = s_args.s_args1;
    static inline engine::ValueArray& s_args2 = s_args.s_args2;
    static inline engine::ValueArray& s_args3 = s_args.s_args3;
    static inline engine::ValueArray& s_args4 = s_args.s_args4;

    static inline engine::Ref<QARV_GameUI> _self;
    static QARV_GameUI* Instance() { return _self.get(); }
    // The screen under the game's UI parent, unless one is open.
    static void OpenUI();
    // The game's start-up: the hooks through which the table calls the open screen.
    static void InstallHooks();

    engine::lua::TableRef luaTable;
    engine::lua::LuaHost* luaState = nullptr;
    std::map<std::string, engine::lua::FunctionRef> m_dicLuaFunc;
    engine::Ref<engine::Button> btnDebug;
    engine::Ref<engine::Label> textDebug;
    bool showCollision = false;
    engine::Ref<engine::Label> uiText;

    // The first result, or nil (no table, no function). A failing script
    // function is logged and gives nil.
    engine::Value CallLuaFuncWithArgs(const std::string& funcName, const engine::ValueArray& args);
    engine::Value CallLuaFunc(const std::string& funcName) { return CallLuaFuncWithArgs(funcName, s_args0); }
    engine::Value CallLuaFunc(const std::string& funcName, const engine::ValueArray& args) {
        return CallLuaFuncWithArgs(funcName, args);
    }
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    engine::Value CallLuaFunc(const std::string& funcName, const A&... args) {
        return QARV_CallWithSlots(
            s_args.ofArity(sizeof...(A)),
            [&](const engine::ValueArray& slots) { return CallLuaFuncWithArgs(funcName, slots); }, args...);
    }

    static void ShowTollgateFrame(int32_t tollgateID, int32_t nowFrame, int32_t lineupID, int32_t randswatchID);
    void onBtnDebug();
    void Close();
    void OnFishScoreShown(const QARV_FishScoreEventInfo& info);

    void onCreate() override;
    void onDestroy() override;

private:
    engine::lua::Event<QARV_FishScoreEventInfo>::Handler m_scoreHandler;
};
