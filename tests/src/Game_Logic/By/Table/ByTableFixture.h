/*
 * Builds a fish table whose guns, shots, nets, background, collision and effects only write their
 * names into one shared log, so a test can read the order in which the table drives them. The
 * constructor fixes the clock, installs the game hooks, swaps in the recording makers, clears the
 * shared statics and redirects outgoing messages into a list. A test then fills the profiles it
 * needs, seats the own player and starts the table. The destructor closes the table while the log
 * still exists and clears the statics again, because they outlive a single case.
 */
#pragma once
// The first fishing game's table under test: the data fixture, a manual wall
// clock, the session with a recording table link, recording table parts and
// a recording fish kind, and every table static reset around each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../Data/ByDataFixture.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Data/By_FishScriptUtil.h"
#include "Game_Logic/By/Data/By_SkillProfiles.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameFishData.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/Time.h"

namespace bytest {

// Every call the table parts get, in order.
struct CallLog {
    std::vector<std::string> calls;
    void add(std::string s) { calls.push_back(std::move(s)); }
    // Matches whole entries, so count("guns") leaves out "guns.CheckControl".
    long count(const std::string& s) const { return std::count(calls.begin(), calls.end(), s); }
};

struct RecordingGun : IBy_Gun {
    CallLog* log;
    explicit RecordingGun(CallLog* l) : log(l) {}
    void SetLockedFish(int32_t i, By_FishBase* f) override {
        // A null fish is written as "none"; locking fish 20 on barrel 1 gives "gun.SetLockedFish 1
        // 20".
        log->add("gun.SetLockedFish " + std::to_string(i) + " " + (f ? std::to_string(f->m_iMainID) : "none"));
    }
    void ClearLockedFish(int32_t i) override { log->add("gun.ClearLockedFish " + std::to_string(i)); }
};

struct RecordingGuns : IBy_GunContain {
    CallLog* log;
    RecordingGun gun;
    explicit RecordingGuns(CallLog* l) : log(l), gun(l) {}
    void Update() override { log->add("guns"); }
    void CheckControl() override { log->add("guns.CheckControl"); }
    // One gun serves all seats, so its log lines do not tell which seat was asked for.
    IBy_Gun* GetGun(int32_t) override { return &gun; }
    void ChangeBet(int32_t seat, int64_t v) override {
        log->add("guns.ChangeBet " + std::to_string(seat) + " " + std::to_string(v));
    }
    void AddGunStatus(int32_t seat, int32_t s) override {
        log->add("guns.AddGunStatus " + std::to_string(seat) + " " + std::to_string(s));
    }
    void RemoveGunStatus(int32_t seat, int32_t s) override {
        log->add("guns.RemoveGunStatus " + std::to_string(seat) + " " + std::to_string(s));
    }
    void SetSplitGunUseLastTargetPos(int32_t seat, bool use) override {
        log->add("guns.UseLastTarget " + std::to_string(seat) + " " + (use ? "true" : "false"));
    }
};
struct RecordingShots : IBy_ShotContain {
    CallLog* log;
    explicit RecordingShots(CallLog* l) : log(l) {}
    void Update() override { log->add("shots"); }
    // Logged under its own name, so a test can tell a fast update from an ordinary one.
    void FastUpdate() override { log->add("shots.fast"); }
};
struct RecordingNets : IBy_NetContain {
    CallLog* log;
    explicit RecordingNets(CallLog* l) : log(l) {}
    void Update() override { log->add("nets"); }
};
struct RecordingFishShots : IBy_FishShotContain {
    CallLog* log;
    explicit RecordingFishShots(CallLog* l) : log(l) {}
    void Update() override { log->add("fishShots"); }
};
struct RecordingBg : IBy_BackGroundContain {
    CallLog* log;
    explicit RecordingBg(CallLog* l) : log(l) {}
    void Update() override { log->add("bg"); }
};
struct RecordingCollision : IBy_CollisionOperator {
    CallLog* log;
    explicit RecordingCollision(CallLog* l) : log(l) {}
    void UtCollisionOperate() override { log->add("collision"); }
};
struct RecordingEffects : IBy_EffectManager {
    CallLog* log;
    explicit RecordingEffects(CallLog* l) : log(l) {}
    void Ut50Millic() override { log->add("effects"); }
    void ShowLock(int32_t seat, int32_t i, By_FishBase* f) override {
        // Writes only whether a fish was given, not which one; a null fish is accepted here, while
        // ShowGodLamp reads the fish's id and needs a real one.
        log->add("effects.ShowLock " + std::to_string(seat) + " " + std::to_string(i) + (f ? " fish" : " none"));
    }
    void ShowGodLamp(By_FishBase* f) override { log->add("effects.ShowGodLamp " + std::to_string(f->m_iMainID)); }
    void NotifyFishOutBoard(By_FishBase*) override { log->add("effects.NotifyFishOutBoard"); }
};

// A fish that needs no body or track: it counts its updates and ends after
// `life` of them (0: never), or when told to end.
struct RecordingFish : By_FishBase {
    using By_FishBase::By_FishBase;
    // Shared by all recording fish and emptied by the fixture's constructor, so a test fills it
    // after construction.
    static inline std::vector<int32_t> refusedTypes;
    // Read at each update, so a change also reaches fish that are already swimming.
    static inline int32_t life = 0;
    int32_t updates = 0;
    By_FishGeneralInfo taken;
    std::vector<By_FishSpeStatus> m_lisSpeStatus;  // statuses routed to the fish
    void AddSpeStatus(By_FishSpeStatus s) override {
        // A status added twice is kept once, so the list shows which statuses hold and not how
        // often they were added.
        if (std::find(m_lisSpeStatus.begin(), m_lisSpeStatus.end(), s) == m_lisSpeStatus.end())
            m_lisSpeStatus.push_back(s);
    }
    void RemoveSpeStatus(By_FishSpeStatus s) override { std::erase(m_lisSpeStatus, s); }
    bool SetFishInfo(const By_FishGeneralInfo& info) override {
        // A refused type returns before any field is written, so the fish keeps what it had.
        if (std::find(refusedTypes.begin(), refusedTypes.end(), info.iFishType) != refusedTypes.end()) return false;
        taken = info;
        m_iFishType = info.iFishType;
        m_iMainID = info.iMainID;
        m_iSubID = info.iSubID;
        // The gold is copied from the profiles at this point; a test that checks it calls setFish
        // before the fish is made.
        m_iGold = By_FishProfiles::GetFishGoldNum(info.iFishType);
        m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
        // A fish object given new information starts its life count again.
        updates = 0;
        return true;
    }
    void Update() override {
        ++updates;
        // The count is raised first, so with life 2 the first update leaves the fish alive and the
        // second ends it.
        if (life > 0 && updates >= life) m_fishStatus = FishStatus::FISH_DESTROY_STATUS;
    }
};

class ByTableTest : public ByDataTest {
protected:
    static constexpr int64_t kEpochMs = 1'767'225'600'000;  // 2026-01-01 00:00 UTC

