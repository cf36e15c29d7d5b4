/*
 * Runs the hall's Lua state from a scene component and decides where script text comes from.
 * getInst creates the object on demand, and onCreate starts the state through createState.
 * m_pLuaSvr is filled by the ready callback, so getLuaSvr can return null for a while after
 * getInst. Script requests go to loadChunk, or for a game to the loader that useGameModules
 * installs, which tries the names from moduleNames in turn.
 */
#include "Game_Logic/Base/Bs_LuaManager.h"

#include <algorithm>

#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

using engine::lua::LuaHost;

Bs_LuaManager::Bs_LuaManager() = default;
Bs_LuaManager::~Bs_LuaManager() = default;

Bs_LuaManager* Bs_LuaManager::getInst() {
    if (Bs_LuaManager* live = g_pInst.get()) return live;
    auto* obj = engine::SceneObject::create("luaManager");
    auto* mgr = obj->add<Bs_LuaManager>();
    g_pInst = engine::Ref<Bs_LuaManager>(mgr);
    obj->keepAcrossScenes();
    return mgr;
}

LuaHost* Bs_LuaManager::getLuaSvr() { return getInst()->m_pLuaSvr; }

void Bs_LuaManager::destroy() {
    if (Bs_LuaManager* live = g_pInst.get()) engine::destroy(live->sceneObject());
}

std::optional<std::string> Bs_LuaManager::loadChunk(const std::string& name) {
    if (HallServices::useAssetBundle) {
        // Without a cpuBits hook the device counts as 64-bit. A variant that cannot be read falls
        // through to the plain name below.
        int32_t bits = HallServices::cpuBits ? HallServices::cpuBits() : 64;
        std::string variant = LuaHost::bitWidthVariant(name, bits);
        if (variant != name) {
            if (auto text = Bs_Tools::getTxtAsset(variant)) return text;
        }
    }
    return Bs_Tools::getTxtAsset(name);
}

std::vector<std::string> Bs_LuaManager::moduleNames(const std::string& ownScripts, const std::string& name) {
    // The empty test is needed because all_of is true for an empty range: "" would otherwise count
    // as bare and become ownScripts + "@".
    const bool bare = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!bare) return {name};
    // With ownScripts "by/uiqv/lobby/uiqv", "util" gives "by/uiqv/lobby/uiqv@util", then
    // "lobby/uiqv/games@util". A name such as "a/b@util" contains "/" and returned above as its
    // own single candidate.
    return {ownScripts + "@" + name, "lobby/uiqv/games@" + name};
}

void Bs_LuaManager::useGameModules(LuaHost& host, const std::string& ownScripts, ChunkLoader load) {
    host.setLoader([ownScripts, load = std::move(load)](const std::string& name) -> std::optional<std::string> {
        const std::vector<std::string> names = moduleNames(ownScripts, name);
        for (const std::string& candidate : names)
            if (auto text = load(candidate)) return text;
        // Two candidates mean a bare name. A full asset name that fails returns empty without this
        // message.
        if (names.size() > 1) {
            std::string tried;
            for (const std::string& candidate : names) tried += (tried.empty() ? "" : ", ") + candidate;
            LogManager::getInst()->LogError("script module " + name + " not found (" + tried + ")");
        }
        return std::nullopt;
    });
}

std::unique_ptr<LuaHost> Bs_LuaManager::createState(std::function<void(LuaHost&)> onReady) {
    if (LuaHost::current())
        LogManager::getInst()->LogWarning("a new Lua state replaces the current one, which is still open");
    auto host = LuaHost::create();
    host->initAsync(true, std::move(onReady));
    // The loader decides the bit-width variant itself, per load.
    host->setBundleMode(false);
    host->setLoader([](const std::string& name) { return loadChunk(name); });
    Bs_Tools::AddLuaErrorDelegate(host.get());
    return host;
}

void Bs_LuaManager::onCreate() {
    // The callback holds a Ref instead of this, because the initialisation may complete after the
    // manager is gone.
    engine::Ref<Bs_LuaManager> self(this);
    m_pHost = createState([self](LuaHost& host) {
        if (Bs_LuaManager* mgr = self.get()) mgr->m_pLuaSvr = &host;
    });
}

void Bs_LuaManager::onDestroy() {
    HallServices::runStep(HallServices::kMsgBoxClearAndHide);
    if (m_pLuaSvr) {
        // The hook runs before close, while scripts can still use the state. Its exception is
        // caught so that the close and the release below still happen.
        if (onLuaDestroy) {
            try {
                onLuaDestroy();
            } catch (const std::exception& e) {
                LogManager::getInst()->LogError(std::string("onLuaDestroy failed: ") + e.what());
            }
        }
        m_pLuaSvr->close();
        m_pLuaSvr = nullptr;
    }
    // A state still initialising is released too: left open it would stay the
    // current state and the relay would wait for it for ever.
    m_pHost.reset();
    // Cleared only while it still names this object, so a newer manager keeps its place.
    if (g_pInst.get() == this) g_pInst = {};
}
