/*
 * Shows the beginner tips of the play scene, driven by the script table or by the native code
 * here; the answer of the script's Awake decides which, and CallFunc routes calls by name
 * accordingly. In native mode guideStatus holds the tip on screen: showFire and the later tips
 * start only at 0, and CloseGuide sets it back. Seen tips are stored per user in the prefs with
 * static copies in memory. The fire tip comes first, since the catch, unlock, lock and summon tips
 * all require its flag.
 */
#include "Game_Logic/RIZoda1/UI/RiZoda1_GuideUI.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_WeaponHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_GameUI.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/core/Messages.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using rizui::objectAt;

// The stored flag of a tip, read while the cached copy is 0.
bool storedFlag(int32_t& cache, const char* key) {
    // A copy of 0 means unseen or not read yet, so the prefs are asked again each time; once
    // positive, the copy answers alone.
    if (cache == 0) cache = engine::appPrefs().getInt(key + std::to_string(AppInfo::iUserId), 0);
    return cache > 0;
}

engine::Label* labelAt(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* go = objectAt(root ? root->transform() : nullptr, path);
    return go ? go->get<engine::Label>() : nullptr;
}

void setText(engine::SceneObject* root, const std::string& path, const std::string& text) {
    if (engine::Label* label = labelAt(root, path)) label->setText(text);
}

// Texts in a tip sized to fit: its label and the image behind it.
void sizeTo(engine::SceneObject* root, const std::string& labelPath, const std::string& imagePath,
            engine::Vector2 bias) {
    RiZoda1_GuideUI::SetImageWH(labelAt(root, labelPath), objectAt(root ? root->transform() : nullptr, imagePath),
                                bias);
}

// Two whole numbers of an argument array; none (logged) for any other shape.
std::optional<std::pair<int64_t, int64_t>> pairOf(const engine::Value& v, const char* tip) {
    // Elements past the second are ignored. The caller shows no tip when this returns nothing.
    if (v.isArray() && v.asArray().size() >= 2 && v.asArray()[0].isInt() && v.asArray()[1].isInt())
        return std::pair{v.asArray()[0].asInt(), v.asArray()[1].asInt()};
    LogManager::getInst()->LogError(std::string("RiZoda1_GuideUI.") + tip + ": not a pair of numbers");
    return std::nullopt;
}

float seatX(int32_t seat) {
    static constexpr float kX[] = {-359, -120, 120, 359};
    // A seat outside 0..3 falls back to the position of seat 0, so the array is never read out of
    // range; seat 2 gives 120.
    return seat >= 0 && seat < 4 ? kX[seat] : kX[0];
}

// Adds the group when the object lacks one, so template parts can be faded without preparation.
engine::UiGroup* groupOf(engine::SceneObject* go) {
    if (!go) return nullptr;
    engine::UiGroup* g = go->get<engine::UiGroup>();
    return g ? g : go->add<engine::UiGroup>();
}

// A group faded from 0 to 1; `then` runs at the end (at once without the group).
void fadeIn(engine::SceneObject* go, std::function<void()> then) {
    engine::UiGroup* g = groupOf(go);
    if (!g) {
        then();
        return;
    }
    g->alpha = 0;
    auto t = engine::tween::fade(g, 1, RiZoda1_GuideUI::kStepSeconds);
    // Without a tween the continuation still has to run: unlockShown attaches its closing button
    // at the end of this chain.
    if (t) t->onComplete(std::move(then));
    else then();
}

}  // namespace

// More than an accessor: the first call loads the template and adds the component, whose onCreate
// runs the script. Callers must handle null, which is returned when no object could be made.
RiZoda1_GuideUI* RiZoda1_GuideUI::Instance() {
    if (RiZoda1_GuideUI* live = _self.get()) return live;
    engine::SceneObject* go = rizui::addTemplate(RiZoda1_GlobalData::strGamePath + "/game/ui/by_guideui",
                                                 RiZoda1_GlobalData::uiParent.get());
    if (!go) return nullptr;
    if (auto* canvas = go->get<engine::Canvas>()) canvas->setWorldCamera(RiZoda1_GlobalData::uiCamera.get());
    if (Bs_AgentConf::isWinAgent())
        UIHelper::SetCanvasResolution(go, Bs_GlobalData::pResolution.x, Bs_GlobalData::pResolution.y);
    return go->add<RiZoda1_GuideUI>();
}

