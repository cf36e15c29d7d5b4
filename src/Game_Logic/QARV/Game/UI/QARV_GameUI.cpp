/*
 * Ties the script-drawn table screen to native code. OpenUI builds the screen object and adds the
 * component; onCreate runs the script, fetches its table and only then publishes the screen
 * through _self, which Instance() and the installed hooks rely on. Calls into the script end in
 * CallLuaFuncWithArgs, which looks a function up by name and keeps the reference. Close drops the
 * Lua references before it destroys the object, and onDestroy removes the score handler.
 */
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"

#include <exception>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/UI/QARV_DrawLines.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

// The native parts that call the screen by name reach it through these while
// it is open (they do nothing while it is not).
void QARV_GameUI::InstallHooks() {
    QARV_GameHooks::callGameUI = [](const std::string& name, QARV_PlayerNode* node) {
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc(name, node);
    };
    QARV_GameContain::s_services.callGameUI = [](const std::string& name, const std::vector<engine::Value>& args) {
        QARV_GameUI* ui = QARV_GameUI::Instance();
        if (!ui) return;
        // Up to four arguments travel in the shared arrays, so such a call builds no array of its
        // own. A longer list gets its own array below; arity 0 is then asked for just to give the
        // reference something to bind to.
        engine::ValueArray& slots = QARV_GameUI::s_args.ofArity(args.size() <= 4 ? args.size() : 0);
        if (args.size() > 4) {
            ui->CallLuaFuncWithArgs(name, engine::ValueArray(args));
            return;
        }
        QARV_SlotsClear clear(slots);
        for (size_t i = 0; i < args.size(); ++i) slots[i] = args[i];
        ui->CallLuaFuncWithArgs(name, slots);
    };
}

namespace {

template <class T>
T* componentAt(engine::Transform* root, const char* path) {
    // A missing root, path or component comes out as null, so callers can store the result and
    // test it at use.
    engine::Transform* t = root ? root->find(path) : nullptr;
    return t ? t->sceneObject()->get<T>() : nullptr;
}

}  // namespace

void QARV_GameUI::OpenUI() {
    if (Instance()) return;
    engine::AssetPtr asset = QARV_AssetLoader::sharedInst()->Load(QARV_GlobalData::strGamePath + "/game/ui/by_gameui_v");
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* parent = QARV_GlobalData::values.uiParent.get();
    // Without a template the screen is an empty child of the UI parent; the script still runs, but
    // the labels and the button may then be absent.
    engine::SceneObject* screen = tmpl ? engine::instantiateTemplate(*tmpl, parent ? parent->transform() : nullptr)
                                       : QARV_Tools::AddChild(parent, nullptr);
    if (!screen) return;
    screen->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    screen->transform()->setLocalRotation(engine::Quaternion::identity());
    screen->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    screen->add<QARV_GameUI>();
}

void QARV_GameUI::onCreate() {
    luaState = engine::lua::LuaHost::current();
    // The script has to run before the lookup below, since the table is expected to come from it.
    if (engine::lua::LuaHost* svr = QARV_GlobalData::values.gameSvr)
        svr->runScript(QARV_GlobalData::strGamePath + "/uiqv/game/uiqv@torvekby1_gameui", false);
    luaTable = luaState ? luaState->table(kTableName) : nullptr;
    if (!luaTable) {
        LogManager::getInst()->LogError(
            "[QARV_GameUI] Lua table 'torvekby1_gameui' 加载失败，请检查 Lua 脚本是否正确执行。");
        return;
    }
    // Published before Awake is called, so native code that the script reaches from there already
    // finds Instance(). A screen whose table was missing has returned above and is never
    // published.
    _self = engine::Ref<QARV_GameUI>(this);
    engine::Ref<QARV_GameUI> self(this);
    // The handler holds a Ref and tests it on each call instead of capturing this. It is kept in a
    // member because onDestroy needs the same handler to remove it.
    m_scoreHandler = engine::lua::Event<QARV_FishScoreEventInfo>::Handler([self](QARV_FishScoreEventInfo info) {
        if (QARV_GameUI* ui = self.get()) ui->OnFishScoreShown(info);
    });
    QARV_EffectManager::OnFishScoreShown.add(m_scoreHandler);
    CallLuaFunc("Awake", transform());
    uiText = componentAt<engine::Label>(transform(), "root/top_left/TollFrame");
    btnDebug = componentAt<engine::Button>(transform(), "root/top_left/test_debug/btn_debug");
    textDebug = componentAt<engine::Label>(transform(), "root/top_left/test_debug/btn_debug/Text");
    if (engine::Button* b = btnDebug.get()) {
        b->onClick.add(engine::Callback<void()>([self] {
            if (QARV_GameUI* ui = self.get()) {
                ui->onBtnDebug();
                ui->CallLuaFunc("PlayDebugFunc");
            }
        }));
    }
}

void QARV_GameUI::onDestroy() {
    if (m_scoreHandler) QARV_EffectManager::OnFishScoreShown.remove(m_scoreHandler);
    // After Close a newer screen may already be published; the comparison keeps the old one from
    // clearing it.
    if (_self.get() == this) _self = nullptr;
}

engine::Value QARV_GameUI::CallLuaFuncWithArgs(const std::string& funcName, const engine::ValueArray& args) {
    if (!luaTable) return {};
    try {
        auto it = m_dicLuaFunc.find(funcName);
        // Only functions that were found are remembered, so a missing one is looked up again on
        // each call. A remembered one stays in use until Close, even if the script later assigns
        // another function to that field.
        if (it == m_dicLuaFunc.end()) {
            engine::lua::FunctionRef fn = QARV_Script::FieldFunction(luaTable, funcName);
            if (!fn) return {};
            it = m_dicLuaFunc.emplace(funcName, std::move(fn)).first;
        }
        return QARV_Script::FirstResult(it->second, args);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("QARV_GameUI " + funcName + " failed: " + e.what());
        return {};
    }
}

void QARV_GameUI::ShowTollgateFrame(int32_t tollgateID, int32_t nowFrame, int32_t lineupID, int32_t randswatchID) {
    QARV_GameUI* ui = Instance();
    engine::Label* text = ui ? ui->uiText.get() : nullptr;
    if (!text) return;
    text->setText("User :" + std::to_string(AppInfo::iUserId) + "\nTollgate: " + std::to_string(tollgateID) +
                  "\nNowFrame: " + std::to_string(nowFrame) + "\nLineupID: " + std::to_string(lineupID) +
                  "\nRandSwatchID: " + std::to_string(randswatchID));
}

void QARV_GameUI::onBtnDebug() {
    showCollision = !showCollision;
    // The caption offers the next action, not the current state: while outlines show, it reads
    // "hide collision".
    if (engine::Label* label = textDebug.get()) label->setText(showCollision ? kShowCollisionText : kHideCollisionText);
    QARV_DrawLines::DrawCollision(showCollision);
}

void QARV_GameUI::Close() {
    // With the table gone, a call arriving before the object is really destroyed returns nil
    // instead of entering the script. Clearing _self lets OpenUI make a new screen at once.
    luaTable.reset();
    m_dicLuaFunc.clear();
    if (_self.get() == this) _self = nullptr;
    engine::destroy(sceneObject());
}

void QARV_GameUI::OnFishScoreShown(const QARV_FishScoreEventInfo& info) {
    CallLuaFunc("OnFishScoreShown", info.fishType, info.scoreAmount, info.shotBet);
}
