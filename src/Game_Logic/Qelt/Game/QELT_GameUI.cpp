/*
 * Bridges the C++ table logic to the Lua scripts that draw the table, and holds back game messages
 * while animations run. OpenUI instantiates the asset, fits it to the UI camera and attaches this
 * component, whose onCreate loads the script and calls Awake. Later UI requests go through
 * CallLuaFunc, which caches lookups and contains script errors. Message locks are counted both
 * here and in the game logic; timed ones expire in Step, which also drives sound, and untimed ones
 * need an UnLockMsg.
 */
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"

#include "Game_Logic/Qelt/QELT_Sound.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"

void QELT_CameraShake::Shake() {
    ++shakes;
    engine::tween::shakePosition(transform(), duration, strength);
}

// Hands back the live table if there is one, so opening twice does not build a second. The result
// is null when the asset cannot be loaded.
QELT_GameUI* QELT_GameUI::OpenUI() {
    if (QELT_GameUI* live = s_pInst.get()) return live;
    auto tpl = HallServices::loadAsset ? std::dynamic_pointer_cast<engine::Template>(HallServices::loadAsset(kAsset))
                                       : nullptr;
    engine::SceneObject* obj = tpl ? engine::instantiateTemplate(*tpl) : nullptr;
    if (!obj) {
        LogManager::getInst()->LogError(std::string("qelt game ui asset missing: ") + kAsset);
        return nullptr;
    }
    obj->setName(kTable);
    // Parent and canvas are set before the component is added, because its onCreate hands the root
    // to the script's Awake.
    if (engine::Camera* cam = Qelt_GlobalData::uiCamera.get()) {
        if (engine::Transform* camParent = cam->transform()->parent()) obj->transform()->setParent(camParent, false);
        UIHelperForLua::setCanvasNew(obj, cam);
        UIHelperForLua::setCanvasScaler(obj, 1, 0);
    }
    QELT_GameUI* ui = obj->add<QELT_GameUI>();
    s_pInst = engine::Ref<QELT_GameUI>(ui);
    ui->m_fMsgLockTime = 0;
    ui->m_iMsgLockCnt = 0;
    if (engine::Camera* cam = Qelt_GlobalData::uiCamera.get())
        ui->cameraShake = engine::Ref<QELT_CameraShake>(cam->sceneObject()->add<QELT_CameraShake>());
    return ui;
}

void QELT_GameUI::onCreate() {
    // Set before the script runs, so code that Awake calls into can already reach the table
    // through Instance().
    s_pInst = engine::Ref<QELT_GameUI>(this);
    luaState = Qelt_GlobalData::gameSvr;
    if (!luaState) {
        LogManager::getInst()->LogError("qelt game ui: no game Lua server");
        return;
    }
    luaState->runScript(kScript, false);
    engine::Value root(transform());
    CallLuaFunc(kTable, "Awake", {root});
}

// Clears s_pInst right away instead of waiting for onDestroy, so a following OpenUI builds a new
// table.
void QELT_GameUI::Close() {
    QELT_Sound::StopAllEffectSound();
    if (QELT_GameUI* live = s_pInst.get()) engine::destroy(live->sceneObject());
    s_pInst = {};
}

void QELT_GameUI::onDestroy() {
    Qelt_BaseLayer::onDestroy();
    // Locks still held go back, so the socket is not left holding messages.
    for (int32_t n = 0; n < m_iTimedSocketLocks; ++n) _LockMsg(false);
    m_iTimedSocketLocks = 0;
    // Compares first, because a newer table may already have taken the slot and must keep it.
    if (s_pInst.get() == this) s_pInst = {};
}

