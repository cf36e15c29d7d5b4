/*
 * Checks which sounds QARV_MusicMediator starts for dead fish, bet changes and boss appearances.
 * Nothing is really played: the fixture replaces SoundManager's clip loader with one that records
 * the requested paths, and the tests judge by those paths. Fish rows built in memory supply the
 * death sound chances, a hook supplies the gold values, and matching seat numbers on the table and
 * the player mark a shot as the local player's.
 */
#include "Game_Logic/QARV/Game/Mediator/QARV_MusicMediator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../Global/Config/TableWriter.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Config/ConfigBuffer.h"
#include "Game_Logic/QARV/Global/Config/Tables.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/tween/Tween.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"

namespace {

// Replaces the mediator's chance draw with a settable number, so that outcomes are fixed. At the
// default of 50 a chance of 99 sounds and a chance of 0 does not.
class Drawn : public QARV_MusicMediator {
public:
    using QARV_MusicMediator::QARV_MusicMediator;
    int32_t draw = 50;
    int32_t DrawChance() override { return draw; }
};

class MusicMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loader captures the fixture, so TearDown has to remove it before the fixture goes
        // away.
        SoundManager::loadClip = [this](const std::string& path) {
            loaded.push_back(path);
            return std::make_shared<engine::AudioClip>(path, 1.0f, 2, 44100);
        };
        std::vector<tabletest::FishRowSpec> rows;
        // Pairs of fish type and death sound chance. Type 70 has chance 0, and 71 is left out on
        // purpose to cover a fish without a row.
        for (auto [id, rate] : std::vector<std::pair<int32_t, int32_t>>{
                 {55, 99}, {27, 99}, {1581, 99}, {130, 99}, {131, 99}, {9, 99}, {29, 99}, {164, 99}, {70, 0}}) {
            tabletest::FishRowSpec r;
            r.id = id;
            r.name = "f";
            r.deadMusicRate = rate;
            rows.push_back(r);
        }
        auto [index, data] = tabletest::fishTable(rows);
        index_[QmzCfg::FishConfig::TbFishBaseConfig::kFileName] = index;
        data_[QmzCfg::FishConfig::TbFishBaseConfig::kFileName] = data;
        tables = std::make_unique<QmzCfg::Tables>(
            [this](const std::string& n) {
                // Tables other than the fish one get a single zero byte as their index and an
                // empty data buffer.
                return QmzCfg::ConfigBuffer(index_.count(n) ? index_[n] : std::vector<uint8_t>{0});
            },
            [this](const std::string& n) { return QmzCfg::ConfigBuffer(data_[n]); });
        // Gives fish 9 a gold value of 40 against 2 for the rest, which matters where ordinary
        // fish are ranked by value.
        QARV_GameHooks::fishGoldValue = [](int32_t type) { return type == 9 ? 40 : 2; };
        // The last shot's seat equals the player's seat below. Death sounds depend on this match,
        // and a test breaks it by setting 1.
        table.m_iLastPos = 2;
        player.cTableNumExtra = 2;
    }
    void TearDown() override {
        QARV_GameHooks::fishGoldValue = {};
        SoundManager::loadClip = nullptr;
        SoundManager::reset();
    }
    std::vector<IQARV_TableFish*> dead(std::initializer_list<int32_t> types) {
        // fish owns the objects and the returned pointers only borrow them, so the result of one
        // call is invalid after the next.
        fish.clear();
        std::vector<IQARV_TableFish*> out;
        for (int32_t t : types) {
            fish.push_back(std::make_unique<QARV_FishBase>());
            fish.back()->m_iFishType = t;
            out.push_back(fish.back().get());
        }
        return out;
    }
    // The death sound played, or "".
    std::string played(Drawn& m, std::initializer_list<int32_t> types) {
        // Clearing first ties the answer to this one call. The fish type is the text after the
        // last underscore of the path. The method relies on a clip being requested again each time
        // it sounds, as the repeated checks for 55 confirm.
        loaded.clear();
        m.HandleFishDeadMusicNew(dead(types));
        for (const auto& p : loaded)
            if (p.find("fishdead/sounds@fishdead_") != std::string::npos) return p.substr(p.rfind('_') + 1);
        return "";
    }

    engine::EngineHost host;
    std::map<std::string, std::vector<uint8_t>> index_, data_;
    std::unique_ptr<QmzCfg::Tables> tables;
    QARV_TableItem table;
    QARV_PlayerNode player;
    std::vector<std::unique_ptr<QARV_FishBase>> fish;
    std::vector<std::string> loaded;
};

