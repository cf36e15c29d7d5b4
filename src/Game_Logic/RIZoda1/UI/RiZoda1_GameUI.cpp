/*
 * Connects the play scene's script table with native game code. onCreate registers the component
 * in _self, runs the script, calls its Awake and binds the controls; from then on, events from the
 * game reach the script by function name through Call. installHooks hands these entry points to
 * the session, handler and stage classes as function objects. Each of them looks up the live
 * instance at call time, so an event that arrives without an interface is dropped.
 */
#include "Game_Logic/RIZoda1/UI/RiZoda1_GameUI.h"

#include <charconv>

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GameLogicRunner.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_UiKit.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

// Returns the live interface if there is one, so repeated calls do not stack templates. _self is
// filled in by onCreate, not here.
RiZoda1_GameUI* RiZoda1_GameUI::OpenUI() {
    if (RiZoda1_GameUI* live = _self.get()) return live;
    engine::SceneObject* go = rizui::addTemplate(RiZoda1_GlobalData::strGamePath + "/game/ui/by_gameui",
                                                 RiZoda1_GlobalData::uiParent.get());
    if (!go) return nullptr;
    return go->add<RiZoda1_GameUI>();
}

void RiZoda1_GameUI::Close() {
    m_dicLuaFunc.clear();
    luaTable.reset();
    luaState = nullptr;
    // Cleared here and not left to onDestroy, so Instance stops returning this component at once.
    // The comparison keeps an old component from unregistering a newer one.
    if (_self.get() == this) _self = {};
    engine::destroy(sceneObject());
}

engine::Value RiZoda1_GameUI::CallLuaFunc(const std::string& funcName, const engine::ValueArray& args) {
    return rizui::callCached(m_dicLuaFunc, luaState, kTableName, funcName, args, "RiZoda1_GameUI");
}

engine::Value RiZoda1_GameUI::Call(const std::string& funcName, const engine::ValueArray& args) {
    RiZoda1_GameUI* ui = _self.get();
    return ui ? ui->CallLuaFunc(funcName, args) : engine::Value();
}

void RiZoda1_GameUI::onCreate() {
    _self = engine::Ref<RiZoda1_GameUI>(this);
    luaState = RiZoda1_GlobalData::gameSvr;
    if (luaState) {
        // The script has to run before the lookup, since the table is fetched by name right after
        // it.
        luaState->runScript(RiZoda1_GlobalData::strGamePath + "/uiqv/game/uiqv@by_gameui", false);
        luaTable = luaState->table(kTableName);
    }
    if (!luaTable) LogManager::getInst()->LogError(std::string("RiZoda1_GameUI: no script table ") + kTableName);
    else CallLuaFunc("Awake", engine::ValueArray{engine::Value(transform())});

    uiText = rizui::componentAt<engine::Label>(transform(), "root/top_left/TollFrame");
    btnDebug = rizui::componentAt<engine::Button>(transform(), "root/right/btn_debug");
    textDebug = rizui::componentAt<engine::Label>(transform(), "root/right/btn_debug/Text");
    engine::Ref<RiZoda1_GameUI> self(this);
    // The handler holds a Ref and checks it on each click, so a click after the component is gone
    // does nothing. The native action runs before the script hook; the fish buttons pass no hook
    // because makeTestFish calls the script itself.
    auto wire = [self](engine::Button* b, void (RiZoda1_GameUI::*action)(), const char* hook) {
        if (!b) return;
        b->onClick.add([self, action, hook] {
            if (RiZoda1_GameUI* ui = self.get()) {
                (ui->*action)();
                if (hook) ui->CallLuaFunc(hook, {});
            }
        });
    };
    wire(btnDebug.get(), &RiZoda1_GameUI::onBtnDebug, "PlayDebugFunc");
    // The test fish controls are bound in this one game only; elsewhere their references stay
    // empty and makeTestFish just logs a warning.
    if (RiZoda1_GlobalData::GAME_ID != RiZoda1_GlobalData::BY_PLUS1) return;
    m_inputFishName = rizui::componentAt<engine::TextInput>(transform(), "root/right/fishnum");
    btnShowFish = rizui::componentAt<engine::Button>(transform(), "root/right/btn_ok");
    btnAddFish = rizui::componentAt<engine::Button>(transform(), "root/right/btn_add");
    wire(btnShowFish.get(), &RiZoda1_GameUI::onBtnCreateFish, nullptr);
    wire(btnAddFish.get(), &RiZoda1_GameUI::onBtnAddFish, nullptr);
}

