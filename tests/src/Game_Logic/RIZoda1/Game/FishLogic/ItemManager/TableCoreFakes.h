/*
 * Lets tests run a game container whose surrounding parts are replaced by fakes that write a line
 * to a shared journal for each call. TableHarness puts factories for the fakes into the
 * container's static services, maps fish class names to a scriptable fish, pins the clock and then
 * creates the container. Tests drive the container and read from the journal which parts ran and
 * in what order. The harness owns the journal and the fakes hold plain pointers to it, so the
 * container must be closed while the harness is alive. Services, fish makers and loaders are
 * static, so the destructor resets them for the next test.
 */
#pragma once
// Recording stand-ins for the table parts built beside the containers, a fish
// kind that steps by script, and a harness that opens a game container.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/IMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace rzfakes {

using Journal = std::vector<std::string>;

struct FakeGun : IRiZoda1_Gun {
    FakeGun(Journal* j, int seat) : journal(j), seat(seat) {}
    // Writes the new target's main id, or none for a null fish, so a test can tell a moved lock
    // from an emptied one.
    void SetLockedFish(int32_t slot, RiZoda1_FishBase* fish) override {
        journal->push_back("gun" + std::to_string(seat) + ".lock" + std::to_string(slot) + "=" +
                           (fish ? std::to_string(fish->m_iMainID) : "none"));
    }
    void ClearLockedFish(int32_t slot) override {
        journal->push_back("gun" + std::to_string(seat) + ".clear" + std::to_string(slot));
    }
    Journal* journal;
    int seat;
};

struct FakeGunContain : IRiZoda1_GunContain {
    explicit FakeGunContain(Journal* j) : journal(j) {
        // One gun for each of the seats 0 to 3, each writing its own seat number into the shared
        // journal.
        for (int i = 0; i < 4; ++i) guns.push_back(std::make_unique<FakeGun>(j, i));
    }
    void InitGunPos() override { journal->push_back("gun.InitGunPos"); }
    void Update() override { journal->push_back("gun.Update"); }
    void CheckControl() override { journal->push_back("gun.CheckControl"); }
    // The seat is not checked, so the container must refuse anything outside 0 to 3 before it
    // calls this.
    IRiZoda1_Gun* GetGun(int32_t seat) override { return guns[static_cast<size_t>(seat)].get(); }
    void Clear() override { journal->push_back("gun.Clear"); }
    Journal* journal;
    std::vector<std::unique_ptr<FakeGun>> guns;
};

struct FakeShotContain : IRiZoda1_ShotContain {
    explicit FakeShotContain(Journal* j) : journal(j) {}
    void Init() override { journal->push_back("shot.Init"); }
    void Update() override { journal->push_back("shot.Update"); }
    void UtPosition() override { journal->push_back("shot.UtPosition"); }
    void FastUt() override { journal->push_back("shot.FastUt"); }
    Journal* journal;
};

struct FakeNetContain : IRiZoda1_NetContain {
    explicit FakeNetContain(Journal* j) : journal(j) {}
    void Init() override { journal->push_back("net.Init"); }
    void Update() override { journal->push_back("net.Update"); }
    Journal* journal;
};