TEST_F(MusicMediatorTest, TheBestRankedDeadFishSoundsByItsChance) {
    Drawn m(&table, &player);
    EXPECT_EQ(played(m, {55, 27}), "55");
    // The same pair in reverse order, showing that rank decides here and not position.
    EXPECT_EQ(played(m, {27, 55}), "55");
    EXPECT_EQ(played(m, {130, 131}), "131");  // a tie: the later fish
    EXPECT_EQ(played(m, {1581}), "1581");     // rank 1 still beats the start
    EXPECT_EQ(played(m, {9, 27}), "27");      // an ordinary fish ranks by its value
    EXPECT_EQ(played(m, {164}), "");          // never for 164
    EXPECT_EQ(played(m, {70}), "");           // chance 0
    EXPECT_EQ(played(m, {71}), "");           // no table row
    m.draw = 99;
    EXPECT_EQ(played(m, {55}), "55");         // chance 99 always
    table.m_iLastPos = 1;                     // another seat's shot
    EXPECT_EQ(played(m, {55}), "");
    table.m_iLastPos = 2;
    m.HandlePauseFishDeadMusic(1);
    EXPECT_EQ(played(m, {55}), "");
    // The same pause switch, reached through the inside message: 1 paused the death music and 0
    // lets it sound again.
    m.HandleInsideMsg(QARV_MusicMediator::PAUSE_FISH_DEAD_MUSIC, engine::Value(int64_t{0}));
    EXPECT_EQ(played(m, {55}), "55");
}

TEST_F(MusicMediatorTest, ABombCrabSilencesOrdinaryFishOnly) {
    Drawn m(&table, &player);
    // The best-ranked fish is picked first and then silenced. The choice does not fall back to 29,
    // so nothing sounds at all.
    EXPECT_EQ(played(m, {9, 29}), "");      // 9 ranks above 29 but is ordinary
    EXPECT_EQ(played(m, {29, 130}), "130");  // 130 needs its sound
}

TEST_F(MusicMediatorTest, ChangeBetSoundsOnlyForTheOwnSeat) {
    Drawn m(&table, &player);
    // Seat 2 is the player's own and must be heard; seat 1 sends the same message and must not be.
    for (auto [pos, sounds] : {std::pair{uint8_t{2}, true}, std::pair{uint8_t{1}, false}}) {
        loaded.clear();
        // cMsgType, cPos, cBetValue (big-endian 32-bit)
        engine::Bytes bytes(std::vector<uint8_t>{96, pos, 0, 0, 0, 5});
        m.HandleNetMsg(96, bytes, 6, "");
        bool heard = false;
        for (auto& p : loaded) heard = heard || p.find("change_gun_M") != std::string::npos;
        EXPECT_EQ(heard, sounds) << int(pos);
    }
    loaded.clear();
    m.HandleNetMsg(96, engine::Bytes(std::vector<uint8_t>{96}), 1, "");  // short: logged, nothing played
    EXPECT_TRUE(loaded.empty());
}

TEST_F(MusicMediatorTest, ABossThatChangesTheMusicGetsItsIntroThenItsLoop) {
    namespace Ev = Vellu_Qorb::Events;
    Ev::EventUtils::InitOnLoad();
    // Ties tweens to the host's frames, so the delay before the loop passes through stepFrames and
    // not in real time.
    engine::Tweens::attachToHost();
    auto heard = [this](const std::string& name) {
        for (auto& p : loaded)
            if (p.find(name) != std::string::npos) return true;
        return false;
    };
    {
        Drawn m(&table, &player);
        Ev::EventTypes::SpeciaFishEvent e;
        e.isAppear = true;
        e.fishType = 71;  // no table row: no music change
        Ev::EventUtils::Dispatch(e);
        EXPECT_FALSE(heard("bgm_boss_appear_intro"));
        e.fishType = 55;
        Ev::EventUtils::Dispatch(e);
        EXPECT_TRUE(heard("bgm_boss_appear_intro"));
        // 19 steps of 0.1 make 1.9 seconds, still without the loop; two more make 2.1. The loop
        // therefore starts around two seconds after the intro, and the margins avoid depending on
        // rounding at exactly 2.0.
        host.stepFrames(19, 0.1);
        EXPECT_FALSE(heard("bgm_boss_loop"));
        host.stepFrames(2, 0.1);
        EXPECT_TRUE(heard("bgm_boss_loop"));
    }
    loaded.clear();
    Ev::EventTypes::SpeciaFishEvent e;
    e.isAppear = true;
    e.fishType = 55;
    Ev::EventUtils::Dispatch(e);  // the mediator is gone: no longer listening
    EXPECT_FALSE(heard("bgm_boss_appear_intro"));
    // Drops tweens that are still pending, so they do not carry over into another test.
    engine::Tweens::killAll();
}

}  // namespace
