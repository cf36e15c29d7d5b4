#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/Util/EventRecordFactory.h"
#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/NewAdd/Bindings.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using namespace Vellu_Qorb::Events;
using Boom = EventTypes::TimeLineFishGoldBoomEvent;
using Dead = EventTypes::OnFishDeadEvent;

// Listener that writes down what it hears, in order. OnBoom takes its record by reference, while
// the two OnDead handlers take theirs by value.
struct Heard {
    std::vector<std::string> lines;
    void OnBoom(const Boom& e) { lines.push_back(e.fishType + "/" + e.mainid + "/" + e.subid); }
    void OnDeadA(Dead e) {
        lines.push_back("a " + std::to_string(e.iFishGold));
        e.iFishGold = 0;  // its own copy
    }
    void OnDeadB(Dead e) { lines.push_back("b " + std::to_string(e.iFishGold)); }
};

class EventRecordsTest : public ::testing::Test {
protected:
    EventRecordsTest() {
        registerQARVBindings();
        registerFishCoreBindings();
    }
    // Declared before the host, so it is created first and destroyed last and also captures what
    // is logged while the host shuts down.
    testsupport::LogCapture logs;
    engine::EngineHost host;
};

TEST_F(EventRecordsTest, RecordsBuiltByNameAndParameterCount) {
    struct Case {
        std::string name;
        std::vector<std::string> params;
        bool built;
    } cases[] = {
        {"TimeLineFishGoldBoomEvent", {"4009", "12", "3"}, true},
        {"TimeLineFishGoldBoomEvent", {"4009", "12"}, false},
        {"TimeLineFishGoldBoomEvent", {}, true},
        {"TimeLineFishCustomEvent", {"1", "2", "3", "go"}, true},
        {"TimeLineFishCustomEvent", {"1", "2", "3"}, false},
        {"TimeLineFishCameraShakeSynEvent", {}, true},
        {"TimeLineFishCameraShakeSynEvent", {"1", "2", "3"}, false},
        {"SpeciaFishEvent", {}, true},
        {"SpeciaFishEvent", {"1", "2", "3"}, false},
        {"NoSuchEvent", {}, false},
        {"IGameEvent", {}, false},
    };
    // A null result means that either the name or the parameter count was not accepted. Boom, for
    // example, takes none or three strings, but not two.
    for (const auto& c : cases) {
        auto made = EventRecordFactory::Create(c.name, c.params);
        EXPECT_EQ(made != nullptr, c.built) << c.name << " " << c.params.size();
        if (made) {
            EXPECT_EQ(made->TypeName(), c.name);
        }
    }
    EXPECT_EQ(logs.count(engine::log::Level::Error, "cannot build \"NoSuchEvent\" with 0 parameters: unknown record"),
              1);
    // One for each known record given a wrong count: Boom with 2, and Custom, CameraShakeSyn and
    // SpeciaFish with 3. The two names that cannot be built at all are not among them.
    EXPECT_EQ(logs.count(engine::log::Level::Error, "no constructor takes that many"), 4);
    auto custom = EventRecordFactory::Create("TimeLineFishCustomEvent", std::vector<std::string>{"1", "2", "3", "go"});
    // The cast relies on the name alone deciding the concrete type. Joining the fields shows that
    // the parameters fill them in the order given.
    auto* e = static_cast<EventTypes::TimeLineFishCustomEvent*>(custom.get());
    EXPECT_EQ(e->fishType + e->mainId + e->subId + e->content, "123go");
    EXPECT_EQ(EventRecordFactory::C2CTimeLineFishPerformLoop, EventTypes::TimeLineFishPerformLoopEvent::SimpleName);
}

TEST_F(EventRecordsTest, SentRecordsReachTheirListenersByName) {
    Heard h;
    EventUtils::AddListener(Action<const Boom&>(&h, &Heard::OnBoom));
    EXPECT_TRUE(EventRecordFactory::Send("TimeLineFishGoldBoomEvent", std::vector<std::string>{"4009", "12", "3"}));
    // A record that cannot be built is not sent, so the listener's list below still holds one
    // line.
    EXPECT_FALSE(EventRecordFactory::Send("TimeLineFishGoldBoomEvent", std::vector<std::string>{"4009", "12"}));
    EXPECT_EQ(h.lines, (std::vector<std::string>{"4009/12/3"}));
}