void RiZoda1_GuideUI::Close() {
    m_dicLuaFunc.clear();
    luaTable.reset();
    luaState = nullptr;
    // Unregistered at once, so the next Instance call builds a new interface instead of returning
    // this one.
    if (_self.get() == this) _self = {};
    engine::destroy(sceneObject());
}

void RiZoda1_GuideUI::onDestroy() {
    if (_self.get() == this) _self = {};
}

// In script mode the arguments are passed on as a list and the function's result is returned. In
// native mode the name is sent as a message to the object and the result is always nil.
engine::Value RiZoda1_GuideUI::CallFunc(const std::string& funcName, const std::optional<engine::ValueArray>& args) {
    if (useLua)
        return rizui::callCached(m_dicLuaFunc, luaState, kTableName, funcName, args.value_or(engine::ValueArray{}),
                                 "RiZoda1_GuideUI");
    try {
        // The whole list travels as one value, which is why showCannon and showCatchTip take a
        // single value and unpack it with pairOf. An exception is logged here, so a failing tip
        // does not interrupt the game code that asked for it.
        engine::sendMessage(*sceneObject(), funcName, args ? engine::Value(*args) : engine::Value());
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("RiZoda1_GuideUI." + funcName + ": " + e.what());
    }
    return {};
}

bool RiZoda1_GuideUI::isShowedCannon() { return storedFlag(cannonFlag, "show_cannon_count_"); }
bool RiZoda1_GuideUI::isShowedFire() { return storedFlag(fireFlag, "show_fire_count_"); }
bool RiZoda1_GuideUI::isShowedCatchTip() { return storedFlag(catchTip, "show_catch_tip_"); }
bool RiZoda1_GuideUI::isShowedUnlock() { return storedFlag(unlockFlag, "show_unlock_tip_"); }
bool RiZoda1_GuideUI::isShowedLock() { return storedFlag(lockFlag, "show_lock_tip_"); }
bool RiZoda1_GuideUI::isShowedSummon() { return storedFlag(summonFlag, "show_summon_tip_"); }

// Prefers the user of the own seat and falls back to the logged-in id while there is no seat node.
int32_t RiZoda1_GuideUI::ownUserId() const { return selfNode ? selfNode->iUserID : AppInfo::iUserId; }

void RiZoda1_GuideUI::store(const char* key, int32_t value) const {
    engine::appPrefs().setInt(key + std::to_string(ownUserId()), value);
    // Saved right away, so a tip already shown is not repeated if the app ends before another
    // save.
    engine::appPrefs().save();
}

void RiZoda1_GuideUI::onButton(engine::SceneObject* go, std::function<void(RiZoda1_GuideUI&)> action) {
    engine::Button* b = go ? go->get<engine::Button>() : nullptr;
    if (!b) return;
    // Old handlers are removed first, because the tips attach theirs each time they are shown.
    // Without this, showing a prop tip twice would send two skill requests on one press.
    b->onClick.clear();
    engine::Ref<RiZoda1_GuideUI> me(this);
    b->onClick.add([me, action] {
        if (RiZoda1_GuideUI* g = me.get()) action(*g);
    });
}

// The mask has a single handler, so each call replaces the last one. `action` is a plain function
// pointer: its lambdas cannot capture anything and work on the instance passed to them.
void RiZoda1_GuideUI::setMaskClick(void (*action)(RiZoda1_GuideUI&)) {
    engine::SceneObject* mask = objectAt(transform(), "root/mask");
    Utilities::ButtonListener* l = mask ? Utilities::ButtonListener::Get(mask) : nullptr;
    if (!l) return;
    engine::Ref<RiZoda1_GuideUI> me(this);
    l->onClick = [me, action](engine::SceneObject*) {
        if (RiZoda1_GuideUI* g = me.get()) action(*g);
    };
}

