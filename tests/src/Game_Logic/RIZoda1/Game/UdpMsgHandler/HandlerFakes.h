/*
 * Gives the handler tests a full table whose parts write what they are told into one shared
 * journal, as an origin, a method and its arguments. HandlerTable plugs the recording guns, shots
 * and effects into the game container and points the static hooks at itself. Messages enter
 * through the udp logic, which shares that container, and tests read results from the player nodes
 * and, through only(), from the journal. Because the hooks are static and capture the table, two
 * tables must not live at once, and the destructor has to undo its part of the set-up.
 */
#pragma once
// A table for the message handlers: the game container of the table-core
// harness with recording guns, shots and effects, the real stage scheduler,
// a game-socket logic, the own player on seat 1 and another on seat 2, and
// a journal of the interface's script calls.
#include <memory>
#include <string>
#include <vector>

#include "../FishLogic/ItemManager/TableCoreFakes.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGateUtil.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/HandlerBindings.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "PexaBase5/XConvert.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace rzhandlers {

using rzfakes::Journal;

// Puts a space before each argument, so "ui.UtMy" with the one value 43 becomes "ui.UtMy 43".
// Tests compare these strings exactly.
inline std::string join(const std::string& head, const std::vector<engine::Value>& args) {
    std::string s = head;
    for (const auto& v : args) s += " " + v.toString();
    return s;
}

template <class T>
NetBytes bytesOf(const T& rec) {
    // ToByte can come back empty-handed; the caller then gets an empty buffer instead of a null
    // dereference.
    auto b = XConvert::ToByte(rec);
    return b ? *b : NetBytes{};
}

// Records gun calls under "gun." with the seat first. The inherited constructor takes a pointer to
// the journal, which the harness owns and which has to outlive the guns.
struct Guns : rzfakes::FakeGunContain {
    using FakeGunContain::FakeGunContain;
    void ChangeGun(int32_t seat, int32_t weapon) override { log("ChangeGun", seat, weapon); }
    void ChangeBet(int32_t seat, int64_t bet) override { log("ChangeBet", seat, bet); }
    void GunShot(int32_t seat, bool special, int32_t virtualSeat, int32_t multiply) override {
        // A bool goes through to_string as a number, so special shows as 0 or 1.
        journal->push_back("gun.GunShot " + std::to_string(seat) + " " + std::to_string(special) + " " +
                           std::to_string(virtualSeat) + " " + std::to_string(multiply));
    }
    void AddGunStatus(int32_t seat, int32_t status) override { log("AddGunStatus", seat, status); }
    void RemoveGunStatus(int32_t seat, int32_t status) override { log("RemoveGunStatus", seat, status); }
    void SetThroughGunEffectShow(int32_t seat, bool show) override { log("SetThroughGunEffectShow", seat, show); }
    // The 64-bit value lets weapons, statuses, bets and flags share one function; a show flag of
    // false is written as 0.
    void log(const char* what, int32_t seat, int64_t v) {
        journal->push_back(std::string("gun.") + what + " " + std::to_string(seat) + " " + std::to_string(v));
    }
};

struct Shots : rzfakes::FakeShotContain {
    using FakeShotContain::FakeShotContain;
    void Explosion(int32_t shotId, int32_t seat) override {
        journal->push_back("shot.Explosion " + std::to_string(shotId) + " " + std::to_string(seat));
    }
};

struct Effects : rzfakes::FakeEffects {
    using FakeEffects::FakeEffects;
    void OnFishDead(const RiZoda1_FishDeadInfo& info, int32_t delay) override {
        // Keeps a copy of the whole record, because the base class's journal entry has just the
        // fish and the delay. After several deaths this holds the last one.
        lastDead = info;
        FakeEffects::OnFishDead(info, delay);
    }
    RiZoda1_FishDeadInfo lastDead;
    void AddDropProp(RiZoda1_PlayerNode* p, RiZoda1_FishBase* f, const RiZoda1_DeadFishExtraInfoDef& d) override {
        // Null pointers are written as 0, so a call without a player or fish gives a readable
        // entry instead of a crash.
        journal->push_back("effect.AddDropProp " + std::to_string(p ? p->iUserID : 0) + " " +
                           std::to_string(f ? f->m_iMainID : 0) + " " + std::to_string(d.sPropID1));
    }
    void ShowUnlockAward(int64_t gold, RiZoda1_PlayerNode* p, engine::Vector3 at) override {
        // Just x of the position is recorded, cut to a whole number.
        journal->push_back("effect.ShowUnlockAward " + std::to_string(gold) + " " + std::to_string(p ? p->iUserID : 0) +
                           " " + std::to_string(int(at.x)));
    }
    void ShowBossCome(int64_t gold, int32_t type) override {
        journal->push_back("effect.ShowBossCome " + std::to_string(gold) + " " + std::to_string(type));
    }
    void ShowFuncFishCome(int64_t gold, int32_t type) override {
        journal->push_back("effect.ShowFuncFishCome " + std::to_string(gold) + " " + std::to_string(type));
    }
};

