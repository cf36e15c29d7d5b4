// The largest fishing game (57, content/bundles/torvekby1): the lobby loads
// its table scene "torvekby1_game" straight away, whose runner starts the
// game's own Lua state and sends the player into room type 1: the centre
// server, the play server's login, its table ports (33) and the user's extra
// info (79, child 15) that asks for the sit-down; then the table socket on
// the port rule and the table login, which starts the toll gate where the
// table stands. The table's stand-in serves the fish of the kept spawning
// trace; every fish the client's toll gate makes is compared with the trace
// from the frame the table login gave, and the special fish the table
// announced.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameLogicRunner.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Shared/QARV_Loader.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "GameRoads.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CTcpClient.h"
#include "Road.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/FishTableStandIn.h"

namespace road {

namespace {

constexpr int32_t kGameId = 57;
constexpr const char* kFolder = "torvekby1";
constexpr int32_t kRoomType = 1;

QARV_GameLogicRunner* runner() {
    auto all = engine::findAll<QARV_GameLogicRunner>();
    return all.empty() ? nullptr : all.front();
}
QARV_FishMainLogic* mainLogic() { return QARV_FishMainLogic::existingInst(); }
QARV_GameContain* contain() { return QARV_GameContain::Instance(); }
QARV_FishTollGate* tollGate() {
    QARV_GameContain* c = contain();
    return c ? dynamic_cast<QARV_FishTollGate*>(c->m_fishTollGate.get()) : nullptr;
}

class FishTable : public GameRoad {
public:
    explicit FishTable(const RoadContext&) {}

    std::string kind() const override { return "fishing table"; }

    // The table scene as the game's loader builds it; the room is the one the
    // game's own lobby would have picked.
    void buildEntryScene() override {
        // The game reaches its servers through a proxy only: the local
        // operator's, as the hall's proxy list would have named it.
        if (const uint16_t port = testsupport::fishTableProxyPort()) {
            Bs_PyLogic::m_listPy = {{"127.0.0.1", port}};
            Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();
        }
        QARV_GlobalMethod::InitBy(kFolder, kGameId);
        QARV_GlobalData::selectedRoomType = kRoomType;
        engine::SceneObject::create("uiroot");
        engine::SceneObject::create("runner")->add<QARV_GameLogicRunner>();
    }

    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps{
            {"enter game", [] { return engine::Scenes::activeName() == std::string(kFolder) + "_game" && runner(); },
             [] { return std::string(kFolder) + "_game"; }, "the table scene did not load", {}},
            {"table runner", [] { return runner() && runner()->m_sGameLogic; },
             [] { return fmt::format("room type {}", QARV_GlobalData::selectedRoomType); },
             "the runner did not start the game", {}},
        };
        for (auto& step : sessionSteps([]() -> GameLogicBase* { return mainLogic(); },
                                       [] { return mainLogic() && mainLogic()->GetGameStatus() >= 1; }))
            steps.push_back(std::move(step));
        steps.push_back({"table socket",
                         [this] {
                             QARV_FishMainLogic* m = mainLogic();
                             QARV_FishUdpLogic* udp = m ? m->getUdpLogic() : nullptr;
                             if (!udp || !udp->getUdpSocket() || !contain()) return false;
                             watch();
                             return true;
                         },
                         [] {
                             QARV_FishMainLogic* m = mainLogic();
                             return fmt::format("port {} for table {}",
                                                QARV_FishMainLogic::TablePort(m->iUdpMainPort, AppInfo::iSitTableNum,
                                                                              m->iStartTableId,
                                                                              m->iMaxTableForOnePort),
                                                AppInfo::iSitTableNum);
                         },
                         "no table socket", {}});
        steps.push_back({"table login", [] { return contain() && contain()->m_bStart; },
                         [this] {
                             QARV_TableItem* t = mainLogic() ? mainLogic()->getTableItem() : nullptr;
                             loginFrame_ = t ? t->m_iServerFrameIndex : 0;
                             return fmt::format("toll gate {}, frame {}", t ? t->m_iTollGateId : 0, loginFrame_);
                         },
                         "the table login was not answered", {}});
        return steps;
    }
    GameLogicBase* session() const override { return mainLogic(); }

    std::string playStep() const override { return "fishing table"; }
    bool playDone(bool timeUp) override { return timeUp && !made_.empty(); }
    std::optional<std::string> playFailure() override {
        if (made_.empty()) return fmt::format("no fish made ({})", detail());
        return std::nullopt;
    }
    std::string playDetail() override { return detail(); }

    bool leave(std::string* why) override {
        QARV_GameLogicRunner* r = runner();
        if (!r) {
            *why = "no table runner";
            return false;
        }
        summary_ = detail();
        if (QARV_FishTollGate* gate = tollGate()) gate->onFishRequested = {};
        r->Disconnect();
        QARV_Loader::ReturnToLobby();
        return true;
    }
    bool gone() const override { return !runner(); }
    std::string summary() const override { return summary_; }

private:
    struct Made {
        int32_t frame, kind, type, mainId, subId, track, start;
    };

    // The client's toll gate tells each fish it asks for.
    void watch() {
        QARV_FishTollGate* gate = tollGate();
        if (!gate || watched_ == gate) return;
        watched_ = gate;
        gate->onFishRequested = [this, gate](const QARV_FishGeneralInfo& r, QARV_FishGeneralType k) {
            made_.push_back({gate->GetNowTollGateFrameIndex(), static_cast<int32_t>(k), r.iFishType, r.iMainID,
                             r.iSubID, r.iTrackID, r.iNowFrameIndex});
        };
    }

    std::string detail() const {
        return fmt::format("login frame {}, {} fish made", loginFrame_, made_.size());
    }

    QARV_FishTollGate* watched_ = nullptr;
    int32_t loginFrame_ = 0;
    std::vector<Made> made_;
    std::string summary_;
};

[[maybe_unused]] const bool registered = GameRoads::add(
    {kGameId, kFolder, [](const RoadContext& c) { return std::make_unique<FishTable>(c); },
     [](testsupport::LocalCentre& room) { testsupport::fishTableStandIn()(room); }});

}  // namespace

}  // namespace road