void RiZoda1_GuideUI::onCreate() {
    _self = engine::Ref<RiZoda1_GuideUI>(this);
    luaState = RiZoda1_GlobalData::gameSvr;
    if (luaState) {
        luaState->runScript(RiZoda1_GlobalData::strGamePath + "/uiqv/game/uiqv@by_guideui", false);
        luaTable = luaState->table(kTableName);
    }
    if (luaTable) {
        const engine::Value answer = rizui::callCached(m_dicLuaFunc, luaState, kTableName, "Awake",
                                                       engine::ValueArray{engine::Value(transform())}, "RiZoda1_GuideUI");
        // Only a boolean true hands control to the script; nil, a number or a failed call all
        // select native mode.
        useLua = answer.isBool() && answer.asBool();
    } else {
        LogManager::getInst()->LogError(std::string("RiZoda1_GuideUI: no script table ") + kTableName);
    }
    // In script mode the references below stay empty, since the script manages the parts itself.
    if (useLua) return;

    // While this is empty, showCannon, showCatchTip, showUnlock and showLock display nothing.
    selfNode = RiZoda1_TableItem::g_pSelfNode;
    engine::Transform* t = transform();
    objRoot = objectAt(t, "root");
    objCannon = objectAt(t, "root/bottom/gun");
    objFire = objectAt(t, "root/center/fish_guide");
    objCatchTip = objectAt(t, "root/center/attack");
    objSummon = objectAt(t, "root/right/btn_call");
    objGun = objectAt(t, "root/left/unlock");
    objGunInfo = objectAt(t, "root/left/unlock/btn_unlock");
    objGunTip = objectAt(t, "root/left/unlock/unlock_guide");
    if (RiZoda1_GlobalData::GAME_ID == RiZoda1_GlobalData::BY) {
        objUnlock = objectAt(t, "root/right/unlock");
        objLock = objectAt(t, "root/right/btn_lock");
    }
    // The root, mask included, stays hidden until AddShow brings up a part.
    if (objRoot) objRoot->setActive(false);
    setMaskClick([](RiZoda1_GuideUI& g) { g.CloseGuide(); });
    for (engine::SceneObject* go : {objCannon.get(), objFire.get(), objCatchTip.get(), objUnlock.get(),
                                    objLock.get(), objSummon.get()})
        if (go) go->setActive(false);
    onButton(objectAt(t, "root/center/attack/btn_ok/bg"), [](RiZoda1_GuideUI& g) {
        RiZoda1_GameUI::Call("showFishExplain");
        // Must come before CloseGuide, which returns without closing anything while disableMask is
        // set. The other closing buttons keep the same order.
        g.disableMask = false;
        g.CloseGuide();
    });
    onButton(objectAt(t, "root/center/attack/btn_exit/bg"), [](RiZoda1_GuideUI& g) {
        g.disableMask = false;
        g.CloseGuide();
    });
}

// Records the part in showQueue so that CloseGuide can hide it without knowing which tip was open.
// A null part is ignored and does not bring up the root.
void RiZoda1_GuideUI::AddShow(engine::SceneObject* go) {
    if (!go) return;
    go->setActive(true);
    showQueue.emplace_back(go);
    if (engine::SceneObject* root = objRoot.get()) root->setActive(true);
}

void RiZoda1_GuideUI::CloseGuide() {
    // Tips that need a decision set this flag, so tapping the mask does not dismiss them; only
    // their own buttons clear it.
    if (disableMask) return;
    for (auto& go : showQueue)
        if (go) go->setActive(false);
    if (engine::SceneObject* root = objRoot.get()) root->setActive(false);
    // Lets the next tip start; until then the tips that test for 0 return at once.
    guideStatus = 0;
}

void RiZoda1_GuideUI::SetImageWH(engine::Label* label, engine::SceneObject* background, engine::Vector2 bias) {
    auto* rt = background ? dynamic_cast<engine::RectTransform*>(background->transform()) : nullptr;
    if (!label || !rt) return;
    const engine::Vector3 s = label->transform()->localScale();
    // The preferred size is unscaled, so the label's own scale is applied before the margin. A 200
    // x 30 text at scale 0.5 with a bias of 40, 40 gives 140 x 55. The text must be set first, as
    // its current content is measured.
    rt->setSizeDelta({label->preferredWidth() * s.x + bias.x, label->preferredHeight() * s.y + bias.y});
}

void RiZoda1_GuideUI::changeBetValue(int64_t betValue) {
    setText(sceneObject(), "root/bottom/gun/gun_info/bet/num", std::to_string(betValue));
}

void RiZoda1_GuideUI::changeBetValueOf(const engine::Value& bet) {
    const engine::Value* v = &bet;
    // Accepts a bare number as well as a list of one, the form in which CallFunc delivers
    // arguments. A longer list is logged and leaves the shown bet unchanged.
    if (bet.isArray() && bet.asArray().size() == 1) v = &bet.asArray()[0];
    if (!v->isInt()) {
        LogManager::getInst()->LogError("RiZoda1_GuideUI.changeBetValue: not a bet");
        return;
    }
    changeBetValue(v->asInt());
}

