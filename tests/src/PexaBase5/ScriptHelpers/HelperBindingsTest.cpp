#include <memory>
#include <string>

#include "HelperFixture.h"
#include "PexaBase5/Bindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"

namespace helpertest {
namespace {

class HelperBindingsTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        registerPexaBase5Bindings();
        lua = engine::lua::LuaHost::create();
        lua->init(false);
        lua->setErrorHook([this](const std::string& text) { errors += text; });
    }
    void TearDown() override {
        lua.reset();
        HelperTest::TearDown();
    }
    void run(const std::string& code) { ASSERT_TRUE(lua->doString(code)) << errors; }
    engine::Value global(const std::string& name) { return lua->global(name); }

    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
};

TEST_F(HelperBindingsTest, ScriptsRollTextsFindChildrenAndListen) {
    auto* root = engine::SceneObject::create("Panel");
    auto* coins = engine::SceneObject::create("Coins", root->transform());
    coins->add<engine::Label>()->setText("1,234");
    lua->setGlobal("root", engine::Value(root));
    run(R"(
        local label = TransformUtils.getComponent(root, "Coins", "Label")
        done = nil
        DoTweenHelper.TextToi(label, 2000, 1, "{0:N0}", nil, function(t) done = t.text end, true)
        values = {}
        DoTweenHelper.Tof(0, 10, 1, function(v) values[#values + 1] = v end)
        missing = TransformUtils.getChildObj(root, "Nope") == nil
        local l = EventTriggerListener.Get(TransformUtils.getChildObj(root, "Coins"))
        l.onClick = function(o) clicked = o.name end
        same = EventTriggerListener.Get(TransformUtils.getChildObj(root, "Coins")) == l
        known = TransformUtils.findType("Label")
        unknown = TransformUtils.findType("Nope")
    )");
    frames(6);
    run("last = values[#values]; before = values[#values - 1]");
    EXPECT_EQ(global("done").toString(), "2,000");
    EXPECT_DOUBLE_EQ(global("last").asDouble(), 10);
    EXPECT_DOUBLE_EQ(global("before").asDouble(), 10);
    EXPECT_TRUE(global("missing").asBool());
    EXPECT_TRUE(global("same").asBool());
    EXPECT_EQ(global("known").toString(), "Label");
    EXPECT_TRUE(global("unknown").isNil());
    engine::PointerEvent e;
    engine::UiEvents::execute(coins, e, engine::UiEventKind::PointerClick);
    EXPECT_EQ(global("clicked").toString(), "Coins");
}

}  // namespace
}  // namespace helpertest
