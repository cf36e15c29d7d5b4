/*
 * Provides controllable implementations of the table interfaces and of the shot, net and fish shot
 * bases. A test creates a Journal, passes its address to the fakes, sets their public fields to
 * steer the code under test, and compares the recorded strings afterwards. Plain getters answer
 * from fields or constants and leave no entry. Shots, nets and fish shots are built by the
 * containers, so registerFakeKinds has to run before any are created, and resetKinds afterwards.
 * The fakes keep raw pointers, so the journal must outlive them.
 */
#pragma once
// Recording stand-ins for the table pieces the logic frame drives: each call
// is appended to one shared journal so tests can check the order.
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"

namespace tablefakes {

using Journal = std::vector<std::string>;

// Entries carry the main id, so several fish can share a journal: Dead(true, 2, 10) on main id 5
// gives "fish5.Dead(1,2,10)". Dying or freezing is only recorded and changes no state.
struct FakeFish : IQARV_TableFish {
    FakeFish(Journal* j, int32_t type, int32_t mainId, int32_t subId = 0) : journal(j), type(type), mainId(mainId), subId(subId) {}
    const QARV_Outline& GetCollision() override { return outline; }
    int32_t GetFishType() override { return type; }
    int32_t GetFishMainID() override { return mainId; }
    int32_t GetFishSubID() override { return subId; }
    int32_t GetFishStatus() override { return status; }
    void Dead(bool self, int32_t pos, int32_t delay) override {
        journal->push_back("fish" + std::to_string(mainId) + ".Dead(" + (self ? "1," : "0,") + std::to_string(pos) +
                           "," + std::to_string(delay) + ")");
    }
    void SetDeadPos(int32_t pos) override { journal->push_back("fish" + std::to_string(mainId) + ".SetDeadPos(" + std::to_string(pos) + ")"); }
    void Frozen(int32_t frames) override { journal->push_back("fish" + std::to_string(mainId) + ".Frozen(" + std::to_string(frames) + ")"); }

    Journal* journal;
    int32_t type, mainId, subId;
    // Changes only when a test assigns it; Dead does not touch it.
    int32_t status = 0;
    QARV_Outline outline;
};

// The game container is optional and is used only to observe its lock flag. The fish pointers are
// not owned, so the test must keep those fish alive.
struct FakeFishContain : IQARV_FishContain {
    explicit FakeFishContain(Journal* j, QARV_GameContain* c = nullptr) : journal(j), contain(c) {}
    void Update() override { journal->push_back("fish.Update"); }
    void ResetAllOneFrameLock() override { journal->push_back("fish.ResetAllOneFrameLock"); }
    // Captures the lock flag at the moment of the call, which shows whether the caller set it
    // before the fast update and not after. Without a container it reads as 0.
    void FastUpdate() override {
        journal->push_back(std::string("fish.FastUpdate lock=") + (contain && contain->m_iOneFrameLock ? "1" : "0"));
    }
    // Separates two cases a caller may meet: no list at all (null) and a list that is present but
    // empty.
    const std::vector<IQARV_TableFish*>* GetFishs() override { return hasList ? &fishs : nullptr; }
    IQARV_TableFish* FindNewLockFish() override { return nextLock; }

