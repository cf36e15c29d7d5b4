// The first fishing game's own start-up: entering the game fills every hook
// its table reads, the shared clip hooks included.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ByShellFixture.h"
#include "Game_Logic/Base/EmptyHooks.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_BackGroundContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_SupportContain.h"
#include "Game_Logic/By/Lobby/By_Loader.h"
#include "Game_Logic/By/Lobby/By_Test.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "PexaBase5/Video/VideoInstance.h"

namespace bytest {
namespace {

class ByGameWiring : public ByShellTest {
protected:
    ~ByGameWiring() override {
        By_GameContain::Close();
        udp.reset();
        By_FishMainLogic::Close();
        By_TableItem::g_pSelfNode.reset();
        AppInfo::iGameId = 0;
    }
    // The hall enters game 550 through the game's loader.
    void enter() {
        AppInfo::iGameId = 550;
        By_Loader::loadBy();
        host.step(0.02);
    }
    std::unique_ptr<By_FishUdpLogic> udp;
};

TEST_F(ByGameWiring, EnteringIntoASeatedTableLeavesOnlyTheListedHooksEmpty) {
    // Another fishing game played before: the shared clip hooks still point at it.
    VideoGameHooks::gamePath = [] { return std::string("qarv"); };
    VideoGameHooks::getGameObject = nullptr;
    By_GameContain::s_services.makeGunContain = nullptr;
    enter();
    By_FishMainLogic* main = By_FishMainLogic::sharedInst();
    auto self = std::make_shared<By_PlayerNode>();
    self->iTableNum = 5;
    By_TableItem::g_pSelfNode = self;
    udp = std::make_unique<By_FishUdpLogic>(main);
    udp->HandleStatus(0);  // the table socket connects: the container is made
    By_GameContain* game = By_GameContain::Instance();
    ASSERT_TRUE(game);

    const EmptyHooks empty = emptyHooksOf({"By", "video"});
    EXPECT_EQ(empty.unexpected, std::vector<std::string>{});
    EXPECT_EQ(empty.onPurpose, std::vector<std::string>{});
    // The debug panel lists the table's living fish: none yet.
    ASSERT_TRUE(By_Test::livingFish);
    EXPECT_TRUE(By_Test::livingFish().empty());
    // The table's own parts, not the do-nothing ones.
    EXPECT_TRUE(dynamic_cast<By_GunContain*>(game->m_gunContain.get()));
    EXPECT_TRUE(dynamic_cast<By_SupportContain*>(game->m_supportContain.get()));
    EXPECT_TRUE(dynamic_cast<By_BackGroundContain*>(game->m_bgContain.get()));
    EXPECT_TRUE(game->m_collisionOperator);
}

TEST_F(ByGameWiring, ABossClipOpensItsPlayerUnderThisGamesRoot) {
    VideoGameHooks::gamePath = [] { return std::string("qarv"); };
    enter();
    EXPECT_EQ(VideoGameHooks::GamePath(), "by");
    auto clip = QMXR::Fish::Video::VideoInstance::Builder().VideoClipName("boss_come").Build();
    ASSERT_TRUE(clip);
    EXPECT_EQ(logs.count("By_AssetLoader.Load failed: by/game/video/BY_VideoPlayer"), 1);
}

}  // namespace
}  // namespace bytest