    ByTableTest() {
        engine::WallClock::setEpochUnixMs(kEpochMs);
        // The game's own start-up, then recording parts in place of the table's.
        By_GlobalData::InstallGameHooks();
        // The makers hold this fixture's address and build a new part for each table, all writing
        // to the same log, which is what makes the order between different parts visible.
        By_GameContain::s_services.makeGunContain = [this](By_GameContain&) { return std::make_unique<RecordingGuns>(&log); };
        By_GameContain::s_services.makeShotContain = [this](By_GameContain&) { return std::make_unique<RecordingShots>(&log); };
        By_GameContain::s_services.makeNetContain = [this](By_GameContain&) { return std::make_unique<RecordingNets>(&log); };
        By_GameContain::s_services.makeFishShotContain = [this](By_GameContain&) {
            return std::make_unique<RecordingFishShots>(&log);
        };
        By_GameContain::s_services.makeBgContain = [this](By_GameContain&) { return std::make_unique<RecordingBg>(&log); };
        By_GameContain::s_services.makeCollisionOperator = [this](By_GameContain&) {
            return std::make_unique<RecordingCollision>(&log);
        };
        // Unlike the parts above, the effect manager is not built per table: the table gets a
        // pointer to the fixture's own member and must not delete it.
        By_GameContain::s_services.effectManager = [this] { return &effects; };
        useRecordingFish();
        RecordingFish::refusedTypes.clear();
        RecordingFish::life = 0;
        By_GameFishData::ResetOverlay();
        By_GuideUI::ResetFlags();
        By_TableItem::g_iServerPos = 0;
        By_TableItem::g_pSelfNode.reset();
        By_FishParam::reset();
        By_BetProfiles::Reset();
        By_SkillProfiles::Reset();
        By_FishProfiles::Reset();
        AppInfo::iUserId = 77;
        main = By_FishMainLogic::sharedInst();
        // Keeps each outgoing message as its type and bytes instead of sending it. A record that
        // cannot be converted fails the test but is still stored, with empty bytes, so the list
        // keeps one entry per message.
        main->m_oTable.sendMsg = [this](int32_t type, const PackInput& rec) {
            auto bytes = std::get<XRecordRef>(rec).ToByte();
            EXPECT_TRUE(bytes);
            sent.push_back({type, bytes ? *bytes : XConvert::Bytes{}});
            return 0;
        };
    }
    ~ByTableTest() override {
        // The table goes first, while the makers, the log and the effects it was built with still
        // exist.
        By_GameContain::Close();
        By_FishMainLogic::Close();
        // The makers captured this fixture's address, which is no longer valid once the fixture is
        // gone.
        By_GameContain::s_services = {};
        By_FishContain::s_kindMakers.clear();
        By_GameFishData::ResetOverlay();
        By_TableItem::g_pSelfNode.reset();
        By_FishParam::reset();
        By_BetProfiles::Reset();
        By_SkillProfiles::Reset();
        By_FishProfiles::Reset();
        // The clock is shared by the whole test program; left fixed, it would carry into later
        // tests.
        engine::WallClock::useSystem();
    }

