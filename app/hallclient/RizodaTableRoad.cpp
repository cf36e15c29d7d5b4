// The second fishing game (56, content/bundles/rizoda1): the lobby loads its
// play scene "rizoda1_game" straight away, whose runner opens the game's own
// Lua state (interface, guide, effect and message scripts) and logs the
// player into room type 1 through the operator's proxy: the centre server,
// the play server's login, the table ports (33), the room's extra info (34)
// and the user's (79, child 15) that ask for one sit-down; then the game
// socket on the port rule, the table's loading and the table login, from
// which the stage runs where the table stands. Every fish the client's stage
// makes is held against the operator's trace of the same stage.
#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FishTableDrive.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GameLogicRunner.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_ConfigManager.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_Loader.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunBase.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "GameRoads.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/XConvert.h"
#include "Road.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Camera.h"
#include "support/FishGameTable.h"
#include "support/FishTableStandIn.h"
#include "support/LocalCentre.h"
#include "support/ProxyServers.h"
#include "support/TableLayouts.h"

namespace road {

namespace {

constexpr int32_t kGameId = 56;
constexpr const char* kFolder = "rizoda1";
constexpr int32_t kRoomType = 1;
constexpr int32_t kKickLimit = 30;
// A play-server message the game has no handler of its own for: its message script takes it.
constexpr uint8_t kScriptNews = 120;
constexpr const char* kBulletin = "The second fishing table is open.";
constexpr const char* kTrace = "/operator/fishtables/rizoda1_trace.txt";
constexpr const char* kProfiles = "rizoda1/game/profiles/rizoda1_persistdata";
// What the client logs when it drops a table message it cannot read.
constexpr const char* kDropped = "udp shot net dropped: ";
// The skills a seat may ask for, in the order tried: the frozen table, the god lamp.
constexpr int32_t kSkills[] = {101, 108};
// The kept trace's fish of its first frames, all compared before a table leaves.
constexpr size_t kComparedAtLeast = 3;

// The proxy of the room the operator opened.
std::atomic<uint16_t> g_proxyPort{0};

RiZoda1_GameLogicRunner* runner() {
    auto all = engine::findAll<RiZoda1_GameLogicRunner>();
    return all.empty() ? nullptr : all.front();
}
RiZoda1_FishMainLogic* mainLogic() { return RiZoda1_FishMainLogic::g_pInst.get(); }
RiZoda1_FishUdpLogic* udpLogic() {
    RiZoda1_FishMainLogic* m = mainLogic();
    return m ? m->getUdpLogic() : nullptr;
}
RiZoda1_GameContain* contain() { return RiZoda1_GameContain::Instance(); }
RiZoda1_FishTollGate* tollGate() {
    RiZoda1_GameContain* c = contain();
    return c ? dynamic_cast<RiZoda1_FishTollGate*>(c->m_fishTollGate.get()) : nullptr;
}
engine::lua::LuaHost* gameState() { return RiZoda1_GlobalData::gameSvr; }
int64_t scriptCount(std::string_view path) {
    engine::lua::LuaHost* s = gameState();
    const engine::Value v = s ? s->global(path) : engine::Value();
    return v.isNumber() ? int64_t(v.asDouble()) : 0;
}

class RizodaTable : public GameRoad {
public:
    explicit RizodaTable(const RoadContext&)
        : self_(std::make_shared<RizodaTable*>(this)), dropped_({kDropped}),
          driver_({[] { return aim(); }, [this] { return lock(); },
                   [this] { return useSkill(); }}) {}
    ~RizodaTable() override {
        *self_ = nullptr;
        unwatch();
        if (RiZoda1_GameLogicRunner* r = runner()) r->Disconnect();
        else if (mainLogic()) RiZoda1_FishMainLogic::Close();
    }

    std::string kind() const override { return "second fishing table"; }