    Journal* journal;
    QARV_GameContain* contain;
    std::vector<IQARV_TableFish*> fishs;
    bool hasList = true;
    // Null by default, meaning there is no new fish to lock onto.
    IQARV_TableFish* nextLock = nullptr;
};

// The id and frame index are constants, so a test can recognise them wherever the code under test
// passes them on.
struct FakeTollGate : IQARV_FishTollGate {
    explicit FakeTollGate(Journal* j) : journal(j) {}
    void Update() override { journal->push_back("tollgate.Update"); }
    void SetFrozenFrame(int32_t f) override { journal->push_back("tollgate.SetFrozenFrame(" + std::to_string(f) + ")"); }
    int32_t TollGateId() override { return 7; }
    int32_t FrameIndex() override { return 42; }
    Journal* journal;
};

struct FakeBackground : IQARV_BackGroundContain {
    explicit FakeBackground(Journal* j) : journal(j) {}
    void Update() override { journal->push_back("bg.Update"); }
    Journal* journal;
};

// The seat number prefixes each entry, so calls to different guns stay distinguishable in one
// journal.
struct FakeGun : IQARV_Gun {
    FakeGun(Journal* j, int32_t seat) : journal(j), seat(seat) {}
    // A null fish is written as 0, so give fakes a nonzero main id where the difference matters:
    // slot 1 with fish 5 on seat 2 gives "gun2.SetLockedFish(1,5)".
    void SetLockedFish(int32_t slot, IQARV_TableFish* fish) override {
        journal->push_back("gun" + std::to_string(seat) + ".SetLockedFish(" + std::to_string(slot) + "," +
                           std::to_string(fish ? fish->GetFishMainID() : 0) + ")");
    }
    void ClearLockedFish(int32_t slot) override {
        journal->push_back("gun" + std::to_string(seat) + ".ClearLockedFish(" + std::to_string(slot) + ")");
    }
    void SetVisible(bool v) override { journal->push_back("gun" + std::to_string(seat) + ".SetVisible(" + (v ? "1" : "0") + ")"); }
    Journal* journal;
    int32_t seat;
};

// Owns four guns, for seats 0 to 3, built up front so that the pointers from GetGun stay valid as
// long as this object lives.
struct FakeGunContain : IQARV_GunContain {
    explicit FakeGunContain(Journal* j) : journal(j) {
        for (int32_t s = 0; s < 4; ++s) guns.push_back(std::make_unique<FakeGun>(j, s));
    }
    void Update() override { journal->push_back("gun.Update"); }
    void CheckInput() override { journal->push_back("gun.CheckInput"); }
    // Seats outside 0 to 3 give null, so callers can be tested with a bad position.
    IQARV_Gun* GetGun(int32_t pos) override { return pos >= 0 && pos < 4 ? guns[static_cast<size_t>(pos)].get() : nullptr; }
    // The seat becomes the x value, so seat 2 yields (2, 1, 2) and a mixed-up seat shows in the
    // result. Unlike GetGun, there is no range check.
    engine::Vector3 GetGunPosition(int32_t pos) override { return {static_cast<float>(pos), 1, 2}; }
    // Only the angle varies by seat, for example 33 for seat 3; the vector is the same for all of
    // them.
    void GetGunFirePointInfo(int32_t pos, float& angle, engine::Vector3& v) override {
        angle = 30.0f + static_cast<float>(pos);
        v = {1, 2, 3};
    }
    Journal* journal;
    std::vector<std::unique_ptr<FakeGun>> guns;
};

struct FakeEffectManager : IQARV_EffectManager {
    explicit FakeEffectManager(Journal* j) : journal(j) {}
    void Ut50Millic() override { journal->push_back("effect.Ut50Millic"); }
    void Ut20Millic() override { journal->push_back("effect.Ut20Millic"); }
    // Only the fish's main id and the delay are recorded, with 0 for a null fish. Checks on other
    // parts of the info need something else.
    void OnFishDead(const QARV_FishDeadInfo& info, int32_t delay) override {
        journal->push_back("effect.OnFishDead(" + std::to_string(info.fish ? info.fish->GetFishMainID() : 0) + "," +
                           std::to_string(delay) + ")");
    }
    Journal* journal;
};

struct FakeLaser : IQARV_LaserBeamEffect {
    FakeLaser(Journal* j, int32_t seat) : journal(j), seat(seat) {}
    // The player node argument is ignored, so the entry shows the laser's own seat and the self
    // flag only.
    void Stop1(QARV_PlayerNode*, bool self) override {
        journal->push_back("laser" + std::to_string(seat) + ".Stop1(" + (self ? "1" : "0") + ")");
    }
    // Prints both its own seat and the position passed in, which reveals a caller that stops the
    // right laser with the wrong position.
    void Stop2(int32_t pos) override { journal->push_back("laser" + std::to_string(seat) + ".Stop2(" + std::to_string(pos) + ")"); }
    Journal* journal;
    int32_t seat;
};

// Only Update is replaced; the remaining members are those of the real player node.
struct FakeNode : QARV_PlayerNode {
    explicit FakeNode(Journal* j) : journal(j) {}
    void Update() override { journal->push_back("node.Update"); }
    Journal* journal;
};

// Holds a real table item by value, while the player nodes belong to the test. The self node is a
// separate pointer and is not derived from the seat array, so a test that needs both must set
// both.
struct FakeMainLogic : IQARV_MainLogic {
    QARV_TableItem* getTableItem() override { return hasTable ? &table : nullptr; }
    QARV_PlayerNode* getPlayerNodeByClientIndex(int32_t i) override {
        return i >= 0 && i < 4 ? nodes[static_cast<size_t>(i)] : nullptr;
    }
    // Searches by the node's own cTableNumExtra instead of the array position, skipping empty
    // seats; the first match wins. A node at nodes[0] with cTableNumExtra 2 is found by client
    // index 0 and by server index 2.
    QARV_PlayerNode* getPlayerNodeByServerIndex(int32_t i) override {
        for (QARV_PlayerNode* n : nodes)
            if (n && n->cTableNumExtra == i) return n;
        return nullptr;
    }
    QARV_PlayerNode* GetSelfNode() override { return self; }

