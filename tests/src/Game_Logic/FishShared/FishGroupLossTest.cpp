// The loss of a fishing game's group channel, for each game that has one: an
// event-log entry either way, the box only when the server closed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/By/Game/By_GroupLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GroupLogic.h"
#include "PexaBase5/GameLogicBase.h"
#include "src/Game_Logic/FishShared/FishGroupLossFixture.h"

namespace {

struct IdleSession : GameLogicBase {
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    int32_t GetMaxPlayers() override { return 4; }
    bool CallWillEnterOtherRoom(int32_t, int32_t, int32_t) override { return false; }
};

// Each game's channel and the name its event-log entries carry.
struct FirstGame {
    using Group = By_GroupLogic;
    static constexpr const char* kName = "By_GroupLogic";
};
struct SecondGame {
    using Group = RiZoda1_GroupLogic;
    static constexpr const char* kName = "RiZoda1_GroupLogic";
};

template <class G>
class FishGroupLoss : public fishtest::GroupLossTest {};

using Games = ::testing::Types<FirstGame, SecondGame>;
TYPED_TEST_SUITE(FishGroupLoss, Games);

TYPED_TEST(FishGroupLoss, LocalLossSendsOnlyTheEventRemoteLossAlsoShowsTheBox) {
    IdleSession session;
    typename TypeParam::Group group(&session);
    group.HandleDisconnect(false);
    EXPECT_EQ(this->box.shown, 0);
    Bs_GlobalData::current()->iIsTreadForceQuitOpen = 1;
    group.HandleDisconnect(true);
    EXPECT_EQ(this->box.shown, 1);
    ASSERT_TRUE(this->settle(2));
    EXPECT_EQ(this->peer.messages()[0].type, 40977);
    std::vector<std::string> details{this->detail(0), this->detail(1)};  // either request may arrive first
    std::sort(details.begin(), details.end());
    const std::string name = TypeParam::kName;
    EXPECT_EQ(details, (std::vector<std::string>{name + "_HandleDisconnect bCloseByRt False_TreadForceQuitOpen_0",
                                                 name + "_HandleDisconnect bCloseByRt True_TreadForceQuitOpen_1"}));
}

}  // namespace
