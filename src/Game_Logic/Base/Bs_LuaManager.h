#pragma once
// The hall's Lua state, on the persistent scene object "luaManager", and the
// one rule by which every Lua state of the hall and the games finds its
// script chunks. Exactly one Lua state is current at a time; the relay scene
// waits until none is before it loads the next scene, so the hall state and a
// game's state never exist together.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/LuaHost.h"

class Bs_LuaManager : public engine::Component {
public:
    Bs_LuaManager();
    ~Bs_LuaManager() override;

    // Null until the asynchronous initialisation completed, and after close.
    engine::lua::LuaHost* m_pLuaSvr = nullptr;
    static inline engine::Ref<Bs_LuaManager> g_pInst;
    // Run once just before the state closes (set by the scripts).
    engine::Callback<void()> onLuaDestroy;

    // Creates "luaManager" (kept across scenes) when there is no live manager.
    static Bs_LuaManager* getInst();
    // Null while the state initialises.
    static engine::lua::LuaHost* getLuaSvr();
    // Destroys the manager's object (its state closes at the end of the frame).
    static void destroy();
    void onTick(int32_t) {}

    // A new current state with the script loader and the error output, its
    // initialisation started (extended libraries); onReady runs with it once
    // initialised. Used by the hall and by every game runner.
    static std::unique_ptr<engine::lua::LuaHost> createState(std::function<void(engine::lua::LuaHost&)> onReady);
    // The chunk for a script name: with downloaded bundles in use the
    // bit-width variant ("a/uiqv/uiqv64@x" for "a/uiqv/uiqv@x") first.
    static std::optional<std::string> loadChunk(const std::string& name);
    // The chunks a game's `require` tries for `name`: a bare name (letters,
    // digits and "_") in the game's own scripts `ownScripts` ("by/uiqv/lobby/uiqv")
    // first, then in the scripts the hall's bundle holds for the games to
    // share ("lobby/uiqv/games"); any other name is an asset name as it stands.
    static std::vector<std::string> moduleNames(const std::string& ownScripts, const std::string& name);
    // `host`'s `require` finds a game's modules by that rule, each chunk read
    // by `load`; a module found nowhere is logged with the names tried.
    using ChunkLoader = std::function<std::optional<std::string>(const std::string& name)>;
    static void useGameModules(engine::lua::LuaHost& host, const std::string& ownScripts,
                               ChunkLoader load = loadChunk);

    void onCreate() override;
    void onDestroy() override;

private:
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
