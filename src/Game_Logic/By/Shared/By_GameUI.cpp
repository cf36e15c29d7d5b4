/*
 * Puts up the table UI and carries calls from the table logic into its Lua table. OpenUI
 * instantiates the template and makes sure the component is on it; onCreate registers Instance,
 * runs the script, calls its Awake and wires the debug button. Call goes through Instance to
 * CallLuaFunc, so without a live UI it yields nil. Close empties the script binding before it
 * destroys the object.
 */
#include "Game_Logic/By/Shared/By_GameUI.h"

#include "Game_Logic/By/UI/By_DrawLines.h"
#include "engine/render/Camera.h"

#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/BuildFlags.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"

// The cache is keyed by function name alone, without the table, so one cache must serve one table;
// whoever changes the table has to clear the cache too. Table "by_gameui" and name "Awake" are
// looked up as "by_gameui.Awake".
engine::Value By_CallCachedLuaFunc(std::map<std::string, engine::lua::FunctionRef>& cache,
                                   engine::lua::LuaHost*& cacheState, const std::string& table,
                                   const std::string& name, const engine::ValueArray& args) {
    engine::lua::LuaHost* state = engine::lua::LuaHost::current();
    if (!state || table.empty()) return {};
    // Function references belong to the Lua state they came from, so a change of state drops them
    // all before the first lookup.
    if (state != cacheState) {
        cache.clear();
        cacheState = state;
    }
    try {
        auto it = cache.find(name);
        if (it == cache.end() || !it->second || !it->second->valid()) {
            engine::lua::FunctionRef fn = state->function(table + "." + name);
            if (!fn) {
                // An entry that is no longer valid goes away here, and the next call looks the
                // name up afresh.
                cache.erase(name);
                return {};
            }
            it = cache.insert_or_assign(name, std::move(fn)).first;
        }
        engine::ValueList out = state->callRef(it->second, args.vec());
        return out.empty() ? engine::Value() : out.front();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("script call " + table + "." + name + ": " + e.what());
        return {};
    }
}

By_GameUI* By_GameUI::OpenUI() {
    if (By_GameUI* live = Instance.get()) return live;
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(By_AssetLoader::Load(kTemplate));
    engine::SceneObject* parent = By_GlobalData::uiParent.get();
    engine::SceneObject* go = tmpl ? engine::instantiateTemplate(*tmpl, parent ? parent->transform() : nullptr) : nullptr;
    if (!go) {
        LogManager::getInst()->LogError(std::string("By_GameUI: no game UI ") + kTemplate);
        return nullptr;
    }
    // The template may already carry the component; adding a second one would run the script's
    // Awake twice.
    By_GameUI* ui = go->get<By_GameUI>();
    if (!ui) ui = go->add<By_GameUI>();
    if (ui->luaTable.empty()) ui->luaTable = "by_gameui";
    return ui;
}

void By_GameUI::Close() {
    if (By_GameUI* live = Instance.get()) {
        // With luaTable empty, By_CallCachedLuaFunc returns nil at once, so a call that still
        // reaches this component does nothing.
        live->m_dicLuaFunc.clear();
        live->m_pCacheState = nullptr;
        live->luaTable.clear();
        engine::destroy(live->sceneObject());
    }
    Instance = {};
}

namespace {
// Null when the root, the path or the component is missing, so callers need one check only.
template <class T>
T* componentAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->find(path) : nullptr;
    return t ? t->sceneObject()->get<T>() : nullptr;
}
}  // namespace

void By_GameUI::onCreate() {
    // OpenUI relies on this assignment, as it never sets Instance itself. It comes before Awake so
    // that the script can already reach the UI through Call.
    Instance = engine::Ref<By_GameUI>(this);
    if (engine::lua::LuaHost* svr = By_GlobalData::gameSvr) svr->runScript(kScript, false);
    if (luaTable.empty()) luaTable = "by_gameui";
    engine::lua::LuaHost* host = engine::lua::LuaHost::current();
    // Awake runs before the widget lookups below, so uiText, btnDebug and textDebug are not yet
    // filled in while it executes.
    if (!host || !host->table(luaTable)) LogManager::getInst()->LogError("By_GameUI: no script table " + luaTable);
    else CallLuaFunc("Awake", engine::ValueArray{engine::Value(transform())});
    uiText = engine::Ref<engine::Label>(componentAt<engine::Label>(transform(), "root/top_left/TollFrame"));
    btnDebug = engine::Ref<engine::Button>(componentAt<engine::Button>(transform(), "root/right/btn_debug"));
    textDebug = engine::Ref<engine::Label>(componentAt<engine::Label>(transform(), "root/right/btn_debug/Text"));
    if (engine::Button* b = btnDebug.get()) {
        // The handler holds a Ref instead of a bare pointer and does nothing once the component is
        // gone.
        engine::Ref<By_GameUI> self(this);
        b->onClick.add(engine::Callback<void()>([self] {
            if (By_GameUI* ui = self.get()) {
                ui->onBtnDebug();
                ui->CallLuaFunc("PlayDebugFunc", {});
            }
        }));
    }
}

void By_GameUI::onDestroy() {
    // Another instance may have registered itself in the meantime; its reference must survive the
    // end of this one.
    if (Instance.get() == this) Instance = {};
}

engine::Value By_GameUI::CallLuaFunc(const std::string& name, const engine::ValueArray& args) {
    return By_CallCachedLuaFunc(m_dicLuaFunc, m_pCacheState, luaTable, name, args);
}

engine::Value By_GameUI::Call(const std::string& name, const engine::ValueArray& args) {
    By_GameUI* ui = Instance.get();
    return ui ? ui->CallLuaFunc(name, args) : engine::Value();
}

std::string By_GameUI::TollgateFrameText(int32_t tollgateID, int32_t nowFrame, int32_t lineupID,
                                         int32_t randswatchID) {
    return "User :" + std::to_string(AppInfo::iUserId) + "\nTollgate: " + std::to_string(tollgateID) +
           "\nNowFrame: " + std::to_string(nowFrame) + "\nLineupID: " + std::to_string(lineupID) +
           "\nRandSwatchID: " + std::to_string(randswatchID);
}

void By_GameUI::ShowTollgateFrame(int32_t tollgateID, int32_t nowFrame, int32_t lineupID, int32_t randswatchID) {
    if (!BuildFlags::isDebugBuild) return;
    By_GameUI* ui = Instance.get();
    engine::Label* text = ui ? ui->uiText.get() : nullptr;
    if (text) text->setText(TollgateFrameText(tollgateID, nowFrame, lineupID, randswatchID));
}

void By_GameUI::DrawCollision(bool show) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    By_DrawLines* lines = cam->sceneObject()->get<By_DrawLines>();
    if (!lines) lines = cam->sceneObject()->add<By_DrawLines>();
    lines->ShowCollision(show);
}

void By_GameUI::onBtnDebug() {
    // The label names what the next press does: after the first press showCollision is true and
    // the text offers to hide the collision view.
    showCollision = !showCollision;
    engine::Label* label = textDebug.get();
    if (!label) label = componentAt<engine::Label>(transform(), "root/right/btn_debug/Text");
    if (label) label->setText(showCollision ? "隐藏碰撞" : "显示碰撞");
    DrawCollision(showCollision);
}