    // The play scene as the game's loader builds it, with the room the
    // game's own lobby would have picked and the proxy the hall's list names.
    void buildEntryScene() override {
        if (const uint16_t port = g_proxyPort.load()) {
            Bs_PyLogic::m_listPy = {{"127.0.0.1", port}};
            Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();
        }
        RiZoda1_GlobalData::EnterFromHall(kGameId, kFolder);
        RiZoda1_GlobalData::selectedRoomType = kRoomType;
        // The game's profiles, as its own lobby would have loaded them.
        Utilities::TimerHelper::getInst()->startTask(RiZoda1_ConfigManager::loadConfig(kProfiles));
        auto self = self_;
        auto& services = RiZoda1_GameContain::s_services;
        services.onSpawn = [self](int32_t frame, int32_t mainId, int32_t type) {
            if (RizodaTable* road = *self) road->spawns_.made({frame, mainId, type});
        };
        // Spawn data that did not load ends the table's loading with a box, not a wait.
        services.onDataMissing = [](const std::string& what) {
            tableDataMissing(std::string(kFolder) + "/game/fish_script3d/" + what);
        };
        services.onLogicFrame = [self](double seconds) {
            if (RizodaTable* road = *self) {
                ++road->tally_.logicFrames;
                road->tally_.logicFrameTook(seconds);
            }
        };
        // The interface and the fish face the screen, the interface a pixel
        // a unit, the fish's sea four units a pixel; the guns' table lies
        // flat below its camera, 24 pixels a unit.
        const auto ahead = engine::Quaternion::identity();
        engine::SceneObject* ui = engine::SceneObject::create("uiroot");
        camera("camera", ui, {0, 0, -100}, ahead, 360);
        engine::SceneObject* cameras = engine::SceneObject::create("cameras");
        for (const char* name : {"FishMainCamera", "FishThreeCamera"}) camera(name, cameras, {0, 0, -100}, ahead, 1440);
        camera("FishGunCamera", cameras, {0, 0, 0}, engine::Quaternion::euler(90, 0, 0), 15);
        engine::SceneObject::create("runner")->add<RiZoda1_GameLogicRunner>();
    }

    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps = fishTableEnterSteps(
            std::string(kFolder) + "_game", [] { return runner() != nullptr; },
            [] { return runner() && runner()->m_sGameLogic; }, [] { return RiZoda1_GlobalData::selectedRoomType; },
            []() -> GameLogicBase* { return mainLogic(); });
        steps.push_back({"table socket",
                         [this] {
                             RiZoda1_FishUdpLogic* udp = udpLogic();
                             if (!udp || !udp->getUdpSocket() || !udp->getUdpSocket()->IsConnect() || !contain())
                                 return false;
                             watch(*udp);
                             return true;
                         },
                         [] {
                             RiZoda1_FishMainLogic* m = mainLogic();
                             const auto port = RiZoda1_FishMainLogic::GameSocketPort(
                                 m->iUdpMainPort, m->iStartTableId, m->iMaxTableForOnePort, AppInfo::iSitTableNum);
                             return fmt::format("port {} for table {}", port.value_or(0), AppInfo::iSitTableNum);
                         },
                         "no game socket", {}});
        steps.push_back({"table login", [this] { return (contain() && contain()->m_bStart) || loginResult_ == 0; },
                         [this] {
                             return fmt::format("stage frame {}, {} fish living, loading at {}% in {} steps",
                                                spawns_.joinFrame(), living_, scriptCount("loading_progress.last"),
                                                scriptCount("loading_progress.steps"));
                         },
                         "the table login was not answered",
                         [this]() -> std::optional<std::string> {
                             if (loginResult_ == 0) return "the table refused the login (result 0)";
                             if (!trace_) return traceError_;
                             return std::nullopt;
                         }});
        return steps;
    }
    GameLogicBase* session() const override { return mainLogic(); }
    std::string milestone() const override { return "at the second fishing table"; }
    // The table counts its frames by the wall.
    bool keepsWallTime() const override { return true; }

    std::string playStep() const override { return "second fishing table"; }
    bool playDone(bool timeUp) override {
        driver_.frame();
        if (RiZoda1_FishTollGate* gate = tollGate()) spawns_.reached(gate->GetNowTollGateFrameIndex());
        tally_.dropped = dropped_.count();
        // However short the play asked for, the table plays until the trace's first frames are compared.
        return (timeUp && spawns_.compared() >= kComparedAtLeast && tally_.shots > 0) || spawns_.difference();
    }
    double playSecondsNeeded() const override { return 3.0; }
    std::optional<std::string> playFailure() override {
        driver_.release();
        if (auto why = spawns_.difference(true)) return "the client's fish part from the operator's trace: " + *why;
        if (spawns_.spawned() == 0) return "no fish made (" + detail() + ")";
        if (tally_.shots == 0) return "no shot taken (" + detail() + ")";
        return std::nullopt;
    }
    std::string playDetail() override { return detail(); }

