#pragma once
// The play scene's game interface: the "by_gameui" template under the UI root,
// driven by the script table of the same name. The game's own classes tell it
// what happened through CallLuaFunc; it also carries the stage debug line and
// the debug buttons (collision outlines, test fish in game 56).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/RIZoda1/UI/RiZoda1_UiKit.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

class RiZoda1_GameUI : public engine::Component {
public:
    static constexpr const char* kTableName = "by_gameui";
    static constexpr int32_t kMinTestFish = 1;
    static constexpr int32_t kMaxTestFish = 126;
    static constexpr int32_t kTestFishLayer = 5;

    static inline engine::Ref<RiZoda1_GameUI> _self;

    engine::lua::TableRef luaTable;
    engine::lua::LuaHost* luaState = nullptr;  // not owned
    // Looked up in the table once per name and kept for the component's life.
    rizui::FunctionCache m_dicLuaFunc;
    engine::Ref<engine::Button> btnDebug;
    engine::Ref<engine::Label> textDebug;
    engine::Ref<engine::Button> btnShowFish, btnAddFish;
    engine::Ref<engine::TextInput> m_inputFishName;
    bool showCollision = false;
    engine::Ref<engine::Label> uiText;

    // Once per play scene; a missing template leaves an empty object with the
    // component (the loader logged it).
    static RiZoda1_GameUI* OpenUI();
    static RiZoda1_GameUI* Instance() { return _self.get(); }
    void Close();

    // The function's first result; nil when the table has no such function
    // (nothing is cached then) or the call fails (logged).
    engine::Value CallLuaFunc(const std::string& funcName, const engine::ValueArray& args);
    // CallLuaFunc on the live instance; nil without one.
    static engine::Value Call(const std::string& funcName, const engine::ValueArray& args = {});

    void onBtnDebug();
    void onBtnCreateFish() { makeTestFish("onBtnCreateFish"); }
    void onBtnAddFish() { makeTestFish("onBtnAddFish"); }

    static void ShowTollgateFrame(int32_t tollgateID, int32_t nowFrame, int32_t lineupID, int32_t randswatchID);

    void onCreate() override;
    void onDestroy() override;

    // The game's hooks (interface calls, toll-gate line, runner's OpenUI).
    static void installHooks();

private:
    // The number in the fish input when it is a whole decimal in 1..126.
    static bool parseTestFish(const std::string& text, int32_t& n);
    void makeTestFish(const char* hook);
};
