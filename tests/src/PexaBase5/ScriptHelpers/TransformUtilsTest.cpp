/*
 * Checks child and component lookup by path, adding components by type name, mapping world points
 * to a canvas, and forwarding UI events to callbacks. Most tests work on one small tree,
 * Panel/Top/Icon, and tell the outcomes apart by the returned pointer together with the warnings
 * captured in the log. A lookup may start from an object or from a component on it. The JSON key
 * check at the end needs no engine and stands outside the fixture.
 */
#include <string>

#include "HelperFixture.h"
#include "PexaBase5/EventTriggerListener.h"
#include "PexaBase5/JsonDataHelper.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace helpertest {
namespace {

using Utilities::EventTriggerListener;
using Utilities::TransformUtils;
using Level = engine::log::Level;

class TransformUtilsTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // Done before any lookup, since the tests name component types by string.
        registerScriptHelperBindings();
        root = engine::SceneObject::create("Panel");
        image = root->add<engine::Image>();
        // Top carries no Image on purpose: it separates a child that exists without the component
        // from a child that is missing.
        auto* top = engine::SceneObject::create("Top", root->transform());
        icon = engine::SceneObject::create("Icon", top->transform());
        iconImage = icon->add<engine::Image>();
    }
    engine::SceneObject* root = nullptr;
    engine::SceneObject* icon = nullptr;
    engine::Image* image = nullptr;
    engine::Image* iconImage = nullptr;
};

TEST_F(TransformUtilsTest, LookupsByPathFromObjectsAndComponents) {
    EXPECT_EQ(TransformUtils::getComponent(root, "", "Image"), image);
    // Starting from a component means starting from its object, so this path runs from Panel just
    // as it does when root is passed.
    EXPECT_EQ(TransformUtils::getComponent(image, "Top/Icon", "Image"), iconImage);
    EXPECT_EQ(TransformUtils::getComponent<engine::Image>(root, "Top/Icon"), iconImage);
    EXPECT_EQ(TransformUtils::getComponent(root, "Top", "Image"), nullptr);  // child without one: no warning
    EXPECT_EQ(TransformUtils::getChildObj(root, "Top/Icon"), icon);
    EXPECT_EQ(TransformUtils::getChildTrans(image, "Top/Icon"), icon->transform());
    EXPECT_EQ(log.count("has no child named"), 0);
}

TEST_F(TransformUtilsTest, MissingChildrenWarnExceptObjectLookupFromAComponent) {
    struct Case {
        const char* what;
        bool found;
        int warnings;
    };
    // All eight calls run while this array is being filled, so every warning is already in the log
    // when the loop starts. The loop only adds up the expected numbers.
    const Case cases[] = {
        {"getComponent(object)", TransformUtils::getComponent(root, "Nope", "Image") != nullptr, 1},
        {"getComponent(component)", TransformUtils::getComponent(image, "Nope", "Image") != nullptr, 1},
        {"getComponent<T>", TransformUtils::getComponent<engine::Image>(root, "Nope") != nullptr, 1},
        {"getChildObj(object)", TransformUtils::getChildObj(root, "Nope") != nullptr, 1},
        {"getChildObj(component)", TransformUtils::getChildObj(image, "Nope") != nullptr, 0},
        {"getChildTrans(object)", TransformUtils::getChildTrans(root, "Nope") != nullptr, 1},
        {"getChildTrans(component)", TransformUtils::getChildTrans(image, "Nope") != nullptr, 1},
        {"addComponent", TransformUtils::addComponent(root, "Nope", "Image") != nullptr, 1},
    };
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.found);
        total += c.warnings;
    }
    // Seven of the eight cases warn, so the total is 7. Only the sum is compared: one warning too
    // many in one case and one too few in another would cancel out. The text names the object even
    // where a component was passed.
    EXPECT_EQ(log.count(Level::Warning, "Panel has no child named Nope"), total);
}

TEST_F(TransformUtilsTest, AddComponentByTypeName) {
    auto* added = TransformUtils::addComponent(root, "Top", "EventTriggerListener");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->sceneObject()->name(), "Top");
    EXPECT_TRUE(engine::reg::isExactly<EventTriggerListener>(added));

    // The child is found and only the class is unknown, so the warning is about the class and none
    // is about the child.
    EXPECT_EQ(TransformUtils::addComponent(root, "Top", "NoSuchClass"), nullptr);
    EXPECT_EQ(log.count(Level::Warning, "class NoSuchClass not found."), 1);
    EXPECT_EQ(log.count("has no child named"), 0);
    EXPECT_NE(TransformUtils::findType("Image"), nullptr);
    EXPECT_EQ(TransformUtils::findType("NoSuchClass"), nullptr);
}

