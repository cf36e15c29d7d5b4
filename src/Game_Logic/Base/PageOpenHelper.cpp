#include "Game_Logic/Base/PageOpenHelper.h"

#include <exception>

#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using S = HallServices;

void PageOpenHelper::SetPageOpenCallBack(const std::string& objName, const std::string& funcName) {
    s_strUserOpenObject = objName;
    s_strUserOpenFunction = funcName;
}

void PageOpenHelper::SetPageCloseCallBack(const std::string& objName, const std::string& funcName) {
    s_strUserObject = objName;
    s_strUserFunction = funcName;
}

void PageOpenHelper::OpenPage(const std::string& url) { Open(url, false, false); }

void PageOpenHelper::OpenPage(const std::string& url, LuaFunction onClose) {
    s_pUserLuaClose.reset();
    s_pUserLuaClose = std::move(onClose);
    Open(url, false, true);
}

void PageOpenHelper::OpenPage(const std::string& url, LuaFunction onOpen, LuaFunction onClose) {
    s_pUserLuaOpen.reset();
    s_pUserLuaClose.reset();
    s_pUserLuaOpen = std::move(onOpen);
    s_pUserLuaClose = std::move(onClose);
    Open(url, true, true);
}

void PageOpenHelper::Open(const std::string& url, bool gaveOpen, bool gaveClose) {
    auto dropSupplied = [&] {
        if (gaveOpen) s_pUserLuaOpen.reset();
        if (gaveClose) s_pUserLuaClose.reset();
    };
    if (url.empty()) {
        dropSupplied();
        return;
    }
    BindCloseReceiver();
    if (!PlatformAPI::OpenPage(url)) {
        dropSupplied();
        return;
    }
    if (s_iOpenPageCount++ == 0) {
        s_fSavedTimeScale = engine::Time::timeScale();
        engine::Time::setTimeScale(s_fPausedTimeScale);
        s_bSavedListenerPause = engine::AudioListener::pause();
        engine::AudioListener::setPause(true);
        if (S::soundEngineExists && S::soundEngineExists() && S::soundEngineSetMute) {
            S::soundEngineSetMute(true);
            s_bFmodMutedByPage = true;
        }
    }
    TellNamed(s_strUserOpenObject, s_strUserOpenFunction);
    CallOnce(s_pUserLuaOpen, "open");
}

void PageOpenHelper::BindCloseReceiver() {
    // The receiver component belongs to the shared widgets, which install how it is added.
    if (!s_pCloseReceiver && HallServices::addPageCloseReceiver) {
        auto* obj = engine::SceneObject::create(std::string(s_strCloseReceiverName));
        obj->keepAcrossScenes();
        s_pCloseReceiver = HallServices::addPageCloseReceiver(obj);
    }
    PlatformAPI::SetPageCloseCallBack(std::string(s_strCloseReceiverName), std::string(s_strCloseReceiverFunc));
}

void PageOpenHelper::OnPageCloseMessage(const std::string& msg) {
    if (s_iOpenPageCount <= 0) {
        CallOnce(s_pUserLuaClose, "close");
        return;
    }
    if (msg == s_strCloseAll) {
        s_iOpenPageCount = 0;
    } else if (--s_iOpenPageCount > 0) {
        return;
    }
    Resume();
}

void PageOpenHelper::OnAllPagesClosed() {
    if (s_iOpenPageCount <= 0) return;
    s_iOpenPageCount = 0;
    Resume();
}

void PageOpenHelper::Resume() {
    engine::Time::setTimeScale(s_fSavedTimeScale);
    engine::AudioListener::setPause(s_bSavedListenerPause);
    if (s_bFmodMutedByPage) {
        if (S::soundEngineExists && S::soundEngineExists() && S::soundEngineSetMute) S::soundEngineSetMute(false);
        s_bFmodMutedByPage = false;
    }
    TellNamed(s_strUserObject, s_strUserFunction);
    CallOnce(s_pUserLuaClose, "close");
}

void PageOpenHelper::TellNamed(const std::string& obj, const std::string& func) {
    if (obj.empty() || func.empty()) return;
    auto* target = engine::SceneObject::find(obj);
    if (!target) return;
    try {
        engine::sendMessage(*target, func, engine::Value(std::string()));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("PageOpenHelper: " + func + " failed: " + e.what());
    }
}

void PageOpenHelper::CallOnce(LuaFunction& fn, const char* what) {
    if (!fn) return;
    LuaFunction call = std::move(fn);
    fn.reset();
    try {
        call();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("PageOpenHelper: page ") + what + " callback failed: " + e.what());
    }
}

void PageOpenHelper::reset() {
    s_strUserOpenObject.clear();
    s_strUserOpenFunction.clear();
    s_strUserObject.clear();
    s_strUserFunction.clear();
    s_pUserLuaOpen.reset();
    s_pUserLuaClose.reset();
    s_iOpenPageCount = 0;
    s_fSavedTimeScale = 1.0f;
    s_bSavedListenerPause = false;
    s_bFmodMutedByPage = false;
    s_pCloseReceiver.reset();
}