// Calls a script function and returns its first result. An empty Value comes back for a closed Lua
// state, a missing function, no result or a script error, so callers cannot tell these apart.
// Lookups are cached under a key such as "qelt_clock:StartClock".
engine::Value QELT_GameUI::CallLuaFunc(const std::string& scriptName, const std::string& funcName,
                                       const engine::ValueArray& args) {
    if (!luaState || !luaState->isOpen()) return {};
    const std::string key = scriptName + ":" + funcName;
    auto it = m_dicLuaFunc.find(key);
    if (it == m_dicLuaFunc.end())
        it = m_dicLuaFunc.emplace(key, std::make_unique<engine::lua::CachedFunction>(*luaState, scriptName, funcName)).first;
    engine::lua::FunctionRef fn = it->second->resolve();
    if (!fn) return {};  // looked up again next time
    try {
        engine::ValueList in;
        for (size_t i = 0; i < args.size(); ++i) in.push_back(args[i]);
        engine::ValueList out = luaState->callRef(fn, in);
        return out.empty() ? engine::Value() : out.front();
    } catch (const std::exception& e) {
        // A script that fails is an error of the game's content: logged
        // unmarked, so that the error report carries it too.
        LogManager::getInst()->LogErrorAndSendReport("qelt script " + key + " failed: " + e.what());
        return {};
    }
}

// This and the wrappers below only forward to the named script table; return values are dropped,
// and failures show up only in CallLuaFunc's log.
void QELT_GameUI::SetStartVisible(bool b) { CallLuaFunc(kTable, "SetStartVisible", {engine::Value(b)}); }
void QELT_GameUI::SetGameVisible(bool b) { CallLuaFunc(kTable, "SetGameVisible", {engine::Value(b)}); }
void QELT_GameUI::AddMy(int32_t coins) { CallLuaFunc(kTable, "AddMy", {engine::Value(coins)}); }
void QELT_GameUI::RefreshUI() { CallLuaFunc(kTable, "RefreshUI", {}); }
void QELT_GameUI::ShowStart() { CallLuaFunc(kTable, "start", {}); }
void QELT_GameUI::CallbackGoCreate(const std::string& name, engine::SceneObject* obj) {
    CallLuaFunc(kTable, "CallbackGoCreate", {engine::Value(name), engine::Value(obj)});
}
void QELT_GameUI::StartClock(int32_t seconds) { CallLuaFunc("qelt_clock", "StartClock", {engine::Value(seconds)}); }
void QELT_GameUI::CloseClock() { CallLuaFunc("qelt_clock", "CloseClock", {}); }
void QELT_GameUI::SetBetPoint(int32_t point) { CallLuaFunc("qelt_betinfo", "SetBetPoint", {engine::Value(point)}); }
void QELT_GameUI::SetBetVisible(bool b) { CallLuaFunc("qelt_betinfo", "setVisible", {engine::Value(b)}); }
void QELT_GameUI::AddExp(int32_t exp) { CallLuaFunc("qelt_msg_logic", "addExp", {engine::Value(exp)}); }
// The position is boxed so that the vector travels as a single script argument.
void QELT_GameUI::effect(const char* name, int32_t iTablePos, engine::Vector3 pos) {
    CallLuaFunc("qelt_effect_ui", name, {engine::Value(iTablePos), engine::Value::boxed(pos)});
}
void QELT_GameUI::PlayAnimChi(int32_t p, engine::Vector3 v) { effect("PlayAnimChi", p, v); }
void QELT_GameUI::PlayAnimGun(int32_t p, engine::Vector3 v) { effect("PlayAnimGun", p, v); }
void QELT_GameUI::PlayAnimPen(int32_t p, engine::Vector3 v) { effect("PlayAnimPen", p, v); }
void QELT_GameUI::PlayAnimTing(int32_t p, engine::Vector3 v) { effect("PlayAnimTing", p, v); }
void QELT_GameUI::PlayAnimHu(int32_t p, engine::Vector3 v) { effect("PlayAnimHu", p, v); }
void QELT_GameUI::PlayAnimZm(int32_t p, engine::Vector3 v) { effect("PlayAnimZm", p, v); }
void QELT_GameUI::PlayAnimFangPao(int32_t p, engine::Vector3 v) { effect("PlayAnimFangPao", p, v); }
void QELT_GameUI::ShowQiangHuUI() { CallLuaFunc("qelt_qianghu_ui", "show", {}); }

void QELT_GameUI::ShakeCamera() {
    if (QELT_CameraShake* shake = cameraShake.get()) shake->Shake();
}