TEST_F(TransformUtilsTest, WorldPointsBecomeCanvasLocalPoints) {
    auto* camObj = engine::SceneObject::create("Cam");
    auto* cam = camObj->add<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // Placed in front of the world origin, so the origin falls in the centre of the view. That is
    // why both conversions below must agree: a view of 800 by 600 pixels at 0,0 would put it at
    // 400,300.
    camObj->transform()->setPosition({0, 0, -10});
    auto* canvasObj = engine::SceneObject::createWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObj->add<engine::Canvas>();
    // Overlay canvas: the screen point maps straight into its rectangle.
    engine::Rect px = cam->pixelRect();
    engine::Vector2 screenCentre{px.x + px.width / 2.0f, px.y + px.height / 2.0f};
    engine::Vector2 viaWorld = TransformUtils::WorldToUIPoint(canvas, engine::Vector3{0, 0, 0}, cam);
    engine::Vector2 viaScreen = TransformUtils::WorldToUIPoint(canvas, screenCentre);
    EXPECT_NEAR(viaWorld.x, viaScreen.x, 1e-3);
    EXPECT_NEAR(viaWorld.y, viaScreen.y, 1e-3);
    // Without a canvas the result is the zero point, not a failure.
    EXPECT_EQ(TransformUtils::WorldToUIPoint(nullptr, screenCentre), (engine::Vector2{0, 0}));
}

TEST_F(TransformUtilsTest, ListenerForwardsEventsAndToggles) {
    std::vector<std::string> calls;
    auto* listener = EventTriggerListener::Get(icon);
    EXPECT_EQ(EventTriggerListener::Get(icon), listener);
    listener->onClick = [&](engine::SceneObject* o) { calls.push_back("click:" + o->name()); };
    listener->onDown = [&](engine::SceneObject* o) { calls.push_back("down:" + o->name()); };
    EventTriggerListener::onAllClick = [&](engine::SceneObject* o) { calls.push_back("all:" + o->name()); };
    engine::PointerEvent e;
    engine::UiEvents::execute(icon, e, engine::UiEventKind::PointerDown);
    engine::UiEvents::execute(icon, e, engine::UiEventKind::PointerClick);
    engine::UiEvents::execute(icon, e, engine::UiEventKind::PointerEnter);  // no callback set
    // onAllClick is static and its lambda refers to the local calls, so it must be reset before
    // the test ends or a later click would write to a dead vector.
    EventTriggerListener::onAllClick.reset();
    // The shared callback runs after the listener's own and for clicks only: the press adds no all
    // entry, and the enter event without a callback adds nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"down:Icon", "click:Icon", "all:Icon"}));

    // A failing callback is logged, the others still run.
    listener->onClick = [](engine::SceneObject*) { throw std::runtime_error("boom"); };
    // The exception must not leave execute; it ends as one error line that names the callback and
    // carries the message.
    engine::UiEvents::execute(icon, e, engine::UiEventKind::PointerClick);
    EXPECT_EQ(log.count(Level::Error, "onClick exception: boom"), 1);

    auto* toggle = icon->add<engine::Toggle>();
    int heard = 0;
    bool lastValue = false;
    // Unlike onClick, where an assignment replaces the old function, each call here adds another
    // one. Code that sets it again on every refresh would hear each change several times.
    listener->setOnToggle([&](engine::SceneObject*, bool on) { ++heard, lastValue = on; });
    listener->setOnToggle([&](engine::SceneObject*, bool on) { ++heard, lastValue = on; });
    toggle->setIsOn(true);
    EXPECT_EQ(heard, 2);  // set twice: called twice per change
    EXPECT_TRUE(lastValue);
}

// A key whose value is null still counts as present, and an array gives false instead of an error.
TEST(JsonDataHelperTest, KeysOfObjectsOnly) {
    auto data = engine::Json::parse(R"({"a": 1, "b": null})");
    EXPECT_TRUE(JsonDataHelper::hasKey(data, "a"));
    EXPECT_TRUE(JsonDataHelper::hasKey(data, "b"));
    EXPECT_FALSE(JsonDataHelper::hasKey(data, "c"));
    EXPECT_FALSE(JsonDataHelper::hasKey(engine::Json::parse("[1, 2]"), "a"));
}

}  // namespace
}  // namespace helpertest