void RiZoda1_GameUI::onDestroy() {
    if (_self.get() == this) _self = {};
}

void RiZoda1_GameUI::onBtnDebug() {
    showCollision = !showCollision;
    // The label names what the next press will do: while the outlines are visible it offers to
    // hide them.
    if (engine::Label* label = textDebug.get()) label->setText(showCollision ? "隐藏碰撞" : "显示碰撞");
    if (RiZoda1_EffectManager* effects = RiZoda1_EffectManager::Instance()) effects->DrawCollision(showCollision);
}

// `n` is written only on success. "007" gives 7, while "12a", " 12", "+5", "0" and "127" are all
// refused.
bool RiZoda1_GameUI::parseTestFish(const std::string& text, int32_t& n) {
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    if (v < kMinTestFish || v > kMaxTestFish) return false;
    n = v;
    return true;
}

void RiZoda1_GameUI::makeTestFish(const char* hook) {
    engine::TextInput* input = m_inputFishName.get();
    int32_t n = 0;
    if (!input || !parseTestFish(input->text(), n)) {
        LogManager::getInst()->LogWarning("RiZoda1_GameUI: no test fish for that number");
        return;
    }
    RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
    // Without a game or that layer the fish is still created and handed to the script; it just
    // gets no parent.
    engine::SceneObject* layer =
        game && game->m_fishContain ? game->m_fishContain->GetFishContainById(kTestFishLayer) : nullptr;
    const std::string path = RiZoda1_EditorPath::FISH_MODEL_LOAD + std::to_string(n);
    const engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(path);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* fish = tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
    // The path was built from a valid number, but the model may still fail to load or not be a
    // template; then the script is not called.
    if (!fish) return;
    fish->transform()->setPosition({0, 0, 0});
    fish->transform()->setRotation(engine::Quaternion::identity());
    if (layer) fish->transform()->setParent(layer->transform(), true);
    fish->setName("test_fish_" + std::to_string(n));
    CallLuaFunc(hook, engine::ValueArray{engine::Value(fish), engine::Value(n)});
}

// Static, so it can be installed as a plain function pointer; without a live interface or label
// the call has no effect.
void RiZoda1_GameUI::ShowTollgateFrame(int32_t tollgateID, int32_t nowFrame, int32_t lineupID, int32_t randswatchID) {
    RiZoda1_GameUI* ui = _self.get();
    engine::Label* text = ui ? ui->uiText.get() : nullptr;
    if (!text) return;
    text->setText("User :" + std::to_string(AppInfo::iUserId) + "\nTollgate: " + std::to_string(tollgateID) +
                  "\nNowFrame: " + std::to_string(nowFrame) + "\nLineupID: " + std::to_string(lineupID) +
                  "\nRandSwatchID: " + std::to_string(randswatchID));
}

// The hooks hold no instance, so they stay valid when the interface closes and reach the next one
// that opens. Installing them again just overwrites the same slots.
void RiZoda1_GameUI::installHooks() {
    auto forward = [](const std::string& name, const std::vector<engine::Value>& args) {
        return Call(name, engine::ValueArray(args));
    };
    RiZoda1_HandlerHooks::callGameUI = forward;
    RiZoda1_FishUdpLogic::s_services.callGameUI = forward;
    RiZoda1_GameContain::s_services.callGameUI = forward;
    RiZoda1_FishTollGate::s_showTollgateFrame = &ShowTollgateFrame;
    RiZoda1_GameLogicRunner::s_openUI = [] { OpenUI(); };
}