// Shared by the first-time tip and the later seat reminder; it sets neither a stored flag nor
// guideStatus, which is left to the caller.
void RiZoda1_GuideUI::placeCannon(int32_t weaponId, int64_t betValue) {
    engine::SceneObject* cannon = objCannon.get();
    // Weapon 0 keeps the picture already in the template, and so does a texture that fails to
    // load.
    if (weaponId != 0 && cannon) {
        engine::SceneObject* gun = objectAt(cannon->transform(), "gun_info/btn_gun");
        const std::string path = RiZoda1_GlobalData::strGamePath + "/common/texture/qp_gun_" + std::to_string(weaponId);
        if (engine::Image* image = gun ? gun->get<engine::Image>() : nullptr)
            if (auto tex = AssetCache::textureOf(RiZoda1_AssetLoader::sharedInst()->Load(path)))
                image->setSprite(std::make_shared<engine::Sprite>(path, tex, engine::AssetRect{0, 0, 240, 216}, 0.5f, 0.5f));
    }
    if (cannon) cannon->transform()->setLocalPosition({seatX(selfNode ? selfNode->seat() : 0), 0, 0});
    AddShow(cannon);
    setText(sceneObject(), "root/bottom/gun/gun_guide/info", LocalizationHelper::GetTip("fish.guide.show.cannon"));
    changeBetValue(betValue);
    sizeTo(sceneObject(), "root/bottom/gun/gun_guide/info", "root/bottom/gun/gun_guide", {40, 40});
}

void RiZoda1_GuideUI::showCannon(const engine::Value& weapon) {
    const auto w = pairOf(weapon, "showCannon");
    if (!w) return;
    // Stored before the test below, so a player who has already fired, or whose highest bet is not
    // 1, is also marked as having seen the tip. Only a malformed argument leaves the flag unset.
    store("show_cannon_count_", 1);
    cannonFlag = 1;
    if (!selfNode || selfNode->iTotalShotNum != 0 || selfNode->maxBetValue() != 1) return;
    guideStatus = 1;
    placeCannon(static_cast<int32_t>(w->first), w->second);
    setMaskClick([](RiZoda1_GuideUI& g) {
        // Closing comes first because showFire refuses to start unless guideStatus is 0.
        // Afterwards the mask goes back to plain closing, so the next tap ends the fire tip
        // instead of starting it again.
        g.CloseGuide();
        fireTimerId = -1;
        g.CallFunc("showFire", std::nullopt);
        g.setMaskClick([](RiZoda1_GuideUI& h) { h.CloseGuide(); });
    });
}

// The reminder of the own seat for players who have seen the cannon tip. It stores nothing, so it
// can appear again; bShowSelfSite switches it off in both modes.
void RiZoda1_GuideUI::showSelfSiteTips(int32_t weaponId, int64_t betValue) {
    if (!bShowSelfSite) return;
    if (useLua) {
        CallFunc("showSelfSiteTips", engine::ValueArray{engine::Value(weaponId), engine::Value(betValue)});
        return;
    }
    placeCannon(weaponId, betValue);
    setMaskClick([](RiZoda1_GuideUI& g) {
        g.CloseGuide();
        // Leads on to the fire tip only for players who have not seen it yet.
        if (isShowedFire()) return;
        fireTimerId = -1;
        g.CallFunc("showFire", std::nullopt);
        g.setMaskClick([](RiZoda1_GuideUI& h) { h.CloseGuide(); });
    });
}

void RiZoda1_GuideUI::showFire() {
    if (guideStatus != 0) return;
    // Setting both the stored value and the copy opens the way for the later tips within the same
    // session, as they test isShowedFire.
    store("show_fire_count_", 1);
    fireFlag = 1;
    guideStatus = 2;
    AddShow(objFire.get());
    setText(sceneObject(), "root/center/fish_guide/bg/info", LocalizationHelper::GetTip("fish.guide.click.fire"));
    sizeTo(sceneObject(), "root/center/fish_guide/bg/info", "root/center/fish_guide/bg", {40, 40});
}