// Serves for the parts that have nothing but a frame step. The name tells them apart in the
// journal, as in fishshot.Update and support.Update.
struct FakeStep : IRiZoda1_FrameStep {
    FakeStep(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    void Update() override { journal->push_back(name + ".Update"); }
    Journal* journal;
    std::string name;
};

struct FakeTollGate : IRiZoda1_FishTollGate {
    explicit FakeTollGate(Journal* j) : journal(j) {}
    void Update() override { journal->push_back("tollgate.Update"); }
    int32_t GetNowTollGateFrameIndex() override { return frame; }
    Journal* journal;
    // The stage frame reported to the container; it stays at 0 until a test sets it.
    int32_t frame = 0;
};

struct FakeCollision : IRiZoda1_CollisionOperator {
    explicit FakeCollision(Journal* j) : journal(j) {}
    void UtCollisionOperate() override { journal->push_back("collision"); }
    Journal* journal;
};

struct FakeEffects : IRiZoda1_EffectManager {
    explicit FakeEffects(Journal* j) : journal(j) {}
    void Ut50Millic() override { journal->push_back("effect.Ut50Millic"); }
    void OnFishDead(const RiZoda1_FishDeadInfo& info, int32_t delay) override {
        // A null fish is written as -1 here and in the board notice, so such a call shows up in
        // the journal instead of crashing.
        journal->push_back("effect.OnFishDead(" + std::to_string(info.fish ? info.fish->m_iMainID : -1) + "," +
                           std::to_string(delay) + ")");
    }
    void NotifyFishOutBoard(RiZoda1_FishBase* fish) override {
        journal->push_back("effect.NotifyFishOutBoard(" + std::to_string(fish ? fish->m_iMainID : -1) + ")");
    }
    void ShowGodLamp(RiZoda1_FishBase* fish) override {
        journal->push_back("effect.ShowGodLamp(" + std::to_string(fish->m_iMainID) + ")");
    }
    void ShowFuncFishCome(int64_t gold, int32_t type) override {
        journal->push_back("effect.ShowFuncFishCome(" + std::to_string(gold) + "," + std::to_string(type) + ")");
    }
    // A coroutine that ends as soon as it has written its entry, so the loading task that awaits
    // it is not held up.
    engine::Task PreInitEff() override {
        journal->push_back("effect.PreInitEff");
        co_return;
    }
    Journal* journal;
};

// A fish whose body is an empty object and whose steps are journalled; a
// test sets `destroyNext` to end it in its next frame step.
struct ScriptedFish : RiZoda1_FishBase {
    explicit ScriptedFish(RiZoda1_FishContain* c, Journal* j) : RiZoda1_FishBase(c), journal(j) {}
    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override {
        m_iFishType = info.iFishType;
        m_iMainID = info.iMainID;
        m_iSubID = info.iSubID;
        m_iExtraInfo = info.iExtraInfo;
        m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
        // Fails after a body has been made, so the container is left with a half-built fish to
        // clean up, body included.
        if (failSetUp) {
            m_pFishBodyInfo = engine::SceneObject::create("failed_body");
            return false;
        }
        startFrame = info.iNowFrameIndex;
        // A body the fish already has is kept. Otherwise the pool is asked if a key is set, and an
        // empty object is made when there is no key or the pool gives null.
        if (bodyKey && !m_pFishBodyInfo && gameContainer()) m_pFishBodyInfo = gameContainer()->GetGameObject(bodyKey);
        if (!m_pFishBodyInfo) m_pFishBodyInfo = engine::SceneObject::create("fish_" + std::to_string(info.iFishType));
        // Pooled bodies come back inactive, so a reused one has to be switched on again.
        m_pFishBodyInfo->setActive(true);
        // Counts the fish in its container as a set-up step. It comes after the type has been
        // stored and after the failure exit, so a failed fish is not counted.
        if (fishContain && IsGodLamp()) fishContain->AddGodLampNum(1);
        return true;
    }
    void Update() override {
        journal->push_back("fish" + std::to_string(m_iMainID) + ".Update");
        // The entry is written first, so the step in which the fish ends is still counted.
        if (destroyNext) m_fishStatus = FishStatus::FISH_DESTROY_STATUS;
    }
    void UtTrack() override {
        journal->push_back("fish" + std::to_string(m_iMainID) + ".UtTrack");
        // Counts down once per track step: a value of 2 ends the fish in its second step. At 0 the
        // first test fails and the fish goes on.
        if (destroyAfterTrackSteps > 0 && --destroyAfterTrackSteps == 0) m_fishStatus = FishStatus::FISH_DESTROY_STATUS;
    }
    void Dead(bool byPlayer, int64_t extra, int32_t delay) override {
        journal->push_back("fish" + std::to_string(m_iMainID) + ".Dead(" + std::to_string(delay) + ")");
        // Goes on to the base class so that the fish really dies. The disappear, out-of-board and
        // frozen overrides below stop at the journal and leave the fish's state as it was.
        RiZoda1_FishBase::Dead(byPlayer, extra, delay);
    }
    void BossDisappear(bool, int64_t, int32_t) override {
        journal->push_back("fish" + std::to_string(m_iMainID) + ".BossDisappear");
    }
    void HandleOutBoard() override {
        journal->push_back("fish" + std::to_string(m_iMainID) + ".HandleOutBoard");
    }
    void Frozen(int32_t frames) override {
        journal->push_back("fish" + std::to_string(m_iMainID) + ".Frozen(" + std::to_string(frames) + ")");
    }
    Journal* journal;
    bool destroyNext = false;
    int destroyAfterTrackSteps = 0;
    // Static because the container makes the fish and sets it up within one call, so a test has no
    // instance to set this on beforehand. The harness destructor turns it off again.
    static inline bool failSetUp = false;
    // Set: bodies come from the table's pool under this key, as the game's do.
    static inline const char* bodyKey = nullptr;
    int32_t startFrame = 0;  // the record's frames-late count when it was set up
};

// Keeps the texts it is shown and never calls the callbacks, so no button press follows from a
// message.
struct RecordingBox : IMsgBox {
    void show(const std::string& msg, VoidFunc, VoidFunc, bool, int32_t) override { shown.push_back(msg); }
    void SetDefTime(int32_t) override {}
    int32_t GetDefTime() override { return 0; }
    bool IsVisible() override { return false; }
    void SetDefFun(VoidFunc) override {}
    void SetDefFun(VoidFunc, engine::Ref<engine::Object>) override {}
    std::vector<std::string> shown;
};

// Opens a game container with recording parts at a fixed UTC epoch.
class TableHarness {
public:
    // A fixed start makes clock marks and elapsed times the same on every run.
    static constexpr int64_t kEpochMs = 1'767'225'600'000;  // 2026-01-01 00:00 UTC