    bool leave(std::string* why) override {
        RiZoda1_GameLogicRunner* r = runner();
        if (!r) {
            *why = "no table runner";
            return false;
        }
        summary_ = detail();
        driver_.release();
        unwatch();
        r->Disconnect();
        RiZoda1_Loader::ReturnToLobby();
        return true;
    }
    bool gone() const override { return !runner(); }
    std::string summary() const override { return summary_; }

private:
    static void camera(const char* name, engine::SceneObject* parent, engine::Vector3 at, engine::Quaternion turn,
                       float halfHeight) {
        engine::SceneObject* o = engine::SceneObject::create(name, parent->transform());
        o->transform()->setPosition(at);
        o->transform()->setRotation(turn);
        auto* c = o->add<engine::Camera>();
        c->orthographic = true;
        c->orthographicSize = halfHeight;
    }
    static void unwatch() {
        RiZoda1_GameContain::s_services.onSpawn = {};
        RiZoda1_GameContain::s_services.onLogicFrame = {};
        RiZoda1_GameContain::s_services.onDataMissing = {};
    }

    std::string detail() const {
        const std::string extra = fmt::format(
            "login result {}, {} touches, lock {}, skill {}, the script took {} of {} table messages and {} of the "
            "play server's, {} bulletin",
            loginResult_, driver_.touches(), driver_.locked() ? "asked" : "not asked", skill_,
            scriptCount("by_gamemsg.claimed"), scriptCount("by_gamemsg.offered"), scriptCount("by_gamemsg.main"),
            scriptCount("by_bullui.count"));
        return fishTableLine(tally_, spawns_, traffic_.sinceStart(), extra);
    }

    // Where a player would touch: the fish the own gun would lock next.
    static std::optional<std::pair<float, float>> aim() {
        RiZoda1_GameContain* c = contain();
        RiZoda1_FishBase* fish = c && c->m_fishContain ? c->m_fishContain->FindNewLockFish() : nullptr;
        if (!fish || !fish->m_pFishBodyInfo || !c->m_fishCamera) return std::nullopt;
        const engine::Vector3 p = c->m_fishCamera->worldToScreenPoint(fish->m_pFishBodyInfo->transform()->position());
        return std::pair<float, float>{p.x, p.y};
    }

    // A fish on the board for the own gun, once.
    bool lock() {
        RiZoda1_GameContain* c = contain();
        auto* guns = c ? dynamic_cast<RiZoda1_GunContain*>(c->m_gunContain.get()) : nullptr;
        RiZoda1_GunBase* gun = guns ? guns->OwnGun() : nullptr;
        RiZoda1_FishBase* fish = c && c->m_fishContain ? c->m_fishContain->FindNewLockFish() : nullptr;
        if (!gun || !fish) return false;
        gun->SetLockedFish(0, fish);
        return true;
    }

    // The first skill the seat may use now, once; the table answers with 12.
    bool useSkill() {
        RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
        if (!self) return false;
        int32_t refused = 0;
        for (int32_t skill : kSkills) {
            int32_t cost = 0;
            const int32_t code = self->JudgeUseSkill(skill, cost);
            if (code == 0) {
                self->UseSkillReq(skill, cost);
                skill_ = fmt::format("{} asked", skill);
                return true;
            }
            refused = code;
        }
        skill_ = fmt::format("refused (code {})", refused);
        return true;
    }

    // The table's messages are seen before their native handlers take them.
    void watch(RiZoda1_FishUdpLogic& udp) {
        if (watched_ == &udp) return;
        watched_ = &udp;
        std::string why;
        trace_ = FishSpawnRecord::readTrace(testsupport::fishContentRoot() + kTrace, &why);
        if (trace_) spawns_ = FishSpawnRecord(*trace_);
        else traceError_ = "no kept trace: " + why;
        auto self = self_;
        for (int32_t id : {2, 5, 6}) {
            auto it = udp.m_dicFunc.find(id);
            if (it == udp.m_dicFunc.end()) continue;
            it->second = [self, id, inner = it->second](const NetBytes& b, int32_t n) {
                inner(b, n);
                if (RizodaTable* road = *self) road->seen(id, b, n);
            };
        }
    }

