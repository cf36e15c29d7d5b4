// The first fishing game (550, content/bundles/by): the lobby loads its table
// scene "by_game" straight away, whose runner starts the game's own Lua state
// and sends the player into room type 1: the centre server, the play server's
// login, its table ports (33) and the user's extra info (79, child 15) that
// asks for the sit-down; then the table socket on the port rule, the game
// container's loading and the table login, which starts the stage where the
// table stands. Every fish the client's stage makes from then on is held
// against the operator's kept trace of the demo stage; the play is touches
// on the board, one lock and one skill.
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FishTableDrive.h"
#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Data/By_SkillProfiles.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_GameLogicRunner.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Lobby/By_Loader.h"
#include "Game_Logic/By/Lobby/By_RoomLogic.h"
#include "Game_Logic/By/Weapons/By_GunBase.h"
#include "GameRoads.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LocalizationHelper.h"
#include "Road.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Camera.h"
#include "support/FishGameTable.h"
#include "support/FishTableStandIn.h"

namespace road {

namespace {

constexpr int32_t kGameId = 550;
constexpr const char* kFolder = "by";
constexpr const char* kScene = "by_game";
constexpr int32_t kRoomType = 1;
constexpr const char* kTrace = "/operator/fishtables/by_trace.txt";
// What the client logs when it drops a table message it cannot read.
constexpr const char* kDropped = "handleUdpShotNetReq: ";

By_GameLogicRunner* runner() {
    auto all = engine::findAll<By_GameLogicRunner>();
    return all.empty() ? nullptr : all.front();
}
By_FishMainLogic* mainLogic() { return By_FishMainLogic::instanceIfAny(); }
By_FishUdpLogic* udpLogic() { return mainLogic() ? mainLogic()->getUdpLogic() : nullptr; }
By_GameContain* contain() { return By_GameContain::Instance(); }
By_FishTollGate* tollGate() { return contain() ? contain()->m_fishTollGate.get() : nullptr; }

uint64_t le(const engine::Bytes& b, size_t at, int width) {
    uint64_t v = 0;
    for (int i = 0; i < width && at + size_t(i) < b.size(); ++i) v |= uint64_t(b[at + size_t(i)]) << (8 * i);
    return v;
}

engine::Camera* camera(const char* name, engine::SceneObject* parent) {
    return engine::SceneObject::create(name, parent->transform())->add<engine::Camera>();
}

// The board's cameras look down on it, the board's 12 by 7.2 units filling the screen.
void boardCamera(const char* name, engine::SceneObject* parent) {
    engine::Camera* cam = camera(name, parent);
    cam->orthographic = true;
    cam->orthographicSize = 3.6f;
    cam->transform()->setPosition({0, 10, 0});
    cam->transform()->setLocalEulerAngles({90, 0, 0});
}

class ByTable : public GameRoad {
public:
    explicit ByTable(const RoadContext&)
        : self_(std::make_shared<ByTable*>(this)), dropped_({kDropped}),
          driver_({[] { return std::optional<std::pair<float, float>>(); }, [this] { return lock(); },
                   [this] { return useSkill(); }}) {}
    ~ByTable() override {
        *self_ = nullptr;
        By_GameContain::s_services.onSpawn = {};
        By_GameContain::s_services.onLogicFrame = {};
        By_DataLoad::onFailed = {};
        if (runner()) By_GameLogicRunner::Disconnect();
        else if (mainLogic()) By_FishMainLogic::Close();
    }

    std::string kind() const override { return "fishing table"; }