    TableHarness() {
        LogManager::getInst()->resetRates();
        engine::WallClock::setEpochUnixMs(kEpochMs);
        RiZoda1_GlobalData::GAME_ID = 56;
        main.m_sTableItem = std::make_shared<RiZoda1_TableItem>();
        auto& s = RiZoda1_GameContain::s_services;
        // Starts from empty services, so hooks set here or by a test are the ones in force, such
        // as a test's onDataMissing.
        s = {};
        s.makeGunContain = [this](RiZoda1_GameContain&) {
            auto g = std::make_unique<FakeGunContain>(&journal);
            // The container owns the part and the harness keeps a plain pointer for the tests. It
            // is valid until the container is closed or drops the part.
            guns = g.get();
            return g;
        };
        s.makeShotContain = [this](RiZoda1_GameContain&) { return std::make_unique<FakeShotContain>(&journal); };
        s.makeNetContain = [this](RiZoda1_GameContain&) { return std::make_unique<FakeNetContain>(&journal); };
        s.makeTollGate = [this](RiZoda1_GameContain&) {
            auto t = std::make_unique<FakeTollGate>(&journal);
            tollGate = t.get();
            return t;
        };
        s.makeFishShotContain = [this](RiZoda1_GameContain&) { return std::make_unique<FakeStep>(&journal, "fishshot"); };
        s.makeSupportContain = [this](RiZoda1_GameContain&) { return std::make_unique<FakeStep>(&journal, "support"); };
        s.makeCollisionOperator = [this](RiZoda1_GameContain&) { return std::make_unique<FakeCollision>(&journal); };
        s.effectManager = [this] { return &effects; };
        s.callGameUI = [this](const std::string& name, const std::vector<engine::Value>&) {
            journal.push_back("ui." + name);
        };
        // Fish are made by class name. This maker and the names listed below all give a
        // ScriptedFish, so the types that tests add need no real fish class.
        RiZoda1_FishContain::s_fishMakers["RiZoda1_FishBase"] = [this](RiZoda1_FishContain* c) {
            return std::make_unique<ScriptedFish>(c, &journal);
        };
        for (const char* k : {"RiZoda1_WindSpiritFish", "RiZoda1_FlameSpiritFish", "RiZoda1_Bucket", "RiZoda1_Mejillon",
                              "RiZoda1_BonusFish", "RiZoda1_StoneBossFish", "RiZoda1_HippoFish", "RiZoda1_MermaidFish",
                              "RiZoda1_TurtleFish", "RiZoda1_GoTurtleFish"})
            RiZoda1_FishContain::s_fishMakers[k] = RiZoda1_FishContain::s_fishMakers["RiZoda1_FishBase"];
        // Comes last, since the container gets its parts from the factories set above. After this
        // the guns and tollGate pointers can be used.
        contain = RiZoda1_GameContain::create(&main, nullptr);
    }
    ~TableHarness() {
        // Must come first: closing writes gun.Clear to the journal and lets go of the parts, which
        // point to members of this harness. The members are still alive here, as they are
        // destroyed after this body. What follows resets statics that would otherwise reach into
        // the next test, some of them holding lambdas that captured this harness.
        RiZoda1_GameContain::Close();
        RiZoda1_TableCoreLink::godLampCount = nullptr;
        RiZoda1_GameContain::s_services = {};
        RiZoda1_FishContain::s_fishMakers.clear();
        RiZoda1_FishContain::g_fishAnimManage = nullptr;
        RiZoda1_AssetLoader::loadSync = nullptr;
        RiZoda1_AssetLoader::loadAsync = nullptr;
        RiZoda1_FishProfiles::m_dicFishAttri.clear();
        RiZoda1_TableItem::g_pSelfNode.reset();
        RiZoda1_TableItem::g_iServerPos = 0;
        RiZoda1_GlobalData::GAME_ID = 0;
        ScriptedFish::failSetUp = false;
        ScriptedFish::bodyKey = nullptr;
        engine::WallClock::useSystem();
    }

