// The animal party's session subclasses (on a loopback play server) and its
// UI glue: panels, holder, anchor placement.
#include "../Base/HallFixture.h"
#include "Game_Logic/DMOQ/Base/DMOQ_GameInfo.h"
#include "Game_Logic/DMOQ/Base/DMOQ_GameLogic.h"
#include "Game_Logic/DMOQ/Base/DMOQ_GroupLogic.h"
#include "Game_Logic/DMOQ/Base/DMOQ_LogicRunner.h"
#include "Game_Logic/DMOQ/Bindings.h"
#include "Game_Logic/DMOQ/UI/DMOQ_ForestGameUI.h"
#include "Game_Logic/DMOQ/UI/DMOQ_ForestUIManage.h"
#include "Game_Logic/DMOQ/UI/DMOQ_GameMainUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/net/Traffic.h"
#include "operator/FramedServer.h"
#include "operator/Wait.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

// Runs the session against a framed server in the same process. The bindings are registered before
// the session is initialised, and connect() pumps LoopLogic until the socket is up or the wait
// gives up.
class DmoqSession : public halltest::HallTest {
protected:
    DmoqSession() {
        registerDMOQBindings();
        session.Initialise();
    }
    // Connects the play socket to the loopback server (bounded).
    bool connect() {
        session.ConnectServer("127.0.0.1", play.port());
        // The connect's time-out counts frames: none pass while it is under way.
        return localop::waitFor([&] {
            session.LoopLogic();
            if (engine::net::transfersInFlight() == 0) host.step(0.01);
            return session.IsConnect();
        });
    }
    // Null if the session's channel is not of the group type, which the first test below checks
    // before using it.
    DMOQ_GroupLogic* group() { return dynamic_cast<DMOQ_GroupLogic*>(session.GetAllStack()); }

    // Declared before the session, so it is destroyed after it and the session never outlives its
    // server.
    localop::FramedServer play;
    DMOQ_GameLogic session;
};

TEST_F(DmoqSession, RunnerMakesTheGameSessionWithItsGroupChannel) {
    DMOQ_LogicRunner runner;
    // The runner returns a raw pointer; the unique_ptr takes it over so that the session is
    // deleted at the end of the test.
    std::unique_ptr<Lua_GameLogic> made(runner.GenGameLogic());
    EXPECT_NE(dynamic_cast<DMOQ_GameLogic*>(made.get()), nullptr);
    ASSERT_NE(group(), nullptr);
    EXPECT_EQ(group()->GetGameLogic(), &session);
}

TEST_F(DmoqSession, NoLockTypesComeFromTheScriptsArray) {
    EXPECT_TRUE(session.GetNoLockMsgType().empty());
    // Empty until a script fills the array; the getter then returns the same numbers in the same
    // order.
    session.iNoLockMsgType = engine::Array<int32_t>({120, 121});
    EXPECT_EQ(session.GetNoLockMsgType(), (std::vector<int32_t>{120, 121}));
}

// Both kinds of drop close the play connection, but only a close from the far side shows the
// message box. The second pass has to connect again because the first one hung up.
TEST_F(DmoqSession, GroupDropClosesThePlayConnectionAndTellsOnlyOnARemoteClose) {
    for (bool remote : {false, true}) {
        SCOPED_TRACE(remote);
        // Cleared in each pass, so the messages compared below come from this drop alone.
        box.shown.clear();
        ASSERT_TRUE(connect());
        group()->HandleDisconnect(remote);
        EXPECT_FALSE(session.IsConnect());
        EXPECT_EQ(box.messages(), remote ? std::vector<std::string>{"base.msgbox.connect.failed (0)"}
                                         : std::vector<std::string>{});
    }
}

// Success stays silent; failure shows the same message as a remote drop.
TEST_F(DmoqSession, GroupConnectFailureShowsTheBox) {
    group()->HandleConnectResult(true);
    EXPECT_TRUE(box.shown.empty());
    group()->HandleConnectResult(false);
    EXPECT_EQ(box.messages(), std::vector<std::string>{"base.msgbox.connect.failed (0)"});
}