class HandlerTable : public rzfakes::TableHarness {
public:
    static constexpr int32_t kOwnSeat = 1;
    static constexpr int32_t kOtherSeat = 2;

    HandlerTable() {
        // Comes first so that the platform is fresh and its files go to the temporary directory
        // before anything below loads data.
        engine::Platform::reset().setSandbox(sandbox.path());
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        RiZoda1_GlobalData::GAME_ID = 550;
        RiZoda1_BetProfiles::Reset();
        // Bet indexes in the tests refer to this order: index 1 is 10, index 2 is 100, index 3 is
        // 1000. The rows are static, hence the Reset before they are added.
        for (int64_t v : {1, 10, 100, 1000, 5000}) {
            auto b = std::make_shared<RiZoda1_BetAttribute>();
            b->goldValue = v;
            RiZoda1_BetProfiles::s_listBetInfo.push_back(b);
        }
        // Notes the requested path and returns no asset, so a test sees which sound was asked for
        // without needing the file.
        RiZoda1_AssetLoader::loadSync = [this](const std::string& path) -> engine::AssetPtr {
            journal.push_back("asset " + path);
            return nullptr;
        };
        contain->m_gunContain = std::make_unique<Guns>(&journal);
        contain->m_shotContain = std::make_unique<Shots>(&journal);
        auto gate = std::make_unique<RiZoda1_FishTollGate>(&main, nullptr, contain);
        // The raw pointer is taken before the move, since gate is empty afterwards. The container
        // owns the stage.
        tollGate = gate.get();
        contain->m_fishTollGate = std::move(gate);
        RiZoda1_GameContain::s_services.effectManager = [this] { return &fx; };
        RiZoda1_FishTollGateUtil::LoadAllTollGateData();
        self->cTableNumExtra = kOwnSeat;
        self->iUserID = 42;
        other->cTableNumExtra = kOtherSeat;
        other->iUserID = 43;
        // Seat 1 is made the own seat by these two statics together with the node's seat number
        // and its place in the table. They have to agree, as many tests depend on the difference
        // between own and other seats.
        RiZoda1_TableItem::g_iServerPos = kOwnSeat;
        RiZoda1_TableItem::g_pSelfNode = self;
        table().SetPlayerNode(kOwnSeat, self);
        table().SetPlayerNode(kOtherSeat, other);
        RiZoda1_FishUdpLogic::s_services = {};
        // The answer is read at the time of the call, so a test can change uiAnswer between two
        // messages.
        RiZoda1_HandlerHooks::callGameUI = [this](const std::string& name, const std::vector<engine::Value>& a) {
            journal.push_back(join("ui." + name, a));
            return uiAnswer;
        };
        RiZoda1_HandlerHooks::callGuide = [this](const std::string& name, const std::vector<engine::Value>& a) {
            journal.push_back(join("guide." + name, a));
        };
        udp = std::make_unique<RiZoda1_FishUdpLogic>(&main);
        udp->gameContainer = contain;
        // Has to stay last: it removes entries made during set-up, so tests can compare the whole
        // journal.
        journal.clear();
    }
    ~HandlerTable() {
        // The socket logic goes first, while the hooks and services it was built with are still in
        // place.
        udp.reset();
        RiZoda1_HandlerHooks::Reset();
        RiZoda1_FishUdpLogic::s_services = {};
        RiZoda1_BetProfiles::Reset();
        RiZoda1_FishParam::Reset();
        RiZoda1_FishTollGateUtil::m_mapTollGate.clear();
        engine::Platform::reset();
    }
    // The journal entries that start with `prefix`.
    std::vector<std::string> only(const std::string& prefix) const {
        // Keeps the order of the calls and matches at the start of an entry only, so "gun." does
        // not pick up "gun1.lock0" or "gun2.clear0".
        std::vector<std::string> out;
        for (const auto& e : journal)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    // Declared first and therefore destroyed last of these members, so the directory outlives the
    // players and the socket logic.
    testsupport::TempDir sandbox;
    std::shared_ptr<RiZoda1_PlayerNode> self = std::make_shared<RiZoda1_PlayerNode>();
    std::shared_ptr<RiZoda1_PlayerNode> other = std::make_shared<RiZoda1_PlayerNode>();
    std::unique_ptr<RiZoda1_FishUdpLogic> udp;
    // Not owned; it is valid as long as the container keeps the stage it was given.
    RiZoda1_FishTollGate* tollGate = nullptr;
    Effects fx{&journal};
    // Empty by default, which a handler sees as an interface that gave no answer.
    engine::Value uiAnswer;
    testsupport::LogCapture log;
};

}  // namespace rzhandlers