    // What a table message said, read with the game's own records.
    void seen(int32_t id, const NetBytes& b, int32_t n) {
        const std::span<const uint8_t> bytes(b.data(), std::min(b.size(), size_t(std::max(n, 0))));
        const int32_t seat = RiZoda1_TableItem::g_iServerPos;
        switch (id) {
        case 2: {
            auto r = XConvert::ToObject<RiZoda1_UdpLoginResDef>(bytes);
            if (!r) break;
            loginResult_ = int32_t(r->cResutAndTGID & 3);
            if (loginResult_ == 0) break;
            std::set<int32_t> living;
            if (auto whole = RiZoda1_UdpMsgReader::ReadLoginRes(bytes))
                for (const auto& f : whole->fish) living.insert(f.iMainIDAndFishType);
            living_ = living.size();
            RiZoda1_FishTollGate* gate = tollGate();
            spawns_.joined(gate ? gate->GetNowTollGateFrameIndex() : r->iTGNowFrameIndex, std::move(living));
            traffic_ = TrafficSpan();
            break;
        }
        case 5:
            if (auto r = XConvert::ToObject<RiZoda1_UdpShotReqDef>(bytes); r && int32_t(r->cPos) == seat)
                ++tally_.shots;
            break;
        case 6: {
            // A result whose fish run past its bytes was dropped by the client.
            auto r = RiZoda1_UdpMsgReader::ReadShotNet(bytes);
            if (!r || int32_t(RiZoda1_UdpPacked::PosOf(r->head.iPosAndFishNum)) != seat) break;
            ++tally_.nets;
            tally_.catches += int64_t(r->fish.size());
            // A fish pays bet x its gold; the type's thousands are an extra multiple paid apart.
            for (const auto& f : r->fish)
                tally_.coinsCredited += int64_t(r->head.usBetValue) *
                                        RiZoda1_FishProfiles::GetFishGoldNum(RiZoda1_UdpPacked::KilledFishType(f.info.iFishType));
            break;
        }
        default:
            break;
        }
    }

    std::shared_ptr<RizodaTable*> self_;
    LogWatch dropped_;
    FishTouchDriver driver_;
    FishTableTally tally_;
    FishSpawnRecord spawns_{{}};
    std::optional<std::vector<FishSpawnRecord::Spawn>> trace_;
    std::string traceError_ = "the table socket was not watched";
    TrafficSpan traffic_;
    RiZoda1_FishUdpLogic* watched_ = nullptr;
    int32_t loginResult_ = -1;
    size_t living_ = 0;
    std::string skill_ = "not asked";
    std::string summary_;
};

// The room's servers: the proxy the game reaches them through, the table,
// the room's extra info beside the table ports and the user's, a play-server
// message for the game's script, and one bulletin on the group channel.
void rizodaStandIn(testsupport::LocalCentre& room) {
    auto proxy = std::make_shared<testsupport::ConnectProxy>();
    // The session's sockets go quiet for up to their 30 s keep-alive.
    proxy->setIdleLimit(testsupport::LocalCentre::kSessionIdleLimit);
    g_proxyPort = proxy->port();
    room.keep(proxy);
    testsupport::localFishGameTable(testsupport::rizodaTableWire(), &testsupport::StageSources::rizodaDemo,
                                    &testsupport::rizodaDemoPlan)(room);
    room.afterLogin(34, testsupport::LeRecord(28).u32(4, kRoomType).u32(12, kKickLimit).b);
    room.afterSitDown(kScriptNews, testsupport::LeRecord(8).u32(0, 1).b);
    testsupport::LeRecord bulletin(204);
    for (size_t i = 0; kBulletin[i]; ++i) bulletin.u8(i, uint8_t(kBulletin[i]));
    room.groupAfterSitDown(238, bulletin.b);
}

[[maybe_unused]] const bool registered = GameRoads::add(
    {kGameId, kFolder, [](const RoadContext& c) { return std::make_unique<RizodaTable>(c); }, rizodaStandIn});

}  // namespace

}  // namespace road
