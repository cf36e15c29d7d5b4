/*
 * Checks the service locator by registering two small services and reading back what it did. The
 * services append their OnRegister and OnUnregister calls to a shared list, and errors are counted
 * in the captured log, so a test can prove both that something happened and that nothing did. The
 * fixture declares the services and empties the list; each test must then call Initialize itself,
 * because that puts a new, empty locator in Current.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Framework/Service/IGameService.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocatorMetaInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Component.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace {

using namespace Framework::Service;
using Level = engine::log::Level;

// Holds the callbacks in call order, so comparisons against it check order as well as number.
std::vector<std::string> g_calls;

// The virtual base gives a class with several of these interfaces one IGameService subobject, so
// converting it to IGameService is unambiguous.
class ITestBoard : public virtual IGameService {
public:
    // This string is the key for lookups by name, and it is also what ServiceInfo carries in
    // InterFaceType.
    static constexpr std::string_view SimpleName = "ITestBoard";
};
class IBoardLog : public virtual IGameService {
public:
    static constexpr std::string_view SimpleName = "IBoardLog";
};
class ICameraService : public virtual IGameService {
public:
    static constexpr std::string_view SimpleName = "ICameraService";
};

// Declared for the game scene, releasable, under two interfaces.
class TestBoardService : public ITestBoard, public IBoardLog {
public:
    static constexpr std::string_view SimpleName = "TestBoardService";
    // One override answers for both interfaces, so two registrations of this class give two equal
    // entries.
    void OnRegister() override { g_calls.push_back("board on"); }
    void OnUnregister() override { g_calls.push_back("board off"); }
};
// A component service of the lobby and the game, kept over scene changes.
class LobbyClock : public engine::Component, public ICameraService {
public:
    // The scene object that carries the component takes this name too.
    static constexpr std::string_view SimpleName = "LobbyClock";
    void OnRegister() override { g_calls.push_back("clock on"); }
    void OnUnregister() override { g_calls.push_back("clock off"); }
};

// The entries of this test's own services (the program declares real ones too).
size_t ownEntries(const std::vector<ServiceInfo>& infos) {
    // Counts interfaces, not classes: TestBoardService adds two and LobbyClock one.
    size_t n = 0;
    for (const auto& i : infos)
        n += i.InterFaceType == "ITestBoard" || i.InterFaceType == "IBoardLog" || i.InterFaceType == "ICameraService";
    return n;
}

class Locator : public ::testing::Test {
protected:
    Locator() {
        // gtest builds a new fixture per test, but a local static is initialised once per process,
        // so the declarations are not repeated.
        static bool declared = [] {
            ServiceLocatorMetaInfo::Declare<TestBoardService, ITestBoard, IBoardLog>(
                {RegisterInScene::GAME_SCENE, true});
            // The combined flags enter the clock in both the lobby and the game list.
            ServiceLocatorMetaInfo::Declare<LobbyClock, ICameraService>(
                {RegisterInScene::LOBBY_SCENE | RegisterInScene::GAME_SCENE, false});
            return true;
        }();
        (void)declared;
        g_calls.clear();
        LogManager::getInst()->resetRates();
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
};

TEST_F(Locator, DeclarationsAreCollectedOnceAndEachInitializeGivesAnEmptyLocator) {
    ServiceLocator::Initialize();
    auto first = ServiceLocator::Current;
    ServiceLocator::Current->RegisterWithReflectionCache(RegisterInScene::GAME_SCENE);
    ServiceLocator::Initialize();
    EXPECT_NE(ServiceLocator::Current, first);
    EXPECT_FALSE(ServiceLocator::Current->ContainsService("ITestBoard"));
    // Two entries for the board and one for the clock; collecting again in the second Initialize
    // would make it six.
    EXPECT_EQ(ownEntries(ServiceLocatorMetaInfo::gameSceneServiceInfos), 3u);  // not collected twice
    EXPECT_EQ(ownEntries(ServiceLocatorMetaInfo::lobbySceneServiceInfos), 1u);
    // The whole list is checked here, so a real service declared for the login scene would fail
    // this too.
    EXPECT_TRUE(ServiceLocatorMetaInfo::loginSceneServiceInfos.empty());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"board on", "board on", "clock on"}));  // no OnUnregister on replacing
}

TEST_F(Locator, TheGameSceneRegistersItsServicesOnceAndReleasesTheReleasableOnes) {
    ServiceLocator::Initialize();
    ServiceLocator& loc = *ServiceLocator::Current;
    loc.RegisterWithReflectionCache(RegisterInScene::GAME_SCENE);
    auto* board = loc.Get<ITestBoard>();
    ASSERT_NE(board, nullptr);
    // Both sides are cast to the shared virtual base, where a single object would give equal
    // addresses; unequal ones prove two instances.
    EXPECT_NE(static_cast<IGameService*>(loc.Get<IBoardLog>()),
              static_cast<IGameService*>(board));  // one per interface
    auto* clock = dynamic_cast<LobbyClock*>(loc.Get<ICameraService>());
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->sceneObject()->name(), "LobbyClock");

    // A second pass logs an error for a taken key and keeps the old service, without another
    // OnRegister.
    loc.RegisterWithReflectionCache(RegisterInScene::GAME_SCENE);
    EXPECT_EQ(logs.count(Level::Error, "duplicate service register -> ITestBoard"), 1);
    EXPECT_EQ(logs.count(Level::Error, "duplicate service register -> ICameraService"), 1);

    loc.UnRegisterWithReflectionCache(RegisterInScene::GAME_SCENE);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"board on", "board on", "clock on", "board off", "board off"}));
    EXPECT_EQ(loc.Get<ITestBoard>(), nullptr);
    EXPECT_EQ(loc.Get<ICameraService>(), clock);  // not releasable
    // The count is taken first because the duplicates above have already logged errors; releasing
    // again must add none.
    int errors = logs.count(Level::Error);
    loc.UnRegisterWithReflectionCache(RegisterInScene::GAME_SCENE);
    EXPECT_EQ(logs.count(Level::Error), errors);
    EXPECT_EQ(g_calls.size(), 5u);
}

TEST_F(Locator, ErrorsOfLookupsAndSingleRegistrations) {
    ServiceLocator::Initialize();
    ServiceLocator& loc = *ServiceLocator::Current;
    EXPECT_EQ(loc.LuaGetByName("ITestBoard"), nullptr);
    EXPECT_EQ(logs.count(Level::Error, "ITestBoard not registered in service locator ..."), 1);
    EXPECT_EQ(loc.Get<ITestBoard>(), nullptr);  // Get logs nothing
    // Still one error, the one from LuaGetByName, which shows that Get stayed silent.
    EXPECT_EQ(logs.count(Level::Error), 1);

    loc.Register<ITestBoard>().With<TestBoardService>();
    // The refused registration creates no further callback: the list below holds a single "board
    // on".
    loc.Register<ITestBoard>().With<TestBoardService>();
    EXPECT_EQ(logs.count(Level::Error,
                         "Attempted to register service of type ITestBoard which is already "
                         "registered with the ServiceLocator."),
              1);
    EXPECT_NE(loc.LuaGetByName("ITestBoard"), nullptr);
    loc.Unregister<ITestBoard>();
    loc.Unregister<ITestBoard>();
    EXPECT_EQ(logs.count(Level::Error,
                         "Attempted to unregister service of type ITestBoard which is not "
                         "registered with the ServiceLocator."),
              1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"board on", "board off"}));

    loc.Register<IBoardLog>().With<TestBoardService>();
    loc.Resolve("ITestBoard", serviceClassOf<LobbyClock>());  // a key that does not match its service
    // A missing service reads as null, but one of the wrong type throws, since LobbyClock does not
    // implement ITestBoard.
    EXPECT_THROW(loc.Get<ITestBoard>(), std::bad_cast);
}

TEST_F(Locator, OnlyASingleSceneValueChoosesAList) {
    ServiceLocator::Initialize();
    // Flags may be combined when declaring, but here the value must equal one scene exactly.
    for (auto bad : {RegisterInScene::LOBBY_SCENE | RegisterInScene::GAME_SCENE, static_cast<RegisterInScene>(0),
                     static_cast<RegisterInScene>(8)}) {
        EXPECT_THROW(ServiceLocator::Current->RegisterWithReflectionCache(bad), std::out_of_range);
        EXPECT_THROW(ServiceLocator::Current->UnRegisterWithReflectionCache(bad), std::out_of_range);
    }
    ServiceLocator::Current->RegisterWithReflectionCache(RegisterInScene::LOGIN_SCENE);  // an empty list
    // Also shows that the refused values registered nothing before throwing.
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Locator, AComponentServiceGoneWithItsSceneReadsAsNone) {
    ServiceLocator::Initialize();
    ServiceLocator& loc = *ServiceLocator::Current;
    loc.Register<ICameraService>().With<LobbyClock>();
    auto* clock = dynamic_cast<LobbyClock*>(loc.Get<ICameraService>());
    ASSERT_NE(clock, nullptr);
    // Destroys the component with its object, so clock must not be used after this line.
    engine::destroyNow(clock->sceneObject());
    // The key outlives the service: the entry stays until Unregister, while Get gives null.
    EXPECT_TRUE(loc.ContainsService("ICameraService"));
    EXPECT_EQ(loc.Get<ICameraService>(), nullptr);
    loc.Unregister<ICameraService>();  // nothing to tell
    EXPECT_FALSE(loc.ContainsService("ICameraService"));
    EXPECT_EQ(g_calls, std::vector<std::string>{"clock on"});
}

}  // namespace