    void buildEntryScene() override {
        AppInfo::iGameId = kGameId;
        By_GlobalData::selectedRoomType = kRoomType;
        // The game's own texts, as its room lobby would have loaded them.
        if (auto tips = By_AssetLoader::LoadAs<engine::TextAsset>(By_RoomLogic::kTipsAsset))
            LocalizationHelper::SetData(By_RoomLogic::kTipsAsset, tips->text());
        // A data table that cannot be read ends the loading with a box, not a wait.
        By_DataLoad::onFailed = &tableDataMissing;
        auto self = self_;
        By_GameContain::s_services.onSpawn = [self](int32_t frame, int32_t mainId, int32_t type) {
            if (ByTable* road = *self) road->spawns_.made({frame, mainId, type});
        };
        By_GameContain::s_services.onLogicFrame = [self](double seconds) {
            if (ByTable* road = *self) {
                ++road->tally_.logicFrames;
                road->tally_.logicFrameTook(seconds);
            }
        };
        engine::SceneObject* ui = engine::SceneObject::create("uiroot");
        camera("camera", ui);
        engine::SceneObject* cams = engine::SceneObject::create("cameras");
        boardCamera("FishMainCamera", cams);
        boardCamera("FishGunCamera", cams);
        engine::SceneObject::create("runner")->add<By_GameLogicRunner>();
    }

    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps = fishTableEnterSteps(
            kScene, [] { return runner() != nullptr; }, [] { return runner() && runner()->m_sGameLogic; },
            [] { return By_GlobalData::selectedRoomType; }, []() -> GameLogicBase* { return mainLogic(); });
        steps.push_back({"table socket",
                         [this] {
                             By_FishUdpLogic* udp = udpLogic();
                             if (!udp || !udp->getUdpSocket() || !udp->getUdpSocket()->IsConnect() || !contain())
                                 return false;
                             watch(*udp);
                             return true;
                         },
                         [] { return fmt::format("port {}", mainLogic()->LastTablePort()); }, "no table socket",
                         {}});
        steps.push_back({"table login", [this] { return (contain() && contain()->m_bStart) || loginResult_ == 0; },
                         [this] {
                             return fmt::format("stage frame {}, {} fish living, loading at {} in {} steps",
                                                spawns_.joinFrame(), living_, scriptNumber("loading_progress.last"),
                                                scriptNumber("loading_progress.steps"));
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
    std::string milestone() const override { return "at the first fishing table"; }
    // The table stand-in counts its frames by the wall.
    bool keepsWallTime() const override { return true; }

    std::string playStep() const override { return "fishing table"; }
    bool playDone(bool timeUp) override {
        driver_.frame();
        if (By_FishTollGate* gate = tollGate()) spawns_.reached(gate->GetNowTollGateFrameIndex());
        tally_.dropped = dropped_.count();
        return (timeUp && spawns_.compared() > 0 && tally_.shots > 0) || spawns_.difference();
    }
    std::optional<std::string> playFailure() override {
        driver_.release();
        if (auto why = spawns_.difference(true)) return "the client's fish part from the operator's trace: " + *why;
        if (spawns_.spawned() == 0) return "no fish made (" + detail() + ")";
        if (tally_.shots == 0) return "no shot taken (" + detail() + ")";
        return std::nullopt;
    }
    std::string playDetail() override { return detail(); }

    bool leave(std::string* why) override {
        if (!runner()) {
            *why = "no table runner";
            return false;
        }
        summary_ = detail();
        driver_.release();
        By_GameContain::s_services.onSpawn = {};
        By_GameContain::s_services.onLogicFrame = {};
        By_GameLogicRunner::Disconnect();
        By_Loader::ReturnToLobby();
        return true;
    }
    bool gone() const override { return !runner(); }
    std::string summary() const override { return summary_; }

private:
    static int64_t scriptNumber(const char* path) {
        engine::lua::LuaHost* state = By_GlobalData::gameSvr;
        if (!state) return -1;
        const engine::Value v = state->global(path);
        return v.isNumber() ? int64_t(v.asDouble()) : -1;
    }

    // The table script's own account of its screens.
    static std::string scriptReport() {
        engine::lua::LuaHost* state = By_GlobalData::gameSvr;
        if (!state) return "no table script";
        try {
            auto r = state->tryCall("by_gamemsg.report");
            return r && !r->empty() ? r->front().toString() : "no table script report";
        } catch (const std::exception& e) {
            return std::string("the table script's report failed: ") + e.what();
        }
    }

    std::string detail() const {
        const std::string extra =
            fmt::format("login result {}, {} touches, lock {}, skill {}, the script took {} table messages, {}",
                        loginResult_, driver_.touches(), driver_.locked() ? "asked" : "not asked", skill_,
                        scriptNumber("by_gamemsg.taken"), scriptReport());
        return fishTableLine(tally_, spawns_, traffic_.sinceStart(), extra);
    }

    // A fish on the board for the own gun, once.
    bool lock() {
        By_GameContain* c = contain();
        auto* guns = c ? dynamic_cast<By_GunContain*>(c->m_gunContain.get()) : nullptr;
        By_GunBase* gun = guns ? guns->OwnGun() : nullptr;
        By_FishBase* fish = c && c->m_fishContain ? c->m_fishContain->FindNewLockFish() : nullptr;
        if (!gun || !fish) return false;
        gun->SetLockedFish(1, fish);
        return true;
    }

    // The first skill of the profiles the seat may use now, once; the answer
    // comes as 12. A refusal (no charge of its prop, say) is reported.
    bool useSkill() {
        auto self = By_TableItem::SelfNode();
        if (!self) return false;
        int32_t refused = 3;  // no skill in the profiles
        for (const auto& [skill, row] : By_SkillProfiles::m_dicActiveSkillAttri) {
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
    void watch(By_FishUdpLogic& udp) {
        if (watched_ == &udp) return;
        watched_ = &udp;
        std::string why;
        trace_ = FishSpawnRecord::readTrace(testsupport::fishContentRoot() + kTrace, &why);
        if (trace_) spawns_ = FishSpawnRecord(*trace_);
        else traceError_ = "no kept trace: " + why;
        auto self = self_;
        for (int32_t id : {2, 5, 6, 12}) {
            auto it = udp.m_dicFunc.find(id);
            if (it == udp.m_dicFunc.end()) continue;
            it->second = [self, id, inner = it->second](const NetBytes& b, int32_t n) {
                inner(b, n);
                if (ByTable* road = *self) road->seen(id, b);
            };
        }
    }

    void seen(int32_t id, const engine::Bytes& b) {
        const int32_t seat = By_TableItem::g_iServerPos;
        switch (id) {
        case 2: {
            loginResult_ = int32_t(le(b, 1, 1) & 3);
            if (loginResult_ == 0) break;
            std::set<int32_t> living;
            const size_t count = size_t(le(b, 156, 4) & 0xFF);
            for (size_t i = 0; i < count && 232 + 12 * (i + 1) <= b.size(); ++i)
                living.insert(int32_t(le(b, 232 + 12 * i, 4)));
            living_ = living.size();
            By_FishTollGate* gate = tollGate();
            spawns_.joined(gate ? gate->GetNowTollGateFrameIndex() : int32_t(le(b, 4, 2)), std::move(living));
            traffic_ = TrafficSpan();
            break;
        }
        case 5:
            if (b.size() > 5 && int32_t(b[5] & 3) == seat) ++tally_.shots;
            break;
        case 6: {
            const auto head = uint32_t(le(b, 2, 2));
            if (int32_t(head & 3) != seat) break;
            const size_t count = head >> 4;
            const auto bet = int64_t(le(b, 16, 8));
            // A result whose fish run past its bytes was dropped by the client.
            size_t at = 32, whole = 0;
            int64_t coins = 0;
            for (; whole < count && at + 4 <= b.size(); ++whole) {
                const auto info = uint32_t(le(b, at, 4));
                at += (info & 1) ? 12 : 4;
                if (at > b.size()) break;
                coins += bet * By_FishProfiles::GetFishGoldNum(int32_t((info >> 2) & 0x7F));
            }
            if (whole < count) break;
            ++tally_.nets;
            tally_.catches += int64_t(count);
            tally_.coinsCredited += coins;
            break;
        }
        case 12:
            // The code byte: the seat in bits 6 and 7, the result below.
            if (b.size() > 1 && int32_t(b[1] >> 6) == seat && skill_.ends_with(" asked")) skill_ += ", answered";
            break;
        default:
            break;
        }
    }

    std::shared_ptr<ByTable*> self_;
    LogWatch dropped_;
    FishTouchDriver driver_;
    FishTableTally tally_;
    FishSpawnRecord spawns_{{}};
    std::optional<std::vector<FishSpawnRecord::Spawn>> trace_;
    std::string traceError_ = "the table socket was not watched";
    TrafficSpan traffic_;
    By_FishUdpLogic* watched_ = nullptr;
    int32_t loginResult_ = -1;
    size_t living_ = 0;
    std::string skill_ = "not asked";
    std::string summary_;
};

[[maybe_unused]] const bool registered = GameRoads::add(
    {kGameId, kFolder, [](const RoadContext& c) { return std::make_unique<ByTable>(c); },
     testsupport::localFishGameTable(testsupport::byTableWire(), &testsupport::StageSources::byDemo)});

}  // namespace

}  // namespace road