// OnDeadA sets its gold to 0, yet OnDeadB still reads 500 and the sender's record is unchanged, so
// handlers cannot pass changes on to each other.
TEST_F(EventRecordsTest, ValueRecordsAreCopiedPerHandler) {
    Heard h;
    EventUtils::AddListener(Action<Dead>(&h, &Heard::OnDeadA));
    EventUtils::AddListener(Action<Dead>(&h, &Heard::OnDeadB));
    Dead d;
    d.iFishGold = 500;
    EventUtils::Dispatch(d);
    EXPECT_EQ(h.lines, (std::vector<std::string>{"a 500", "b 500"}));
    EXPECT_EQ(d.iFishGold, 500);
}

TEST_F(EventRecordsTest, FacadesGiveTheirFixedAnswers) {
    EXPECT_EQ(ResLoader::Load("x"), nullptr);
    EXPECT_EQ(ResLoader::Instantiate("x"), nullptr);
    ResLoader::DestroyObject(nullptr);
    auto* doomed = engine::SceneObject::create("doomed");
    engine::Ref<engine::SceneObject> ref(doomed);
    ResLoader::DestroyObject(doomed);
    // DestroyObject only schedules the removal: the reference stays valid until the host finishes
    // a frame.
    EXPECT_TRUE(ref);  // at the end of the frame
    host.step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(UIManager::Get(), nullptr);
    EXPECT_EQ(UIManager::GetInstance(), nullptr);
    EXPECT_EQ(CameraSystem::Get(), nullptr);
    EXPECT_EQ(Fish::GameSystem::FishComing::FishComingManager::Get(), nullptr);
    EXPECT_EQ(LevelStartor::Get(), nullptr);
    auto* running = engine::SceneObject::create("show")->add<PlayableInstance>();
    // LevelStartor has no instance of its own and returns whatever this static refers to. It is
    // cleared afterwards because it outlives the test.
    PlayableInstance::CurrentInstance = engine::Ref<PlayableInstance>(running);
    EXPECT_EQ(LevelStartor::Get(), running);
    PlayableInstance::CurrentInstance = {};
    Fish::GameSystem::FishComing::FishComingManager::FishComingManagerStub stub;
    EXPECT_FALSE(stub.IsBlocking());
    stub.setIsBlocking(true);
    EXPECT_TRUE(stub.IsBlocking());
}

// The result follows the scene at each call: null before the object exists, the camera while it is
// active, and null again once it is hidden.
TEST_F(EventRecordsTest, CameraStubFindsOnlyAnActiveUICamera) {
    CameraSystemStub cams;
    EXPECT_EQ(cams.GetFishCamera(), nullptr);
    EXPECT_EQ(cams.GetUICamera(), nullptr);
    auto* ui = engine::SceneObject::create("UICamera");
    auto* cam = ui->add<engine::Camera>();
    EXPECT_EQ(cams.GetUICamera(), cam);
    ui->setActive(false);
    EXPECT_EQ(cams.GetUICamera(), nullptr);
    EXPECT_EQ(cams.GetBaseCamera(), engine::Camera::main());
}

TEST_F(EventRecordsTest, PanelChangeCallbacksAddAndRemove) {
    auto* stub = engine::SceneObject::create("ui")->add<UIManagerStub>();
    const uint64_t a = stub->AddFullScreenPanelChange([](bool) {});
    stub->AddFullScreenPanelChange([](bool) {});
    // An empty callback is not stored, and the returned 0 stands for no registration.
    EXPECT_EQ(stub->AddFullScreenPanelChange(nullptr), 0u);
    stub->RemoveFullScreenPanelChange(a);
    // Removing the same handle twice has no further effect: two were stored, one was removed, and
    // one remains.
    stub->RemoveFullScreenPanelChange(a);
    EXPECT_EQ(stub->FullScreenPanelChangeCount(), 1u);
}

}  // namespace
