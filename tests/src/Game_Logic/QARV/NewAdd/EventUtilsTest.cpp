/*
 * Exercises the static event bus, where the payload's type picks the listeners. Start-up
 * registration creates the bus; before that, calls are accepted and do nothing. A payload may be
 * sent as its own type or through the marker base, and both ways lead to the store of its type
 * name. Payload types can also be looked up by that name and created from the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Bindings.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "engine/core/EngineHost.h"

namespace {

using namespace Vellu_Qorb::Events;
using Fish = EventTypes::SpeciaFishEvent;

// Writes down each call with a field of the payload, so a test checks order and content together.
// The bool isAppear is written as 1 or 0.
struct Music {
    std::vector<std::string> heard;
    void OnFish(const Fish& e) { heard.push_back("music " + std::to_string(e.fishType)); }
    void OnFishAgain(const Fish& e) { heard.push_back("again " + std::to_string(e.isAppear)); }
    void OnShake(const EventTypes::TimeLineFishCameraShakeStartEvent& e) { heard.push_back("shake " + e.mainid); }
};

// Does without the Bus fixture, whose constructor would already have done the registration.
TEST(EventUtilsStartUp, TheBusExistsOnlyAfterStartUp) {
    engine::EngineHost host;
    Music m;
    EXPECT_FALSE(EventUtils::IsInited());
    EventUtils::AddListener(Action<const Fish&>(&m, &Music::OnFish));  // nothing to add to
    EventUtils::Dispatch(Fish{});
    EXPECT_EQ(EventUtils::GetEventTypeByName("SpeciaFishEvent"), nullptr);
    registerFishCoreBindings();
    EXPECT_TRUE(EventUtils::IsInited());
    // The listener offered before start-up was not kept for later, so this dispatch finds nobody.
    EventUtils::Dispatch(Fish{});
    EXPECT_TRUE(m.heard.empty());
}

class Bus : public ::testing::Test {
protected:
    // Members are built before the body runs, so the registration finds a live host.
    Bus() { registerFishCoreBindings(); }
    engine::EngineHost host;
    Music m;
};

TEST_F(Bus, ListenersOfAPayloadRunInTheOrderAddedWithTheValue) {
    EventUtils::AddListener(Action<const Fish&>(&m, &Music::OnFish));
    EventUtils::AddListener(Action<const Fish&>(&m, &Music::OnFishAgain));
    Fish e;
    e.isAppear = true;
    e.fishType = 31;
    EventUtils::Dispatch(e);
    EXPECT_EQ(m.heard, (std::vector<std::string>{"music 31", "again 1"}));
    EventUtils::RemoveListener(Action<const Fish&>(&m, &Music::OnFish));
    EventUtils::Dispatch(e);
    EXPECT_EQ(m.heard.back(), "again 1");
    // Two entries from the first dispatch and one from the second.
    EXPECT_EQ(m.heard.size(), 3u);
}

TEST_F(Bus, APayloadMadeByNameAndSentAsTheMarkerReachesItsOwnListeners) {
    EventUtils::AddListener(Action<const EventTypes::TimeLineFishCameraShakeStartEvent&>(&m, &Music::OnShake));
    const EventTypeInfo* type = EventUtils::GetEventTypeByName("TimeLineFishCameraShakeStartEvent");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<IGameEvent> made = type->create();
    // The cast relies on the lookup having returned the entry of this very type; the assertion
    // above stops the test on a null entry before it is used.
    static_cast<EventTypes::TimeLineFishCameraShakeStartEvent&>(*made).mainid = "77";
    const IGameEvent* sent = made.get();
    // The pointer's static type is just the marker, so the listener can be found only from the
    // object's own type name.
    EventUtils::Dispatch(sent);
    EventUtils::Dispatch(static_cast<const IGameEvent*>(nullptr));  // nothing
    EXPECT_EQ(m.heard, std::vector<std::string>{"shake 77"});
}

// Qualified names, another letter case, a trailing space and the marker's own name all miss,
// because the lookup neither trims nor normalizes.
TEST_F(Bus, NamesResolveExactlyAgainstThePayloadTable) {
    struct Row {
        const char* name;
        bool found;
    };
    for (Row row :
         {Row{"SpeciaFishEvent", true}, Row{"S2C_Socket_Link_Success", true},
          Row{"Vellu_Qorb.Events.EventTypes.SpeciaFishEvent", false}, Row{"Vellu_Qorb::Events::SpeciaFishEvent", false},
          Row{"speciafishevent", false}, Row{"SpeciaFishEvent ", false}, Row{"IGameEvent", false},
          Row{"FishTextEvent", false}, Row{"", false}}) {
        const EventTypeInfo* t = EventUtils::GetEventTypeByName(row.name);
        EXPECT_EQ(t != nullptr, row.found) << row.name;
        if (t) {
            // The created payload must report the name it was found by, which ties each table key
            // to its factory.
            EXPECT_EQ(t->create()->TypeName(), row.name);
        }
    }
    EXPECT_EQ(EventTypes::All().size(), 32u);
}

TEST_F(Bus, TheScriptFormSendsNothingAndADispatchMakesTheStoreOfItsName) {
    EventUtils::AddListener(Action<const Fish&>(&m, &Music::OnFish));
    // Neither script call reaches the listener or makes a store. The one name counted below comes
    // from AddListener.
    EventUtils::DispatchOnlyLua(Fish{});
    EventUtils::DispatchOnlyLua(EventTypes::ShowFishUIPanelEvent{});
    EXPECT_TRUE(m.heard.empty());
    EXPECT_EQ(EventUtils::Manager()->nameCount(), 1u);
    // An ordinary dispatch makes a store even with no listener for it, so the count rises from 1
    // to 2.
    EventUtils::Dispatch(EventTypes::ShowFishUIPanelEvent{});
    EXPECT_EQ(EventUtils::Manager()->nameCount(), 2u);
    EXPECT_EQ(EventUtils::Manager()->GetListenerCount("ShowFishUIPanelEvent"), 0);
    EventUtils::DispatchOnlyCSharp(Fish{});
    EXPECT_EQ(m.heard.size(), 1u);
}

}  // namespace