void RiZoda1_GuideUI::showCatchTip(const engine::Value& param) {
    const auto p = pairOf(param, "showCatchTip");
    if (!p) return;
    if (guideStatus != 0 || !selfNode || selfNode->maxBetValue() != 1 || !isShowedFire()) return;
    const int64_t factor = p->first;
    const int32_t value = static_cast<int32_t>(p->second);
    // Checked before anything is stored, so an unusable value does not use up the tip.
    if (value < 1) return;
    engine::appPrefs().setInt("show_catch_tip_" + std::to_string(AppInfo::iUserId), 1);
    engine::appPrefs().save();
    catchTip = 1;
    // A product past 64 bits shows 0 rather than wrapping.
    int64_t total = 0;
    // The tip shows the value and its product with the factor: factor 5 and value 20 give "20" and
    // "100".
    const bool fits = !__builtin_mul_overflow(factor, static_cast<int64_t>(value), &total);
    setText(objCatchTip.get(), "content",
            LocalizationHelper::GetFormatTip("fish.guide.catch.tip",
                                             {std::to_string(value), fits ? std::to_string(total) : "0"}));
    // From here only the tip's two buttons, bound in onCreate, can close it.
    disableMask = true;
    guideStatus = 3;
    AddShow(objCatchTip.get());
}

void RiZoda1_GuideUI::showUnlock() {
    if (guideStatus != 0 || !selfNode || selfNode->maxBetValue() != 1 || !isShowedFire()) return;
    // Only game 550 has the overlay part; elsewhere the tip would block every later one.
    if (!objUnlock) return;
    // Stored only after every check has passed, so a call that shows nothing leaves the tip
    // available for later.
    store("show_unlock_tip_", 1);
    store("guide_step_", 5);
    unlockFlag = 1;
    const auto bet = RiZoda1_BetProfiles::GetUnlockBetInfo(kUnlockBetIndex);
    setText(sceneObject(), "root/left/unlock/unlock/name", LocalizationHelper::GetTip("fish.guide.unlock.name"));
    engine::SceneObject* info = objGunInfo.get();
    setText(info, "name", LocalizationHelper::GetTip("fish.guide.unlock.bet"));
    // Without a profile for this index both amounts are shown as 0 and the tip still appears.
    setText(info, "unlock_num", std::to_string(bet ? bet->goldValue : 0));
    setText(info, "coin/name (1)", LocalizationHelper::GetTip("fish.guide.unlock.get"));
    setText(info, "coin/coin_num", std::to_string(bet ? bet->unlockAwardGold : 0));
    std::string tip = LocalizationHelper::GetTip("fish.guide.unlock.tip");
    // The translated text marks line breaks with '|', so "a|b" becomes two lines. This must happen
    // before the background is sized, because the number of lines changes the height.
    for (char& c : tip)
        if (c == '|') c = '\n';
    setText(objGunTip.get(), "info", tip);
    sizeTo(objGunTip.get(), "info", "", {40, 40});
    guideStatus = 4;
    AddShow(objUnlock.get());
    disableMask = true;
    unlockShown();
}

// Plays three stages in a row: the panel fades in, the info part widens, the hint fades in. Only
// then does the info button get the handler that closes the tip, and since disableMask is already
// set, the mask cannot close it earlier. Each stage checks its Ref again, because the interface
// may be gone when a tween ends.
void RiZoda1_GuideUI::unlockShown() {
    engine::Ref<RiZoda1_GuideUI> me(this);
    engine::SceneObject* gun = objGun.get();
    fadeIn(gun ? objectAt(gun->transform(), "unlock") : nullptr, [me] {
        RiZoda1_GuideUI* g = me.get();
        if (!g) return;
        auto afterScale = [me] {
            RiZoda1_GuideUI* g = me.get();
            if (!g) return;
            fadeIn(g->objGunTip.get(), [me] {
                if (RiZoda1_GuideUI* h = me.get())
                    h->onButton(h->objGunInfo.get(), [](RiZoda1_GuideUI& k) {
                        RiZoda1_GameUI::Call("showUnlockUI");
                        k.disableMask = false;
                        k.CloseGuide();
                        if (k.selfNode) k.selfNode->UnlockBet();
                    });
            });
        };
        engine::SceneObject* info = g->objGunInfo.get();
        if (!info) {
            afterScale();
            return;
        }
        info->setActive(true);
        const engine::Vector3 s = info->transform()->localScale();
        // Only the width is animated; y and z keep the template's scale.
        info->transform()->setLocalScale({0.01f, s.y, s.z});
        auto t = engine::tween::scale(info->transform(), engine::Vector3{1, s.y, s.z}, kStepSeconds);
        if (t) t->onComplete(afterScale);
        else afterScale();
    });
}