    static void useRecordingFish() {
        // Clearing first leaves recording fish as the only makers; a kind missing from the list
        // below has no maker at all.
        By_FishContain::s_kindMakers.clear();
        for (const char* kind : {"By_PufferKing", "By_Octopus", "By_NumbFish", "By_AllScreenBomb", "By_Helmet",
                                 "By_JellyFish", "By_NormalSeaHorse", "By_GoldFish", "By_BonusFish", "By_Bucket",
                                 "By_Mejillon", "By_FishBase"})
            By_FishContain::s_kindMakers[kind] = [](By_FishContain* c) { return std::make_unique<RecordingFish>(c); };
    }

    // The own seat at server seat `seat`, seated at its client seat.
    std::shared_ptr<By_PlayerNode> seatSelf(int32_t seat) {
        auto self = std::dynamic_pointer_cast<By_PlayerNode>(main->GetSelfNode());
        self->cTableNumExtra = static_cast<int8_t>(seat);
        By_TableItem::g_iServerPos = seat;
        By_TableItem::g_pSelfNode = self;
        // The first argument is the own server seat and the second the seat to map; for the own
        // player both are the same.
        main->getTableItem()->SetPlayerNode(By_FishMainLogic::MapSeat(seat, seat), self);
        return self;
    }
    // Null when the table item is of another class; the pointer stays owned by the main logic.
    By_TableItem* table() { return dynamic_cast<By_TableItem*>(main->getTableItem().get()); }

    By_GameContain* startTable() {
        By_GameContain* c = By_GameContain::create(main, nullptr);
        // A non-fatal check, because the fatal ones cannot be used in a function that returns a
        // value. The destructor's Close ends the table, so callers do not delete it.
        EXPECT_TRUE(c->GameStart());
        return c;
    }

    static void setBets(std::initializer_list<int64_t> values) {
        // Replaces the whole list; the order given becomes the bet index, so {1, 10, 100, 200}
        // puts 10 at index 1.
        By_BetProfiles::s_listBetInfo.vec().clear();
        for (int64_t v : values) {
            auto b = std::make_shared<By_BetAttribute>();
            b->goldValue = v;
            By_BetProfiles::s_listBetInfo.push_back(b);
        }
    }
    static void setFish(int32_t type, int32_t gold, int32_t layer = 0) {
        auto a = std::make_shared<By_FishAttribute>();
        a->m_iFishType = type;
        a->m_iGoldNum = gold;
        a->m_iLayer = layer;
        // A second call for the same type replaces the first; fields not set here keep their
        // defaults.
        By_FishProfiles::m_dicFishAttri[type] = a;
    }
    static void setSkill(int32_t type, int32_t cd, int32_t propId) {
        auto s = std::make_shared<By_ActiveSkillAttribute>();
        s->m_iSkillType = type;
        s->m_iCdTime = cd;
        s->m_iPropId = propId;
        By_SkillProfiles::m_dicActiveSkillAttri[type] = s;
    }
    // A fish script of `n` entries, one per frame from frame 1.
    static void setScript(int32_t id, int32_t n, int32_t fishType = 3) {
        auto frames = std::make_shared<By_ScriptFrameList>();
        // With n = 2 the entries are frame 1 on track 101 at x 1 and frame 2 on track 102 at x 2.
        // With n = 0 an empty list is stored, which differs from having no script under that id.
        for (int32_t i = 1; i <= n; ++i) {
            By_ScriptFrameDef f;
            f.iActFrameIndex = static_cast<uint16_t>(i);
            f.iTrackID = static_cast<uint16_t>(100 + i);
            f.iFishType = static_cast<uint16_t>(fishType);
            f.iX = static_cast<float>(i);
            frames->push_back(f);
        }
        By_FishScriptUtil::m_mapVcScriptFrame[id] = frames;
    }

    struct Sent {
        int32_t type;
        XConvert::Bytes bytes;
    };
    CallLog log;
    RecordingEffects effects{&log};
    // Not owned: it is the shared instance, which the destructor closes.
    By_FishMainLogic* main = nullptr;
    std::vector<Sent> sent;
};

}  // namespace bytest