    RiZoda1_TableItem& table() { return *main.getTableItem(); }
    RiZoda1_FishContain& fish() { return *contain->m_fishContain; }
    // The manual clock counts nanoseconds, so 120 ms is 120,000,000. A negative value turns the
    // time back, which the clock tests use.
    void advanceMs(int64_t ms) { host.manualClock().advanceNs(ms * 1'000'000); }
    // Matches whole entries, so fish7.Update does not also count fish70.Update.
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // Queues a fish record (source SPECIAL) and runs the fish container's step.
    RiZoda1_FishBase* addFish(int32_t type, int32_t mainId, int32_t gold = 0, int32_t extra = 0) {
        // The record goes straight to the fish container, past the pending queue and the filter in
        // AddFishGeneral, so a test gets its fish whatever the table's lists say.
        auto r = contain->GetIdleFishGeneral();
        r->iFishType = type;
        r->iMainID = mainId;
        r->iExtraInfo = extra;
        RiZoda1_FishBase* f = fish().AddFishBase(*r);
        // No fish may come back, for instance when its set-up fails, and the caller then gets
        // null. The gold is stored after set-up, so SetFishInfo does not see it.
        if (f) f->m_iGold = gold;
        return f;
    }

    // Declared first, so the engine is built before the other members and destroyed after them.
    engine::EngineHost host;
    Journal journal;
    RiZoda1_FishMainLogic main;
    FakeEffects effects{&journal};
    FakeGunContain* guns = nullptr;
    FakeTollGate* tollGate = nullptr;
    RiZoda1_GameContain* contain = nullptr;
};

}  // namespace rzfakes