    QARV_TableItem table;
    bool hasTable = true;
    std::array<QARV_PlayerNode*, 4> nodes{};  // by client seat
    QARV_PlayerNode* self = nullptr;
};

// A shot, net and fish shot that journal their steps; status set by tests.
struct FakeShot : QARV_ShotBase {
    FakeShot(QARV_ShotContain* c, Journal* j) : QARV_ShotBase(c), journal(j) {}
    // Runs the base setup first, then clears the finish flag. If the same object is set up a
    // second time, a leftover flag would end it on its first UtShot.
    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override {
        QARV_ShotBase::SetShotInfo(info, parent);
        finishOnNextFrame = false;
    }
    // The entry is written before the status changes, so the frame in which a shot ends still
    // appears in the journal.
    void UtShot() override {
        journal->push_back("shot" + std::to_string(m_iShotID) + ".UtShot");
        if (finishOnNextFrame) m_iShotStatus = QARV_ShotStatus::DESTROY;
    }
    // std::to_string prints six decimals, so a step of 0.02 is recorded as "0.020000".
    void UtDeltaShot(float dt) override { journal->push_back("shot" + std::to_string(m_iShotID) + ".UtDeltaShot(" + std::to_string(dt) + ")"); }
    // Leaves the shot in SOON_DESTROY, whereas Destroy goes straight to DESTROY, so a test can
    // tell the two stages apart by status.
    void Explosion(IQARV_TableFish*) override {
        journal->push_back("shot" + std::to_string(m_iShotID) + ".Explosion");
        m_iShotStatus = QARV_ShotStatus::SOON_DESTROY;
    }
    void Destroy() override {
        journal->push_back("shot" + std::to_string(m_iShotID) + ".Destroy");
        m_iShotStatus = QARV_ShotStatus::DESTROY;
    }
    bool IsLockedShot() override { return locked; }
    // Reports no hit whatever it is given. The recorded size tells which candidate list the caller
    // passed.
    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override {
        journal->push_back("shot" + std::to_string(m_iShotID) + ".CollisionObject(" + std::to_string(fish.size()) + ")");
        return false;
    }
    Journal* journal;
    bool finishOnNextFrame = false;
    bool locked = false;
};

// Follows the same pattern as the fake shot, with the net class fixed at construction so that one
// type can stand for the normal, ice and virtual kinds.
struct FakeNet : QARV_NetBase {
    FakeNet(QARV_NetContain* c, Journal* j, QARV_NetClassType cls) : QARV_NetBase(c), journal(j), cls(cls) {}
    void SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* parent) override {
        QARV_NetBase::SetNetInfo(info, parent);
        finishOnNextFrame = false;
    }
    void UtNet() override {
        journal->push_back("net" + std::to_string(m_iNetID) + ".UtNet");
        if (finishOnNextFrame) m_iNetStatus = QARV_NetStatus::DESTROY;
    }
    QARV_NetClassType GetNetClassType() const override { return cls; }
    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override {
        journal->push_back("net" + std::to_string(m_iNetID) + ".CollisionObject(" + std::to_string(fish.size()) + ")");
        return false;
    }
    Journal* journal;
    QARV_NetClassType cls;
    bool finishOnNextFrame = false;
};

// Journals only Update; setup leaves no entry.
struct FakeFishShot : QARV_FishShotBase {
    FakeFishShot(QARV_FishShotContain* c, Journal* j) : QARV_FishShotBase(c), journal(j) {}
    void SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent) override {
        QARV_FishShotBase::SetShotInfo(info, parent);
        m_type = info.iShotType;  // as each kind sets its own
        finishOnNextFrame = false;
    }
    void Update() override {
        journal->push_back("fishshot" + std::to_string(m_iShotId) + ".Update");
        if (finishOnNextFrame) m_status = QARV_FishShotStatus::DESTROY;
    }
    Journal* journal;
    bool finishOnNextFrame = false;
};

// Registers the recording kinds under every class name the containers ask for.
inline void registerFakeKinds(Journal* j, int* made = nullptr) {
    for (const char* name : {"QARV_ShotLaser", "QARV_ShotSplit", "QARV_ShotSplitChild", "QARV_ShotWithTrail"})
        QARV_ShotContain::ShotClasses()[name] = [j, made](QARV_ShotContain* c) {
            if (made) ++*made;
            return std::make_unique<FakeShot>(c, j);
        };
    const std::pair<const char*, QARV_NetClassType> nets[] = {{"QARV_NetBase", QARV_NetClassType::NET_NORMAL},
                                                              {"QARV_FishAttckNet", QARV_NetClassType::NET_ICE},
                                                              {"QARV_VirtualNet", QARV_NetClassType::NET_VIRTUAL}};
    // The init-capture copies the net class into the factory, which is needed because the array of
    // pairs is gone once this function returns.
    for (const auto& [name, cls] : nets)
        QARV_NetContain::NetClasses()[name] = [j, made, cls = cls](QARV_NetContain* c) {
            if (made) ++*made;
            return std::make_unique<FakeNet>(c, j, cls);
        };
    // These factories do not touch the counter, so it covers shots and nets but not fish shots.
    for (const char* name : {"QARV_FishShotBase", "QARV_OctIceShot", "QARV_PufferPosionShot", "QARV_SeahorseConShot"})
        QARV_FishShotContain::FishShotClasses()[name] = [j](QARV_FishShotContain* c) {
            return std::make_unique<FakeFishShot>(c, j);
        };
}

// The registries are reached through static functions, so without this call the fake factories
// would remain for later tests and build objects that write to a journal that may no longer exist.
inline void resetKinds() {
    QARV_ShotContain::ResetShotClasses();
    QARV_NetContain::ResetNetClasses();
    QARV_FishShotContain::ResetFishShotClasses();
}

}  // namespace tablefakes