void QELT_GameUI::SetMaskVisible(bool b) {
    if (engine::SceneObject* mask = m_pObjMask.get()) mask->setActive(b);
}

void QELT_GameUI::PlayGrilEffect(Utilities::SkeletonGraphicPlayer* player, int32_t iType) {
    // Room types count from 1, so type 1 uses GIRL_NAMES[0]. The negative test must come before
    // the size_t cast, which would turn -1 into a huge index.
    const int32_t index = AppInfo::iRoomTypeId - 1;
    if (index < 0 || size_t(index) >= GIRL_NAMES.size()) {
        LogManager::getInst()->LogError("qelt girl effect: no figure for room type " + std::to_string(AppInfo::iRoomTypeId));
        return;
    }
    if (!player) return;
    player->reset();
    // Type 0 plays the animation with the "_mj" suffix, other types the bare name.
    player->playByName(GIRL_NAMES[size_t(index)] + (iType == 0 ? "_mj" : ""));
}

// ---- message lock ----

namespace {

// Null while there is no view or runner. Lock calls then do not reach the game logic, although the
// counters in this class still move.
Lua_GameLogic* lockLogic() {
    if (!Qelt_MsgHandler::GetInst()->View()) return nullptr;
    Qelt_LogicRunner* runner = Qelt_GlobalData::gameRunner.get();
    return runner ? runner->m_pGameLogic : nullptr;
}

}  // namespace

void QELT_GameUI::_LockMsg(bool bLock) {
    if (Lua_GameLogic* logic = lockLogic()) logic->LockMsg(bLock);
}

int32_t QELT_GameUI::_GetLockStatus() {
    Lua_GameLogic* logic = lockLogic();
    return logic ? logic->GetLockStatus() : 0;
}

// Timed locks merge: the first raises m_iMsgLockCnt and later ones only extend the time, yet each
// takes its own lock in the game logic. LockMsg(1) followed at once by LockMsg(2) leaves 3
// seconds, m_iMsgLockCnt 1 and m_iTimedSocketLocks 2. A time of 0 or less adds a lock without
// expiry.
void QELT_GameUI::LockMsg(float fLockTime) {
    _LockMsg(true);
    if (fLockTime > 0) {
        if (m_fMsgLockTime <= 0) ++m_iMsgLockCnt;
        m_fMsgLockTime += fLockTime;
        ++m_iTimedSocketLocks;
    } else {
        ++m_iMsgLockCnt;
    }
}

// With bClean false it returns one untimed lock and leaves the timed ones to Step. With bClean
// true it drops all locks, whoever took them, and zeroes the timed bookkeeping so that Step and
// onDestroy do not release those locks a second time.
void QELT_GameUI::UnLockMsg(bool bClean) {
    --m_iMsgLockCnt;
    if (!bClean) {
        _LockMsg(false);
        return;
    }
    m_fMsgLockTime = 0;
    m_iMsgLockCnt = 0;
    m_iTimedSocketLocks = 0;
    // Each release lowers the count by one; the bound only guards a count that does not fall.
    for (int32_t n = _GetLockStatus(); n > 0 && _GetLockStatus() > 0; --n) _LockMsg(false);
}

void QELT_GameUI::Step(float dt) {
    if (m_fMsgLockTime > 0) {
        m_fMsgLockTime -= dt;
        if (m_fMsgLockTime <= 0) {
            m_fMsgLockTime = 0;
            // The merged timed locks count once in m_iMsgLockCnt but once per call in the game
            // logic, hence one decrement here and a loop of releases below.
            --m_iMsgLockCnt;
            // The number is taken and zeroed before the loop, so a timed lock taken during a
            // release is counted afresh and keeps its own time.
            const int32_t held = m_iTimedSocketLocks;
            m_iTimedSocketLocks = 0;
            for (int32_t n = 0; n < held; ++n) _LockMsg(false);
        }
    }
    // Runs outside the lock test, so sound keeps advancing whether or not messages are held.
    QELT_Sound::CallUpdata(dt);
}

void QELT_GameUI::onUpdate() { Step(engine::Time::deltaTime()); }
