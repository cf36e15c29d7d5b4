/*
 * Shows the beginner tips over the fishing table, with one live overlay at a time. The answer of
 * the script's Awake picks the mode in onCreate: CallFunc either passes names on to the script
 * table or dispatches to the tips written here. Each of these brings up its node through AddShow,
 * and CloseGuide hides what was queued. All but showSelfSiteTips also store a shown flag in the
 * preferences and set guideStatus. While disableMask is set CloseGuide does nothing, so tips that
 * demand a button press set it and their handlers clear it before closing.
 */
#include "Game_Logic/By/Shared/By_GuideUI.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "PexaBase5/LocalizationHelper.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Messages.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "Game_Logic/By/Data/By_BetProfiles.h"

#include <functional>

namespace {

// A cache of 0 means not known yet, so a stored 0 is read again on each call, while a stored 1 is
// read once and then answered from the cache. The key ends in the user id: user 42 has
// "show_lock_tip_42".
bool storedFlag(int32_t& cache, const std::string& key) {
    if (cache == 0) cache = engine::appPrefs().getInt(key + std::to_string(AppInfo::iUserId), 0);
    return cache > 0;
}

}  // namespace

By_GuideUI* By_GuideUI::Instance() {
    // Reading the instance has a side effect: when no overlay is alive, one is built. The result
    // can be null, so callers must check it.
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
    // The canvas needs the UI camera of the running scene, which a template cannot hold.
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

// These are the same seven names that CallFunc dispatches without a script; a new tip has to be
// added in both places.
bool By_GuideUI::IsTipName(const std::string& name) {
    static const char* const kTips[] = {"showCannon", "showFire",   "showCatchTip",    "showUnlock",
                                        "showLock",   "showSummon", "showSelfSiteTips"};
    for (const char* t : kTips)
        if (name == t) return true;
    return false;
}

engine::Value By_GuideUI::CallFunc(const std::string& name, const std::optional<engine::ValueArray>& args) {
    if (!useLua) {
        // A fixed table: a script names a tip, never an arbitrary method.
        const engine::Value a = args ? engine::Value(*args) : engine::Value();
        if (name == "showCannon") showCannon(a);
        else if (name == "showFire") showFire();
        else if (name == "showCatchTip") showCatchTip(a);
        else if (name == "showUnlock") showUnlock();
        else if (name == "showLock") showLock();
        else if (name == "showSummon") showSummon();
        else if (name == "showSelfSiteTips" && a.isArray() && a.asArray().size() >= 2 && a.asArray()[0].isInt() &&
                 a.asArray()[1].isInt())
            showSelfSiteTips(int32_t(a.asArray()[0].asInt()), a.asArray()[1].asInt());
        else LogManager::getInst()->LogError("By_GuideUI.CallFunc: no tip " + name + " with these arguments");
        return {};
    }
    // The script always gets an argument list; leaving out the arguments becomes an empty one.
    return By_CallCachedLuaFunc(m_dicLuaFunc, m_pCacheState, luaTable, name, args.value_or(engine::ValueArray{}));
}

bool By_GuideUI::isShowedCatchTip() { return storedFlag(catchTip, "show_catch_tip_"); }
bool By_GuideUI::isShowedCannon() { return storedFlag(cannonFlag, "show_cannon_count_"); }
bool By_GuideUI::isShowedSummon() { return storedFlag(summonFlag, "show_summon_tip_"); }
bool By_GuideUI::isShowedLock() { return storedFlag(lockFlag, "show_lock_tip_"); }

bool By_GuideUI::isShowedFire() { return storedFlag(fireFlag, "show_fire_count_"); }
bool By_GuideUI::isShowedUnlock() { return storedFlag(unlockFlag, "show_unlock_tip_"); }

namespace {
// Tolerates a null root and a missing path, so the text and size helpers built on it simply skip
// nodes that a template lacks.
engine::SceneObject* at(engine::SceneObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

void setText(engine::SceneObject* root, const std::string& path, const std::string& text) {
    if (engine::SceneObject* go = at(root, path))
        if (auto* label = go->get<engine::Label>()) label->setText(text);
}

// A tip's label and its background, sized around the text.
void fitTip(engine::SceneObject* root, const std::string& background, const std::string& label, float bx, float by) {
    By_GuideUI::SetImageWH(at(root, background + "/" + label), at(root, background), bx, by);
}

std::shared_ptr<By_PlayerNode> ownNode() { return By_TableItem::SelfNode(); }

// "key" + the own player's user id: where the tips write their flags.
void store(const std::string& key, int32_t value, int32_t userId) {
    engine::appPrefs().setInt(key + std::to_string(userId), value);
}

// Without an own player node at the table, the flags go under the logged-in user's id.
int32_t ownUserId() {
    const auto self = ownNode();
    return self ? self->iUserID : AppInfo::iUserId;
}

// The cannon tip shows the player's own gun: the first frame of its sheet.
void showGunImage(engine::SceneObject* cannon, int64_t weaponId) {
    // Weapon id 0 leaves the picture as the template has it. Id 3 would load
    // "by/common/texture/qp_gun_3".
    if (weaponId == 0 || !cannon) return;
    engine::Transform* t = cannon->transform()->find("gun_info/btn_gun");
    auto* image = t ? t->sceneObject()->get<engine::Image>() : nullptr;
    if (!image) return;
    const std::string path = "by/common/texture/qp_gun_" + std::to_string(weaponId);
    auto tex = AssetCache::textureOf(By_AssetLoader::Load(path));
    if (!tex) return;  // the loader logged it
    image->setSprite(std::make_shared<engine::Sprite>(path, tex, engine::AssetRect{0, 0, 240, 216}, 0.5f, 0.5f));
}

// The two numbers of a tip's argument array, or none (logged) when it is not one.
std::optional<std::pair<int64_t, int64_t>> twoNumbers(const engine::Value& args, const char* tip) {
    // Extra elements are ignored, but both of the first two must be integers; a float or a numeric
    // string is refused.
    if (args.isArray() && args.asArray().size() >= 2 && args.asArray()[0].isInt() && args.asArray()[1].isInt())
        return std::pair{args.asArray()[0].asInt(), args.asArray()[1].asInt()};
    LogManager::getInst()->LogError(std::string("By_GuideUI.") + tip + ": arguments are not two numbers");
    return std::nullopt;
}
}  // namespace

void By_GuideUI::onCreate() {
    // Set before the script runs: if Awake asks for the overlay, Instance finds this one and does
    // not build a second.
    _self = engine::Ref<By_GuideUI>(this);
    if (engine::lua::LuaHost* svr = By_GlobalData::gameSvr) svr->runScript(kScript, false);
    if (luaTable.empty()) luaTable = "by_guideui";
    engine::lua::LuaHost* host = engine::lua::LuaHost::current();
    if (!host || !host->table(luaTable)) {
        LogManager::getInst()->LogError("By_GuideUI: no script table " + luaTable);
        useLua = false;
    } else {
        const engine::Value answer = By_CallCachedLuaFunc(m_dicLuaFunc, m_pCacheState, luaTable, "Awake",
                                                          engine::ValueArray{engine::Value(transform())});
        // Only a boolean true hands the tips to the script. Nil, which is also what a missing or
        // failing Awake gives, keeps the tips written here.
        useLua = answer.isBool() && answer.asBool();
    }
    // In script mode the node fields stay empty and no button is wired here; the script is in
    // charge of the overlay.
    if (useLua) return;
    auto click = [this](const char* path, std::function<void(By_GuideUI&)> action) {
        onClick(at(sceneObject(), path), std::move(action));
    };
    // Every node starts hidden, the common root included, and AddShow turns on what a tip needs.
    auto find = [this](engine::Ref<engine::SceneObject>& field, const char* path) {
        field = engine::Ref<engine::SceneObject>(at(sceneObject(), path));
        if (field) field->setActive(false);
    };
    find(objRoot, "root");
    find(objCannon, "root/bottom/gun");
    find(objFire, "root/center/fish_guide");
    find(objCatchTip, "root/center/attack");
    find(objUnlock, "root/right/unlock");
    find(objLock, "root/right/btn_lock");
    find(objSummon, "root/right/btn_call");
    click("root/mask", [](By_GuideUI& g) { g.onMaskClick(); });
    click("root/center/attack/btn_ok/bg", [](By_GuideUI& g) {
        By_GameUI::Call("showFishExplain");
        // CloseGuide returns early while disableMask is set, so the flag has to be cleared first
        // or the tip would stay on screen. The other button handlers keep the same order.
        g.disableMask = false;
        g.CloseGuide();
    });
    click("root/center/attack/btn_exit/bg", [](By_GuideUI& g) {
        g.disableMask = false;
        g.CloseGuide();
    });
}

// False means the node or its Button is missing. Callers store the result as their wired flag, so
// a failed attempt is repeated at the next show, while a success is never wired twice.
bool By_GuideUI::onClick(engine::SceneObject* obj, std::function<void(By_GuideUI&)> action) {
    auto* button = obj ? obj->get<engine::Button>() : nullptr;
    if (!button) return false;
    // The button can outlive this component, so the handler checks a Ref at the time of the click.
    engine::Ref<By_GuideUI> me(this);
    button->onClick.add(engine::Callback<void()>([me, action = std::move(action)] {
        if (By_GuideUI* g = me.get()) action(*g);
    }));
    return true;
}

void By_GuideUI::SetImageWH(engine::SceneObject* label, engine::SceneObject* background, float biasX, float biasY) {
    auto* text = label ? label->get<engine::Label>() : nullptr;
    auto* rect = background ? dynamic_cast<engine::RectTransform*>(background->transform()) : nullptr;
    if (!text || !rect) return;
    const engine::Vector3 scale = label->transform()->localScale();
    // The preferred size is in the label's own units, hence the scale. A 200 by 30 text at scale
    // 0.5 with biases 40 and 40 gives a background of 140 by 55.
    rect->setSizeDelta({biasX + scale.x * text->preferredWidth(), biasY + scale.y * text->preferredHeight()});
}

void By_GuideUI::onMaskClick() {
    // Closing comes first because showFire gives up while a guide is showing. With disableMask
    // set, this call changes nothing.
    CloseGuide();
    if (!fireAfterMask) return;
    // Cleared before the call, so the fire tip follows one mask click and the next click just
    // closes.
    fireAfterMask = false;
    fireTimerId = -1;
    CallFunc("showFire", std::nullopt);
}

void By_GuideUI::AddShow(engine::SceneObject* obj) {
    if (!obj) return;
    obj->setActive(true);
    // CloseGuide walks this queue, so a node switched on without passing through here would not be
    // hidden again.
    showQueue.emplace_back(obj);
    disableClickTime = engine::Time::realtimeSinceStartup();
    // The tips sit below the root, which onCreate and CloseGuide switch off; without this line the
    // node would be active but invisible.
    if (objRoot) objRoot->setActive(true);
}

void By_GuideUI::CloseGuide() {
    if (disableMask) return;
    for (auto& o : showQueue)
        if (o) o->setActive(false);
    if (objRoot) objRoot->setActive(false);
    guideStatus = 0;
}

void By_GuideUI::showCannon(const engine::Value& args) {
    const auto nums = twoNumbers(args, "showCannon");
    if (!nums) return;
    // Stored before the tests below, so the flag is also set for players who do not get to see the
    // tip. Only bad arguments leave it untouched.
    store("show_cannon_count_", 1, ownUserId());
    const auto self = ownNode();
    // The tip is for a player who has not fired yet and whose highest bet is still 1.
    if (!self || self->iTotalShotNum != 0 || self->maxBetValue() != 1) return;
    engine::SceneObject* cannon = objCannon.get();
    showGunImage(cannon, nums->first);
    // The tip moves to the side of the player's gun: a cTableNumExtra of 1 puts it at x 230, a
    // value of 2 at -230.
    if (cannon) cannon->transform()->setLocalPosition({self->cTableNumExtra % 2 == 1 ? 230.0f : -230.0f, 0, 0});
    guideStatus = 1;
    fireAfterMask = true;
    AddShow(cannon);
    setText(sceneObject(), "root/bottom/gun/gun_guide/info", LocalizationHelper::GetTip("fish.guide.show.cannon"));
    changeBetValue(nums->second);
    fitTip(sceneObject(), "root/bottom/gun/gun_guide", "info", 40, 40);
}

void By_GuideUI::showFire() {
    if (isShowingGuide()) return;
    store("show_fire_count_", 1, ownUserId());
    // The cache is set along with the stored value, so isShowedFire, which the later tips wait
    // for, is true at once.
    fireFlag = 1;
    guideStatus = 2;
    AddShow(objFire.get());
    setText(sceneObject(), "root/center/fish_guide/bg/info", LocalizationHelper::GetTip("fish.guide.click.fire"));
    fitTip(sceneObject(), "root/center/fish_guide/bg", "info", 40, 40);
}

void By_GuideUI::showCatchTip(const engine::Value& args) {
    const auto nums = twoNumbers(args, "showCatchTip");
    const auto self = ownNode();
    // Everything is tested before anything is stored, so a refused call leaves the tip available
    // for a later one.
    if (!nums || isShowingGuide() || !self || self->maxBetValue() != 1 || !isShowedFire()) return;
    store("show_catch_tip_", 1, AppInfo::iUserId);
    catchTip = 1;
    const int64_t a = nums->first;
    const int32_t b = int32_t(nums->second);
    // The text takes the second number first and then the product: arguments 5 and 10 fill in "10"
    // and "50".
    setText(sceneObject(), "root/center/attack/content",
            LocalizationHelper::GetFormatTip("fish.guide.catch.tip", {std::to_string(b), std::to_string(a * b)}));
    // A click on the mask no longer closes the tip; it takes one of the two buttons wired in
    // onCreate.
    disableMask = true;
    guideStatus = 3;
    AddShow(objCatchTip.get());
}

void By_GuideUI::showUnlock() {
    const auto self = ownNode();
    if (isShowingGuide() || !self || self->maxBetValue() != 1 || !isShowedFire()) return;
    store("show_unlock_tip_", 1, ownUserId());
    store("guide_step_", 5, ownUserId());
    unlockFlag = 1;
    // A missing row is logged but does not stop the tip; its two numbers are left blank.
    const auto row = By_BetProfiles::GetUnlockBetInfo(1);
    if (!row) LogManager::getInst()->LogError("By_GuideUI.showUnlock: the bet table has no row 1");
    engine::SceneObject* root = sceneObject();
    objGun = engine::Ref<engine::SceneObject>(at(root, "root/left/unlock"));
    objGunInfo = engine::Ref<engine::SceneObject>(at(root, "root/left/unlock/btn_unlock"));
    objGunTip = engine::Ref<engine::SceneObject>(at(root, "root/left/unlock/unlock_guide"));
    setText(root, "root/left/unlock/unlock/name", LocalizationHelper::GetTip("fish.guide.unlock.name"));
    engine::SceneObject* info = objGunInfo.get();
    setText(info, "name", LocalizationHelper::GetTip("fish.guide.unlock.bet"));
    setText(info, "unlock_num", row ? std::to_string(row->goldValue) : "");
    setText(info, "coin/name (1)", LocalizationHelper::GetTip("fish.guide.unlock.get"));
    setText(info, "coin/coin_num", row ? std::to_string(row->unlockAwardGold) : "");
    // The tip text marks its line breaks with '|'. They must be replaced before SetImageWH
    // measures the label.
    std::string tip = LocalizationHelper::GetTip("fish.guide.unlock.tip");
    for (char& c : tip)
        if (c == '|') c = '\n';
    setText(objGunTip.get(), "info", tip);
    SetImageWH(at(objGunTip.get(), "info"), objGunTip.get(), 40, 40);
    guideStatus = 4;
    AddShow(objUnlock.get());
    disableMask = true;

    // The label, the button widening out, then the hint; the button acts once all are in.
    engine::Tweens::attachToHost();
    auto seq = engine::Tweens::sequence();
    // The alpha drops to 0 when the sequence is built, not when the fade's turn comes, so the hint
    // stays invisible during the earlier steps. Null for a node without a UiGroup, and the step is
    // then left out.
    auto fadeIn = [](engine::SceneObject* obj) -> engine::TweenPtr {
        auto* group = obj ? obj->get<engine::UiGroup>() : nullptr;
        if (!group) return nullptr;
        group->alpha = 0;
        return engine::tween::fade(group, 1, 0.5f);
    };
    if (auto t = fadeIn(at(objGun.get(), "unlock"))) seq->append(t);
    engine::Ref<engine::SceneObject> gunInfo = objGunInfo;
    if (gunInfo) {
        // Widening starts from a scale of 0.01 set at this step's turn. Only x is animated; y and
        // z keep the template's values. With all three steps present the sequence lasts 1.5
        // seconds.
        seq->appendCallback([gunInfo] {
            if (engine::SceneObject* o = gunInfo.get()) {
                o->setActive(true);
                engine::Vector3 sc = o->transform()->localScale();
                o->transform()->setLocalScale({0.01f, sc.y, sc.z});
            }
        });
        seq->append(engine::Tweens::to<float>(
            [gunInfo] { return gunInfo ? gunInfo->transform()->localScale().x : 1.0f; },
            [gunInfo](float x) {
                if (engine::SceneObject* o = gunInfo.get()) {
                    engine::Vector3 sc = o->transform()->localScale();
                    o->transform()->setLocalScale({x, sc.y, sc.z});
                }
            },
            1.0f, 0.5f));
    }
    if (auto t = fadeIn(objGunTip.get())) seq->append(t);
    engine::Ref<By_GuideUI> me(this);
    seq->appendCallback([me] {
        By_GuideUI* g = me.get();
        // The sequence is built at each show, but the click handler may be added only once, or a
        // single press would call UnlockBet several times.
        if (!g || g->unlockWired_) return;
        g->unlockWired_ = g->onClick(g->objGunInfo.get(), [](By_GuideUI& guide) {
            By_GameUI::Call("showUnlockUI");
            guide.disableMask = false;
            guide.CloseGuide();
            if (const auto node = ownNode()) node->UnlockBet();
        });
    });
}

void By_GuideUI::showLock() {
    const auto self = ownNode();
    if (isShowingGuide() || !self || By_UserInfo::GetPropNum(10301) < 1) return;
    // The first call that gets this far records the shot total as a baseline, and the tip waits
    // for ten more shots: with a baseline of 30 it can appear from 40 on. A total of 0 leaves the
    // baseline open for a later call.
    if (shotLimit == 0) shotLimit = self->iTotalShotNum;
    if (self->iTotalShotNum - shotLimit <= 9 || !isShowedFire()) return;
    store("show_lock_tip_", 1, ownUserId());
    store("guide_step_", 6, ownUserId());
    lockFlag = 1;
    disableMask = true;
    guideStatus = 5;
    showSkillTip(objLock.get(), 10301, "lock_guide", "fish.guide.show.lock", 40, 102, lockWired_);
}

void By_GuideUI::showSummon() {
    const auto self = ownNode();
    // Unlike the lock tip, this one does not wait for a number of shots; one prop and a fire tip
    // already shown are enough.
    if (isShowingGuide() || !self || By_UserInfo::GetPropNum(10300) <= 0 || !isShowedFire()) return;
    store("show_summon_tip_", 1, ownUserId());
    summonFlag = 1;
    disableMask = true;
    guideStatus = 6;
    showSkillTip(objSummon.get(), 10300, "call_guide/bg", "fish.guide.show.summon", 50, 108, summonWired_);
}

// Shared by the lock and summon tips. The wired flag comes in by reference, so each button
// remembers for itself whether it has its handler. The count and text are refreshed at every show,
// even when the handler is already in place.
void By_GuideUI::showSkillTip(engine::SceneObject* button, int32_t propId, const char* guide, const char* textKey,
                              float biasY, int32_t skill, bool& wired) {
    AddShow(button);
    setText(button, "num", std::to_string(By_UserInfo::GetPropNum(propId)));
    setText(button, std::string(guide) + "/info", LocalizationHelper::GetTip(textKey));
    fitTip(button, guide, "info", 40, biasY);
    if (wired) return;
    // The prop pays for the skill (cost type 2).
    wired = onClick(button, [skill](By_GuideUI& g) {
        g.disableMask = false;
        g.CloseGuide();
        // The player node is looked up at the click, since it may have changed or gone since the
        // tip appeared.
        if (const auto node = ownNode()) node->UseSkillReq(skill, 2);
    });
}

void By_GuideUI::showSelfSiteTips(int32_t weaponId, int64_t bet) {
    if (!bShowSelfSite) return;
    // CallFunc leads back here only when useLua is false, so passing the call on to the script
    // cannot loop.
    if (useLua) {
        CallFunc("showSelfSiteTips", engine::ValueArray{engine::Value(weaponId), engine::Value(bet)});
        return;
    }
    engine::SceneObject* cannon = objCannon.get();
    showGunImage(cannon, weaponId);
    if (const auto self = ownNode(); self && cannon)
        cannon->transform()->setLocalPosition({self->cTableNumExtra % 2 == 1 ? 230.0f : -230.0f, 0, 0});
    AddShow(cannon);
    // The fire tip follows the mask click only for a player who has not had it yet.
    fireAfterMask = !isShowedFire();
    setText(sceneObject(), "root/bottom/gun/gun_guide/info", LocalizationHelper::GetTip("fish.guide.show.cannon"));
    changeBetValue(bet);
    fitTip(sceneObject(), "root/bottom/gun/gun_guide", "info", 40, 40);
}

void By_GuideUI::changeBetValue(int64_t bet) {
    engine::Transform* t = sceneObject() ? sceneObject()->transform()->find("root/bottom/gun/gun_info/bet/num") : nullptr;
    if (auto* label = t ? t->sceneObject()->get<engine::Label>() : nullptr) label->setText(std::to_string(bet));
}

// Zero makes each isShowed getter read the preferences again, under the user id valid at that
// moment. The stored flags themselves are not touched, so tips already shown stay shown.
void By_GuideUI::ResetFlags() {
    catchTip = 0;
    cannonFlag = 0;
    summonFlag = 0;
    lockFlag = 0;
    fireFlag = 0;
    unlockFlag = 0;
    fireTimerId = -1;
}
