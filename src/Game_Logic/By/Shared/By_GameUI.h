#pragma once
// The first fishing game's table UI: a scene component whose script table (a
// global of the game's Lua state) the table logic calls by function name.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

class By_GameUI : public engine::Component {
public:
    static constexpr const char* kTemplate = "by/game/ui/by_gameui";
    static constexpr const char* kScript = "by/uiqv/game/uiqv@by_gameui";

    static inline engine::Ref<By_GameUI> Instance;
    std::string luaTable;  // the global name of the UI's script table
    engine::Ref<engine::Label> uiText;  // "root/top_left/TollFrame"
    engine::Ref<engine::Button> btnDebug;
    engine::Ref<engine::Label> textDebug;
    std::map<std::string, engine::lua::FunctionRef> m_dicLuaFunc;
    bool showCollision = false;
    // The debug button: the collision view on or off, its label following.
    void onBtnDebug();
    // The collision view on the main camera, made on first use.
    static void DrawCollision(bool show);

    // Once per scene: the UI template under the UI root with this component
    // on it (its script table "by_gameui"); null (logged) without the template.
    static By_GameUI* OpenUI();
    // Lets go of the script table and its cached functions and destroys the
    // live instance's object.
    static void Close();
    void onCreate() override;
    void onDestroy() override;
    // The function's first result; nil when the table lacks it (nothing is
    // cached then) or the script fails (logged).
    engine::Value CallLuaFunc(const std::string& name, const engine::ValueArray& args);
    // CallLuaFunc on the live instance; nil without one.
    static engine::Value Call(const std::string& name, const engine::ValueArray& args = {});
    // A seat's player as the scripts get it: its user id (0 for none).
    template <class Node>
    static engine::Value PlayerArg(const Node* node) {
        return engine::Value(node ? node->iUserID : 0);
    }
    // The stage scheduler's status text; it shows the user id, so debug builds only.
    static void ShowTollgateFrame(int32_t tollgateID, int32_t nowFrame, int32_t lineupID, int32_t randswatchID);

private:
    static std::string TollgateFrameText(int32_t tollgateID, int32_t nowFrame, int32_t lineupID, int32_t randswatchID);
    engine::lua::LuaHost* m_pCacheState = nullptr;
};

// Looks a function up in a script table, caching what was found; shared by the
// game UI and the guide overlay.
engine::Value By_CallCachedLuaFunc(std::map<std::string, engine::lua::FunctionRef>& cache,
                                   engine::lua::LuaHost*& cacheState, const std::string& table,
                                   const std::string& name, const engine::ValueArray& args);
