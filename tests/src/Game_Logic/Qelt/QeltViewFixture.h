/*
 * Opens a complete table view for a test and gives it hands, touches and time to work with. The
 * constructor fills process-wide hooks, globals and layout points before it opens the view, and
 * the destructor closes the view before it takes the hooks and pointers back. A request leaves the
 * view through the Lua table, lands in the script's list and is drained as text by requests().
 * Touch helpers step the engine host themselves, so each touch also moves the clock a little.
 */
#pragma once
// The table view over the content's table template and UI script, a script
// table "qelt_msg_logic" that records each request, a session whose play
// socket keeps the lock count, the sounds recorded by path, and layout points
// with round numbers.
#include <fstream>
#include <sstream>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Qelt/CdLayer/QELT_ActLayer.h"
#include "Game_Logic/Qelt/CdLayer/QELT_CdLayers.h"
#include "Game_Logic/Qelt/CdLayer/QELT_OtherHandCd.h"
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Game/QELT_AnimDearCd.h"
#include "Game_Logic/Qelt/Game/QELT_AnimSendCd.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/Game/QELT_SendCd.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "QeltTableFixture.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "support/ScriptHost.h"

namespace qeltview {

using D = QELT_GameData;

inline int8_t B(int tile) { return QELT_JudgeCd::MakeCdNumToChar(tile); }

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string and no
// error, so a wrong path shows up later, as an empty script.
inline std::string contentFile(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline QELT_PT::BySeat seats(int x1, int y1, int x3, int y3) {
    QELT_PT::BySeat s(4);
    // Every seat gets a two-number entry so that indexing seats 0 and 2 stays in range; only 1 and
    // 3 receive the arguments. seats(100, 10, 500, 0) puts seat 1 at (100, 10) and seat 3 at (500,
    // 0).
    for (size_t k = 0; k < 4; ++k) s[k] = QELT_PT::Pair(2);
    s[1][0] = x1, s[1][1] = y1, s[3][0] = x3, s[3][1] = y3;
    return s;
}

class QeltView : public qelttable::QeltTable {
protected:
    QeltView() {
        engine::registerUiBindings();
        SoundManager::reset();
        // Returning null means no clip is ever supplied; the path is kept as evidence. The lambda
        // holds this fixture's address, so the destructor has to remove it.
        SoundManager::loadClip = [this](const std::string& path) -> SoundManager::Clip {
            played.push_back(path);
            return nullptr;
        };
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        engine::BuiltinResources::main().unloadAll();
        // One module name is answered from the content folder; any other name is reported as not
        // found.
        script.lua->setLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == QELT_GameUI::kScript) return contentFile("bundles/qelt/uiqv/game/uiqv/qelt_game_ui.lua");
            return std::nullopt;
        });
        // Each closure keeps its own n, as Lua makes a fresh loop variable per pass. Arguments
        // become text, so a call with 37 is stored as "sendSoMjReq(37)". addExp does nothing and
        // leaves no record, and a function absent from the list is nil, so calling it is a script
        // error.
        EXPECT_TRUE(script.run(R"(
            reqs = {}
            qelt_msg_logic = { addExp = function() end }
            for _, n in ipairs({'sendChangeMjReq', 'sendMoPaiReq', 'sendSendMjReq', 'sendSoMjReq', 'sendCheaReq',
                                'sendPenReq', 'sendGunReq', 'sendWhoPaiReq'}) do
                qelt_msg_logic[n] = function(...)
                    local a = {...}
                    for i = 1, #a do a[i] = tostring(a[i]) end
                    table.insert(reqs, n .. '(' .. table.concat(a, ',') .. ')')
                end
            end
        )"));
        Qelt_GlobalData::gameSvr = script.lua.get();
        QELT_PT::g_ptHandCdBegin = seats(100, 10, 500, 0);
        QELT_PT::g_ptHandCdGap = seats(2, 0, 2, 0);
        QELT_PT::g_ptLastCdGap = seats(16, 0, 16, 0);
        QELT_PT::g_ptCPGCdBegin = seats(-400, -6, 600, -6);
        QELT_PT::g_ptCPGCdGap = seats(1, 0, 1, 0);
        QELT_PT::g_ptCPGCdTopGap = seats(0, 14, 0, 14);
        QELT_PT::g_ptCPGGap = seats(10, 0, 10, 0);
        QELT_PT::g_ptCPGEndGap = seats(20, 0, 20, 0);
        QELT_PT::g_ptHuCdBegin = seats(50, 5, 450, 5);
        QELT_PT::g_ptHuCdGap = seats(0, 0, 0, 0);
        QELT_PT::g_ptSendCdGap = seats(2, 0, 2, 0);
        QELT_PT::g_ptSendCdRowGap = seats(0, -6, 0, 6);
        QELT_PT::g_ptBaoCdBegin = QELT_PT::Pair{-160, 60};
        QELT_PT::g_ptBaoCdGap = QELT_PT::Pair{4, 4};
        Qelt_MsgHandler::Close();
        logic.Initialise();
        auto* obj = engine::SceneObject::create("runner");
        obj->setActive(false);  // only its session is used
        runner = obj->add<Qelt_LogicRunner>();
        // The runner borrows the fixture's own logic, which lets socket() read the lock count
        // directly from that object.
        runner->m_pGameLogic = &logic;
        Qelt_GlobalData::gameRunner = engine::Ref<Qelt_LogicRunner>(runner);
        view = QELT_GameView::OpenUI();
        ui = QELT_GameUI::Instance();
        // Without a UI both hand pointers stay null, and a test body must not use them.
        if (ui) {
            self = ui->m_pHandCdSelf.get();
            comp = ui->m_pHandCdComp.get();
        }
        host.step(0.02);
    }
    ~QeltView() override {
        // The view closes while the script and runner are still reachable. The globals are cleared
        // next because script and logic are members and die after this body.
        QELT_GameView::Close();
        Qelt_GlobalData::gameSvr = nullptr;
        Qelt_GlobalData::gameRunner = {};
        SoundManager::loadClip = nullptr;
        SoundManager::reset();
        engine::BuiltinResources::main().unloadAll();
    }
    // The requests since the last call, joined by "|".
    std::string requests() {
        // Joining and emptying happen in one script run, so a second call in a row gives "".
        EXPECT_TRUE(script.run("joined = table.concat(reqs, '|') reqs = {}"));
        return script.global("joined").toString();
    }
    int socket() { return logic.GetLockStatus(); }
    // Game time in frames of 20 ms (a long frame would be cut to the engine's longest step).
    void advance(double seconds) {
        // Half a frame is added before the cut to int, so a quotient just under a whole number
        // does not lose its last frame. 0.52 s gives 26 frames; less than 0.01 s gives none.
        for (int n = int(seconds / 0.02 + 0.5); n > 0; --n) host.step(0.02);
    }
    int played_(const std::string& part) const {
        int n = 0;
        // Counts requests to load a clip, not playback, and a path counts once however often it
        // contains the part.
        for (const auto& p : played)
            if (p.find(part) != std::string::npos) ++n;
        return n;
    }
    void fill(QELT_HandCdBase* hand, const std::vector<int>& tiles, bool back = false) {
        hand->ResetHandCd();
        for (int t : tiles) hand->AddCdMJ(t, back, false);
    }
    std::vector<int> numbers(const QELT_SpriteCdManage* row) const {
        std::vector<int> out;
        // An empty slot becomes -99, which is no tile number, so positions in the result still
        // match the row.
        for (const auto& cd : row->m_vcCds) out.push_back(cd ? cd->GetCdNum() : -99);
        return out;
    }
    std::vector<bool> selected(const QELT_SpriteCdManage* row) const {
        std::vector<bool> out;
        for (const auto& cd : row->m_vcCds) out.push_back(cd && cd->IsSelect());
        return out;
    }
    // The pointer released this frame over the tile's centre, then the hand's click.
    void touchTile(int k) {
        // k must be the index of an existing tile; nothing checks it here.
        const engine::Vector3 at = self->m_vcCds[size_t(k)]->transform()->position();
        touchAt(at.x, at.y);
    }
    void touchAt(float x, float y) {
        engine::Input& in = engine::Platform::current().input;
        in.moveMouse(x, y);
        in.pressMouse(0);
        // Press and release each need a frame of their own, and OnTouch must follow the release
        // frame. At 1 ms each they barely move the running clocks.
        host.step(0.001);
        in.releaseMouse(0);
        host.step(0.001);
        self->OnTouch();
    }

    testsupport::ScriptHost script;
    Lua_GameLogic logic;
    Qelt_LogicRunner* runner = nullptr;
    QELT_GameView* view = nullptr;
    QELT_GameUI* ui = nullptr;
    QELT_SelfHandCd* self = nullptr;
    QELT_OtherHandCd* comp = nullptr;
    std::vector<std::string> played;
};

}  // namespace qeltview
