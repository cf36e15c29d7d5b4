#pragma once
// Fish kind tests with the game UI script loaded from a fixture text that
// records the calls the kinds make.
#include <optional>
#include <string>

#include "FishKindFixture.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace fishkinds {

class ScriptedKindTest : public KindTest {
protected:
    explicit ScriptedKindTest(const char* gameUi) : gameUi_(gameUi) {}
    void SetUp() override {
        KindTest::SetUp();
        QARV_GlobalData::strGamePath = "torvekby1";  // the game script's name
        script.lua->setLoader([this](const std::string& name) -> std::optional<std::string> {
            if (name == "torvekby1/uiqv/game/uiqv@torvekby1_gameui") return std::string(gameUi_);
            return std::nullopt;
        });
        QARV_GlobalData::values.gameSvr = script.lua.get();
        QARV_LuaCall::setLuaSvr(script.lua.get());
        QARV_GameUI::OpenUI();
    }
    void TearDown() override {
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->Close();
        QARV_LuaCall::Close();
        KindTest::TearDown();
    }

    testsupport::ScriptHost script;
    testsupport::LogCapture logs;

private:
    const char* gameUi_;
};

}  // namespace fishkinds
