#pragma once
// Common ground of the hall-frame tests: a manual-clock host, the hall's
// bindings, scripts served from memory, a recording message box, and every
// process-wide static of the hall reset between cases.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bindings.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Base/Bs_AsyncPreLoader.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_SceneReflect.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Scenes.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

namespace halltest {

// Records requests; OK runs the request's callback, else the default function.
struct RecordingBox : IMsgBox {
    struct Shown {
        std::string msg;
        VoidFunc ok;
    };
    std::vector<Shown> shown;
    VoidFunc def;
    engine::Ref<engine::Object> defOwner;
    bool defOwned = false;

    void show(const std::string& msg, VoidFunc ok, VoidFunc, bool, int32_t) override { shown.push_back({msg, std::move(ok)}); }
    void SetDefTime(int32_t) override {}
    int32_t GetDefTime() override { return 9; }
    bool IsVisible() override { return !shown.empty(); }
    void SetDefFun(VoidFunc f) override {
        def = std::move(f);
        defOwned = false;
    }
    void SetDefFun(VoidFunc f, engine::Ref<engine::Object> owner) override {
        def = std::move(f);
        defOwner = std::move(owner);
        defOwned = true;
    }
    bool hasDefault() const { return def && (!defOwned || defOwner.get()); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& s : shown) out.push_back(s.msg);
        return out;
    }
    // OK on the last box.
    void pressOk() {
        VoidFunc ok = shown.empty() ? VoidFunc() : shown.back().ok;
        if (ok)
            ok();
        else if (hasDefault())
            def();
    }
};

class HallTest : public ::testing::Test {
protected:
    HallTest() {
        registerHallBaseBindings();
        registerUtilsBindings();
        registerSceneRelay();  // the lobby's relay scene that every switch goes through
        engine::Platform::reset().setSandbox(sandbox.path());
        // The game runner and the login screen install the device-backed API.
        CPlatformAPI::sharedInst().ImpPlatformAPI(nullptr);
        HallServices::reset();
        HallServices::loadTextAsset = [this](const std::string& path) -> std::optional<std::string> {
            requested.push_back(path);
            auto it = scripts.find(path);
            if (it == scripts.end()) return std::nullopt;
            return it->second;
        };
        AppInfo::iGameId = 0;
        AppInfo::iRoomTypeId = 0;
        AppInfo::iUserId = 0;
        Lb_SceneReflect::reflectSceneName.clear();
        Lb_SceneReflect::waitForCloseLua = false;
        Lb_SceneReflect::onReady.reset();
        Bs_AsyncPreLoader::m_bResLoadError = false;
        Bs_AsyncPreLoader::m_bAsyncLoadResCheck = true;
        CMsgBox::sharedInst().ImpMsgBox(&box);
        // Texts name their key so a box shows which one was asked for.
        LocalizationHelper::Clear("");
        LocalizationHelper::Language = 0;
        std::string texts = "[0]\n";
        for (const char* key : {"lobby.game.config.not.found", "base.msgbox.connect.failed", "base.room.unkown.error",
                                "base.msgbox.authen.unknow", "base.vip.type.limited", "base.msgbox.sitdown.unknow",
                                "base.msgbox.connect.off", "base.msgbox.account.ingames",
                                "lobby.msgbox.respreload.failed"})
            texts += std::string(key) + "=" + key + " (0)\n";
        LocalizationHelper::SetData("hall_test", texts);
        loadedHook = engine::Scenes::onLoaded([this](const std::string& name) { loaded.push_back(name); });
    }
    ~HallTest() override {
        engine::Scenes::removeLoaded(loadedHook);
        CMsgBox::sharedInst().ImpMsgBox(nullptr);
        LocalizationHelper::Clear("");
        CPlatformAPI::sharedInst().ImpPlatformAPI(nullptr);
        HallServices::reset();
    }

    // Frames of dt until pred holds (bounded by n frames).
    template <class Pred>
    bool stepUntil(Pred pred, int n = 200, double dt = 0.02) {
        for (int i = 0; i < n && !pred(); ++i) host.step(dt);
        return pred();
    }

    // The hall state, initialised.
    engine::lua::LuaHost* hallState() {
        Bs_LuaManager::getInst();
        host.step(0.02);
        return Bs_LuaManager::getLuaSvr();
    }

    testsupport::TempDir sandbox{"hall_base"};
    engine::EngineHost host;
    std::map<std::string, std::string> scripts;
    std::vector<std::string> requested;
    std::vector<std::string> loaded;
    RecordingBox box;
    int loadedHook = 0;
};

}  // namespace halltest