void RiZoda1_GuideUI::showLock() {
    if (guideStatus != 0 || !selfNode || RiZoda1_UserInfo::GetPropNum(kPropLock) <= 0) return;
    // Only game 550 has the overlay part; elsewhere the tip would block every later one.
    if (!objLock) return;
    // The first call with a lock prop in hand records the shot count as the baseline, so shots
    // fired before that do not count. While the total is still 0 the baseline stays unset and is
    // taken on a later call.
    if (shotLimit == 0) shotLimit = selfNode->iTotalShotNum;
    // Widened to 64 bits so that the subtraction cannot overflow. Reaching the limit exactly is
    // not enough; one more shot is needed.
    if (static_cast<int64_t>(selfNode->iTotalShotNum) - shotLimit <= kLockShotsAfter || !isShowedFire()) return;
    store("show_lock_tip_", 1);
    store("guide_step_", 6);
    lockFlag = 1;
    showPropTip(5, objLock.get(), kPropLock, "lock_guide", "fish.guide.show.lock", {40, 40}, kSkillLock);
}

// Works without an own seat node as well; the tip then appears, but pressing it only closes it.
void RiZoda1_GuideUI::showSummon() {
    if (guideStatus != 0 || RiZoda1_UserInfo::GetPropNum(kPropSummon) <= 0 || !isShowedFire()) return;
    store("show_summon_tip_", 1);
    summonFlag = 1;
    showPropTip(6, objSummon.get(), kPropSummon, "call_guide/bg", "fish.guide.show.summon", {40, 50}, kSkillSummon);
}

// Common display of the two prop tips, called once their flags are stored. `guide` names the
// background and its text lies under it: "call_guide/bg" is sized to fit "call_guide/bg/info". The
// tip object is itself the button, and pressing it closes the tip and then requests the skill.
void RiZoda1_GuideUI::showPropTip(int32_t status, engine::SceneObject* tip, int32_t prop, const std::string& guide,
                                  const char* tipKey, engine::Vector2 bias, int32_t skill) {
    disableMask = true;
    guideStatus = status;
    AddShow(tip);
    setText(tip, "num", std::to_string(RiZoda1_UserInfo::GetPropNum(prop)));
    setText(tip, guide + "/info", LocalizationHelper::GetTip(tipKey));
    sizeTo(tip, guide + "/info", guide, bias);
    onButton(tip, [skill](RiZoda1_GuideUI& g) {
        g.disableMask = false;
        g.CloseGuide();
        if (g.selfNode) g.selfNode->UseSkillReq(skill, kSkillCostType);
    });
}

// The flags are static and not tied to a user id, so without this reset a second user in the same
// process would inherit the first one's seen tips. At 0 they are read from the prefs again.
void RiZoda1_GuideUI::ResetStatics() {
    cannonFlag = fireFlag = catchTip = unlockFlag = lockFlag = summonFlag = 0;
    fireTimerId = -1;
    bShowSelfSite = true;
}

// The two isShowed hooks read only static state and can be asked without creating the interface.
// The others go through Instance, so the first of them to fire builds it.
void RiZoda1_GuideUI::installHooks() {
    RiZoda1_HandlerHooks::isShowedCatchTip = &isShowedCatchTip;
    RiZoda1_HandlerHooks::callGuide = [](const std::string& name, const std::vector<engine::Value>& args) {
        if (RiZoda1_GuideUI* g = Instance()) g->CallFunc(name, engine::ValueArray(args));
    };
    // The own gun asks for the lock tip on each shot while it is unseen.
    RiZoda1_WeaponHooks::isShowedLock = &isShowedLock;
    RiZoda1_WeaponHooks::showLock = [] {
        if (RiZoda1_GuideUI* g = Instance()) g->CallFunc("showLock", std::nullopt);
    };
    RiZoda1_FishUdpLogic::s_services.guide = [](bool shownBefore, int32_t weaponId, int64_t bet) {
        RiZoda1_GuideUI* g = Instance();
        if (!g) return;
        // Players who know the cannon tip get the seat reminder directly; the others go through
        // CallFunc, so that script or native code shows the first-time tip.
        if (shownBefore) g->showSelfSiteTips(weaponId, bet);
        else g->CallFunc("showCannon", engine::ValueArray{engine::Value(weaponId), engine::Value(bet)});
    };
}