class DmoqUi : public ::testing::Test {
protected:
    DmoqUi() {
        registerDMOQBindings();
        // The UI holder is a singleton, so panels set by an earlier test are dropped before this
        // one starts.
        DMOQ_ForestGameUI::destroy();
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
};

// A mark lets one slowing through per turn and is cleared when the pointer stops. It is set only
// if a callback was there to hear it, so an early call does not use up the turn.
TEST_F(DmoqUi, TopPanelPassesOneSlowingPerTurn) {
    auto* top = engine::SceneObject::create("top")->add<DMOQ_TopPanel>();
    int downs = 0, overs = 0;
    top->OnPointerSpeedDown();  // no callback yet: the mark stays
    EXPECT_EQ(top->speedDownMark(), 0);
    top->onPointerSpeedDown = [&] { ++downs; };
    top->OnPointerSpeedDown();
    // Second call in the same turn: the mark is set, so downs stays at 1.
    top->OnPointerSpeedDown();
    EXPECT_EQ(downs, 1);
    top->OnPointerOver();  // no stop callback: the mark is still cleared
    top->onPointerOver = [&] { ++overs; };
    top->OnPointerSpeedDown();
    top->OnPointerOver();
    EXPECT_EQ(downs, 2);
    // The first stop came before the callback was set, so only the second is counted, though both
    // cleared the mark.
    EXPECT_EQ(overs, 1);
}

TEST_F(DmoqUi, ResultPanelAndHolderReachTheScripts) {
    auto* panel = engine::SceneObject::create("result")->add<DMOQ_ResultPanel>();
    panel->showResult(true);  // nothing set: nothing happens
    testsupport::ScriptHost lua;
    lua.set("panel", engine::Value(engine::Ref<engine::Object>(panel)));
    // The panel is stored through the script's view of the holder and read back in C++ below,
    // which shows that both sides use one instance. Both true and false must reach the callback,
    // hence a count of 2.
    ASSERT_TRUE(lua.run(R"(
        seen = {}
        panel.onShowResultStart = function(v) table.insert(seen, v) end
        DMOQ_ForestGameUI.instance.resultPanel = panel
        panel:showResult(true)
        panel:showResult(false)
        count = #seen
        first = seen[1]
    )"));
    EXPECT_EQ(DMOQ_ForestGameUI::instance()->resultPanel.get(), panel);
    EXPECT_EQ(lua.global("count").asInt(), 2);
    EXPECT_TRUE(lua.global("first").asBool());
}

TEST_F(DmoqUi, PlacesObjectsUnderParentsAndTheAnchor) {
    auto* parent = engine::SceneObject::create("parent");
    parent->setLayer(5);
    parent->transform()->setPosition({10, 0, 0});
    auto* obj = engine::SceneObject::create("obj");
    // A rotation of 40 degrees and a scale of 3 are set beforehand, so the checks prove that the
    // helper overwrites them and does not just leave defaults.
    obj->transform()->setLocalRotation(engine::Quaternion::euler(0, 40, 0));
    obj->transform()->setLocalScale({3, 3, 3});
    ASSERT_TRUE(DMOQ_GameMainUI::AddObjToParent(obj, parent, {1, 2, 3}, {2, 2, 2}));
    EXPECT_EQ(obj->transform()->parent(), parent->transform());
    EXPECT_EQ(obj->layer(), 5);
    // The offset is local: with the parent at x = 10 the object keeps a local x of 1. The layer is
    // taken from the parent.
    EXPECT_TRUE(obj->transform()->localPosition() == (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(obj->transform()->localRotation() == engine::Quaternion::identity());
    EXPECT_TRUE(obj->transform()->localScale() == (engine::Vector3{2, 2, 2}));
    // Without the last two arguments the object goes to the parent's origin at scale one, even
    // though it was placed elsewhere before.
    ASSERT_TRUE(DMOQ_GameMainUI::AddObjToParent(obj, parent));
    EXPECT_TRUE(obj->transform()->localPosition() == engine::Vector3::zero());
    EXPECT_TRUE(obj->transform()->localScale() == engine::Vector3::one());

    // With no main UI there is no anchor: the call returns false and logs once, under the name of
    // the UI variant.
    EXPECT_FALSE(DMOQ_GameMainUI::AddObjInCenterAnchor(obj));
    EXPECT_EQ(log.count(engine::log::Level::Error, "AddUIObjInCenterAnchor:m_objAnchorCenter == null"), 1);
    auto* ui = engine::SceneObject::create("ui");
    // The anchor child exists before the component is added, so a lookup made while adding can
    // find it.
    auto* anchor = engine::SceneObject::create("CenterAnchor", ui->transform());
    ui->add<DMOQ_GameMainUI>();
    ASSERT_TRUE(DMOQ_GameMainUI::AddUIObjInCenterAnchor(obj, {4, 0, 0}));
    EXPECT_EQ(obj->transform()->parent(), anchor->transform());
    EXPECT_TRUE(obj->transform()->localPosition() == (engine::Vector3{4, 0, 0}));
}

TEST_F(DmoqUi, ForestUiManageHelpers) {
    auto* parent = engine::SceneObject::create("stage");
    parent->setLayer(3);
    parent->transform()->setPosition({0, 5, 0});
    engine::SceneObject* lift = DMOQ_ForestUIManage::AddChild(parent);
    EXPECT_EQ(lift->transform()->parent(), parent->transform());
    EXPECT_EQ(lift->layer(), 3);
    // The child lands on its parent's world position, so its local offset is zero. A null parent
    // is allowed and gives an object at the root.
    EXPECT_TRUE(lift->transform()->position() == (engine::Vector3{0, 5, 0}));
    EXPECT_EQ(DMOQ_ForestUIManage::AddChild(nullptr)->transform()->parent(), nullptr);
    // No component of this type was added in the test, so there is no instance to return, and the
    // call throws.
    EXPECT_THROW(DMOQ_ForestUIManage::Instance(), std::runtime_error);
    EXPECT_EQ(int(DMOQ_ForestUIManage::BTN_PLAYER_CHIP), 14);
    EXPECT_EQ(DMOQ_ForestUIManage::m_strAnimal, DMOQ_GameInfo::m_strAnimal);
}

}  // namespace
