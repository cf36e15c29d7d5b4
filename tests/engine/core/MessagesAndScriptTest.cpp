/*
 * Checks that messages sent by name reach the right component methods, and that a Lua script can
 * drive the same scene objects. Receiver's methods are registered with or without the message
 * flag, called through sendMessage, postMessage or invoke, and each call leaves a string in `got`
 * that the tests compare. Every test builds its own EngineHost before creating objects, and posted
 * or delayed calls are checked after host.step has run a frame. The last test leaves Receiver out
 * and reads its results back from Lua globals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"

using namespace engine;

namespace {

struct Receiver : Component {
    std::vector<std::string> got;
    void Ping() { got.push_back("ping()"); }
    void Ping(const std::string& s) { got.push_back("ping(" + s + ")"); }
    // Takes the whole array as one argument, so the sender wraps the list in a single Value
    // instead of passing three.
    void Sum(ValueArray items) {
        int64_t t = 0;
        for (const auto& v : items) t += v.asInt();
        got.push_back("sum " + std::to_string(t));
    }
    void Fail(int64_t) { got.push_back("fail called"); }
    void NotAMessage() { got.push_back("not a message"); }
};

// The messaging tests each call this first, so the registration sits behind a runOnce key. Ping is
// overloaded, and the casts are needed to pick which member pointer is meant. NotAMessage is
// registered without the message flag on purpose, as the tests rely on it being known but not
// callable as a message.
void registerReceiver() {
    reg::runOnce("test.Receiver", [] {
        reg::Class<Receiver>("Receiver")
            .base<Component>()
            .method("Ping", static_cast<void (Receiver::*)()>(&Receiver::Ping), reg::message)
            .method("Ping", static_cast<void (Receiver::*)(const std::string&)>(&Receiver::Ping), reg::message)
            .method("Sum", &Receiver::Sum, reg::message)
            .method("Fail", &Receiver::Fail, reg::message)
            .method("NotAMessage", &Receiver::NotAMessage);
    });
}

TEST(MessagesTest, ArgumentFormsReachEveryReceiverOfTheObject) {
    registerReceiver();
    EngineHost host;
    auto* obj = SceneObject::create("o");
    auto* a = obj->add<Receiver>();
    auto* b = obj->add<Receiver>();
    // The return value counts receivers: two components on one object give 2.
    EXPECT_EQ(sendMessage(*obj, "Ping"), 2);
    sendMessage(*obj, "Ping", Value("x"));
    sendMessage(*obj, "Sum", Value(ValueArray{Value(1), Value(2), Value(3)}));
    EXPECT_EQ(a->got, (std::vector<std::string>{"ping()", "ping(x)", "sum 6"}));
    EXPECT_EQ(b->got, a->got);
}

TEST(MessagesTest, FailuresPropagateAndUnregisteredNamesHaveNoReceiver) {
    registerReceiver();
    EngineHost host;
    auto* obj = SceneObject::create("o");
    auto* r = obj->add<Receiver>();
    // The text cannot become the int64_t that Fail takes, so the throw comes before its body runs;
    // the empty `got` at the end confirms it.
    EXPECT_ANY_THROW(sendMessage(*obj, "Fail", Value("not a number")));
    engine::log::LogCapture capture;
    EXPECT_EQ(sendMessage(*obj, "NotAMessage"), 0);
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "no receiver"), 1u);
    EXPECT_TRUE(r->got.empty());
}

TEST(MessagesTest, PostedMessagesArriveAtTheNextFrameStartOrAreDropped) {
    registerReceiver();
    EngineHost host;
    // Two objects share the name "dev", and the inactive one is created first, so delivery has to
    // pass over it to reach the active one.
    auto* inactive = SceneObject::create("dev");
    inactive->add<Receiver>();
    inactive->setActive(false);
    auto* r = SceneObject::create("dev")->add<Receiver>();
    postMessage("dev", "Ping", "answer");
    postMessage("nobody", "Ping", "lost");
    postMessage("dev", "Missing", "lost");
    // Opened after the posts and before the step, so it shows that dropping the two undeliverable
    // messages at delivery logs nothing.
    engine::log::LogCapture capture;
    EXPECT_TRUE(r->got.empty());
    host.step(0.01);
    EXPECT_EQ(r->got, std::vector<std::string>{"ping(answer)"});
    EXPECT_EQ(capture.lines().size(), 0u);
}

TEST(MessagesTest, DelayedCallsUseOnlyMessageMethods) {
    registerReceiver();
    EngineHost host;
    engine::log::LogCapture capture;
    auto* r = SceneObject::create("o")->add<Receiver>();
    // The refused name is queued first, to show that its error does not stop the valid call behind
    // it.
    r->invoke("NotAMessage", 0.0f);
    r->invoke("Ping", 0.0f);
    host.step(0.01);
    EXPECT_EQ(r->got, std::vector<std::string>{"ping()"});
    EXPECT_EQ(capture.count(engine::log::Level::Error, "NotAMessage"), 1u);
}

TEST(CoreScriptSurfaceTest, ScriptsDriveObjectsAndTransformsByTheirScriptNames) {
    EngineHost host;
    auto* root = SceneObject::create("root");
    SceneObject::create("child", root->transform());
    auto lua = lua::LuaHost::create();
    lua->init(false);
    std::string errors;
    lua->setErrorHook([&](const std::string& e) { errors += e; });
    ASSERT_TRUE(lua->doString(R"(
        local root = SceneObject.Find("root")
        local child = root.transform:GetChild(0)
        child.localPosition = Vector3(1, 2, 3)
        root.transform.position = Vector3(10, 0, 0)
        result_pos = child.position.x
        result_count = root.transform.childCount
        child.sceneObject:SetActive(false)
        result_active = child.sceneObject.activeSelf
        local copy = SceneObject.Instantiate(root)
        result_copy = copy.name
        result_scale = Time.timeScale
        Time.timeScale = 0.5
    )")) << errors;
    // The root moves after the child is placed, yet the child follows: 10 from the root plus 1
    // local gives x = 11.
    EXPECT_DOUBLE_EQ(lua->global("result_pos").asDouble(), 11.0);
    EXPECT_EQ(lua->global("result_count").asInt(), 1);
    EXPECT_FALSE(lua->global("result_active").asBool());
    EXPECT_EQ(lua->global("result_copy").asString(), "root(Clone)");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

}  // namespace
