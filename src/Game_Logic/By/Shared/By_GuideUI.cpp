#include "Game_Logic/By/Shared/By_GuideUI.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Messages.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace {

bool storedFlag(int32_t& cache, const std::string& key) {
    if (cache == 0) cache = engine::appPrefs().getInt(key + std::to_string(AppInfo::iUserId), 0);
    return cache > 0;
}

}  // namespace

By_GuideUI* By_GuideUI::Instance() {
    if (By_GuideUI* live = _self.get()) return live;
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(By_AssetLoader::Load(kTemplate));
    if (!tmpl) {
        LogManager::getInst()->LogError(std::string("By_GuideUI: no overlay ") + kTemplate);
        return nullptr;
    }
    engine::SceneObject* parent = By_GlobalData::uiParent.get();
    engine::SceneObject* go = engine::instantiateTemplate(*tmpl, parent ? parent->transform() : nullptr);
    if (!go) return nullptr;
    go->transform()->setLocalPosition({0, 0, 0});
    go->transform()->setLocalScale({1, 1, 1});
    if (auto* canvas = go->get<engine::Canvas>()) canvas->setWorldCamera(By_GlobalData::uiCamera.get());
    if (Bs_AgentConf::isWinAgent())
        UIHelper::SetCanvasResolution(go, Bs_GlobalData::pResolution.x, Bs_GlobalData::pResolution.y);
    By_GuideUI* self = go->add<By_GuideUI>();
    _self = engine::Ref<By_GuideUI>(self);
    return self;
}

void By_GuideUI::Close() {
    if (By_GuideUI* live = _self.get()) engine::destroy(live->sceneObject());
    _self = {};
}

engine::Value By_GuideUI::CallFunc(const std::string& name, const std::optional<engine::ValueArray>& args) {
    if (!useLua) {
        engine::sendMessage(*sceneObject(), name, args ? engine::Value(*args) : engine::Value());
        return {};
    }
    return By_CallCachedLuaFunc(m_dicLuaFunc, m_pCacheState, luaTable, name, args.value_or(engine::ValueArray{}));
}

bool By_GuideUI::isShowedCatchTip() { return storedFlag(catchTip, "show_catch_tip_"); }
bool By_GuideUI::isShowedCannon() { return storedFlag(cannonTip, "show_cannon_count_"); }
bool By_GuideUI::isShowedSummon() { return storedFlag(summonTip, "show_summon_tip_"); }
bool By_GuideUI::isShowedLock() { return storedFlag(lockFlag, "show_lock_tip_"); }

void By_GuideUI::showSelfSiteTips(int32_t weaponId, int64_t bet) {
    if (!bShowSelfSite) return;
    if (useLua) {
        CallFunc("showSelfSiteTips", engine::ValueArray{engine::Value(weaponId), engine::Value(bet)});
        return;
    }
    changeBetValue(bet);
}

void By_GuideUI::changeBetValue(int64_t bet) {
    engine::Transform* t = sceneObject() ? sceneObject()->transform()->find("root/bottom/gun/gun_info/bet/num") : nullptr;
    if (auto* label = t ? t->sceneObject()->get<engine::Label>() : nullptr) label->setText(std::to_string(bet));
}

void By_GuideUI::ResetFlags() {
    catchTip = 0;
    cannonTip = 0;
    summonTip = 0;
    lockFlag = 0;
    fireTimerId = -1;
}
