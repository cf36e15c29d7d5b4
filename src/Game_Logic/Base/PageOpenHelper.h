#pragma once
// Web pages the scripts open in the Android side's page view. While any page is
// open the game is frozen: time scale 0, the audio listener paused and the
// audio middleware muted; the last close restores what was there before and
// tells whoever asked (a named scene object's function, then a one-shot script
// function). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class Component;
}

class PageOpenHelper {
public:
    PageOpenHelper() = delete;
    using LuaFunction = engine::lua::Callback<void()>;

    static constexpr std::string_view s_strCloseReceiverName = "PageOpenCloseReceiver";
    static constexpr std::string_view s_strCloseReceiverFunc = "OnPageClose";
    static constexpr std::string_view s_strCloseAll = "all";
    static inline std::string s_strUserOpenObject;
    static inline std::string s_strUserOpenFunction;
    static inline std::string s_strUserObject;
    static inline std::string s_strUserFunction;
    static inline LuaFunction s_pUserLuaOpen;
    static inline LuaFunction s_pUserLuaClose;
    static constexpr float s_fPausedTimeScale = 0.0f;
    static inline int32_t s_iOpenPageCount = 0;
    static inline float s_fSavedTimeScale = 1.0f;
    static inline bool s_bSavedListenerPause = false;
    static inline bool s_bFmodMutedByPage = false;
    static inline engine::Ref<engine::Component> s_pCloseReceiver;  // a PageOpenCloseReceiver

    static void SetPageOpenCallBack(const std::string& objName, const std::string& funcName);
    static void SetPageCloseCallBack(const std::string& objName, const std::string& funcName);
    static void OpenPage(const std::string& url);
    static void OpenPage(const std::string& url, LuaFunction onClose);
    static void OpenPage(const std::string& url, LuaFunction onOpen, LuaFunction onClose);

    // From the receiver: a page closed ("all": every page), or the app came back.
    static void OnPageCloseMessage(const std::string& msg);
    static void OnAllPagesClosed();

    // Back to the start state (tests).
    static void reset();

private:
    static void Open(const std::string& url, bool gaveOpen, bool gaveClose);
    static void BindCloseReceiver();
    static void Resume();
    static void TellNamed(const std::string& obj, const std::string& func);
    // Calls and releases a one-shot script callback; a script error is logged.
    static void CallOnce(LuaFunction& fn, const char* what);
};
