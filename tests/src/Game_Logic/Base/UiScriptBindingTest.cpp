/*
 * Checks the components that bind functions to interface elements: events by number, component
 * lookup by index or name, character filters of text fields, and a toggle's background. Tests
 * build a few objects, attach the engine control and the component under test, operate the
 * control, and compare what reached the bound function or getter. Time moves only through the
 * fixture's frame call, which matters for the click guard. The text fields also share static state
 * per class, part of which TearDown returns to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Base/UICompTable.h"
#include "Game_Logic/Base/UIData.h"
#include "Game_Logic/Base/UIInputField.h"
#include "Game_Logic/Base/UITMPInputField.h"
#include "Game_Logic/Base/UIToggleEx.h"
#include "Game_Logic/Base/UiScriptBindings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

namespace {

using UIExt::EventTriggerType;
// Listeners are registered under plain numbers; the log check further down shows this one as 4.
constexpr int32_t kClick = static_cast<int32_t>(EventTriggerType::ButtonClick);

class UiScriptBindingTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerUiScriptBindings();
    }
    void TearDown() override {
        // The last clicked field is kept in statics that outlive a test, so a click in one case
        // would show in the next.
        UIInputField::currGroup = UIInputField::currIndex = 0;
        UiFixture::TearDown();
    }
    // Carries both an image and a button, which gives the component table a choice to make.
    engine::SceneObject* buttonObject(const char* name = "btn") {
        auto* o = rect(name, {100, 50})->sceneObject();
        o->add<engine::Image>();
        o->add<engine::Button>();
        return o;
    }
};

TEST_F(UiScriptBindingTest, ButtonClicksInsideTheGuardAreDropped) {
    for (bool guard : {true, false}) {
        auto* o = buttonObject();
        auto* data = o->add<UIData>();
        data->EventRepeatAvoid = guard;
        int calls = 0;
        data->RegListener(kClick, [&](UIData* d) {
            EXPECT_EQ(d, data);
            ++calls;
        });
        // Moves the clock on before the first press, which has to count with the guard on as well.
        frame(1);
        o->get<engine::Button>()->press();
        frame(0.2);
        o->get<engine::Button>()->press();
        // The second press comes 0.2 after the first: the guard drops it, and without the guard it
        // counts.
        EXPECT_EQ(calls, guard ? 1 : 2);
        frame(0.2);
        o->get<engine::Button>()->press();
        // The third press is 0.4 after the accepted one and 0.2 after the dropped one. It counts,
        // so a dropped click does not restart the guard.
        EXPECT_EQ(calls, guard ? 2 : 3);
        engine::destroyNow(o);
    }
}

TEST_F(UiScriptBindingTest, ASecondFunctionReplacesTheFirstAndIsCalledOnce) {
    auto* o = buttonObject();
    auto* data = o->add<UIData>();
    std::vector<std::string> got;
    data->RegListener(kClick, [&](UIData*) { got.push_back("first"); });
    data->RegListener(kClick, [&](UIData*) { got.push_back("second"); });
    // One press gives one entry. If the second registration hooked the button again, "second"
    // would appear twice.
    o->get<engine::Button>()->press();
    EXPECT_EQ(got, std::vector<std::string>{"second"});
}

TEST_F(UiScriptBindingTest, KindsWithoutAComponentEventAreStoredButNeverFired) {
    auto* o = buttonObject();
    auto* data = o->add<UIData>();
    int calls = 0;
    data->RegListener(1, [&](UIData*) { ++calls; });
    o->get<engine::Button>()->press();
    EXPECT_EQ(calls, 0);
    // Execute calls the stored function directly, so a kind that no control fires can still be run
    // by hand.
    data->Execute(1);
    EXPECT_EQ(calls, 1);
    data->Execute(2);  // unbound: nothing
    EXPECT_EQ(calls, 1);
    testsupport::LogCapture log;
    data->RegListener(kClick, nullptr);
    // A null function leaves no entry behind, so a later lookup finds the kind unbound.
    EXPECT_FALSE(data->m_dicLua.count(kClick));
    // An assertion, because back() on an empty list is undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().text.find("luaFunction is null, eventTriggerType=4, go=btn"), std::string::npos);
}

TEST_F(UiScriptBindingTest, TogglesAndFieldsReachTheirFunctionsAndGetters) {
    auto* o = rect("tog", {20, 20})->sceneObject();
    auto* toggle = o->add<engine::Toggle>();
    auto* data = o->add<UIData>();
    int toggled = 0;
    data->RegListener(static_cast<int32_t>(EventTriggerType::ToggleValueChanged), [&](UIData*) { ++toggled; });
    // Switching through the data component changes the real toggle, and the listener hears of it
    // once.
    data->SetToggleOn(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(data->GetToggleOn());
    EXPECT_EQ(toggled, 1);
    EXPECT_EQ(data->GetText(), "");        // no field
    EXPECT_FALSE(data->GetInteractable());  // no button
    // Without a button this call must simply do nothing.
    data->SetInteractable(false);
    auto* f = rect("field", {100, 20})->sceneObject();
    auto* in = f->add<UIInputField>();
    auto* fd = f->add<UIData>();
    int ended = 0;
    fd->RegListener(static_cast<int32_t>(EventTriggerType::InputValueChanged), [&](UIData*) { ++ended; });
    // The emoji takes two UTF-16 units and each is replaced by one star, hence two stars.
    fd->SetText("hi \xF0\x9F\x98\x80");
    EXPECT_EQ(fd->GetText(), "hi **");
    in->activateInputField();
    in->deactivateInputField();
    // Setting the text, activating the field and leaving it add up to a single call.
    EXPECT_EQ(ended, 1);
}

TEST_F(UiScriptBindingTest, CompTableAnswersTheMostUsefulComponentByIndexOrName) {
    auto* table = rect("view", {10, 10})->sceneObject()->add<UICompTable>();
    auto* a = buttonObject("ok");
    auto* b = rect("title", {10, 10})->sceneObject();
    auto* label = b->add<engine::Label>();
    auto* c = rect("ok", {10, 10})->sceneObject();  // a second element of the same name
    // The third element has nothing but its transform, which is what the table falls back to.
    for (auto* o : {a, b, c}) table->aryComps.push_back(engine::Ref<engine::Transform>(o->transform()));
    EXPECT_EQ(table->GetCompByIndex(0), a->get<engine::Button>());  // button before image
    EXPECT_EQ(table->GetCompByIndex(1), label);
    EXPECT_EQ(table->GetCompByIndex(2), c->transform());
    EXPECT_EQ(table->GetCompByIndex(-1), nullptr);
    EXPECT_EQ(table->GetCompByIndex(3), nullptr);
    // With two elements named "ok" the first in the list wins.
    EXPECT_EQ(table->GetCompByName("ok"), a->get<engine::Button>());
    // The string is ten characters long with a null after "title"; the name is compared only up to
    // that null.
    EXPECT_EQ(table->GetCompByName(std::string("title\0junk", 10)), label);
    EXPECT_EQ(table->GetCompByName("missing"), nullptr);
}

TEST_F(UiScriptBindingTest, TypedCharactersAreFilteredByThePatterns) {
    auto* in = rect("field", {100, 20})->sceneObject()->add<UIInputField>();
    struct Case {
        int ch;
        char16_t replace;
        int expected;
    };
    // With replace at 0 a filtered character yields 0 and is dropped; otherwise the replacement is
    // returned. 0x27B0 is caught and 0x27B1 passes, which pins the upper edge of a range. 0xD83D
    // and 0xDE00 are surrogate halves, filtered singly, while 0x1F600 is a whole code point beyond
    // 16 bits. The Chinese character passes even with a replacement set.
    const std::vector<Case> cases = {
        {'a', 0, 'a'},         {0x2702, 0, 0},       {0x27B0, 0, 0},     {0x27B1, 0, 0x27B1},
        {0xD83D, 0, 0},        {0xDE00, u'?', '?'},  {0x2705, u'?', '?'}, {0x1F600, 0, 0},
        {0x4E2D, u'?', 0x4E2D},
    };
    for (const Case& c : cases) {
        in->filter.replace = c.replace;
        EXPECT_EQ(in->onValidateInput(in->text(), 0, c.ch), c.expected) << std::hex << c.ch;
    }
    in->filter.replace = 0;
    in->activateInputField();
    // The literal is split because the b would otherwise be read as part of the hex escape.
    in->appendText("a\xE2\x9C\x82" "b");  // a, a dingbat, b
    EXPECT_EQ(in->text(), "ab");
    in->ClearPatterns("");
    // With the patterns cleared, the dingbat and the lone surrogate refused above both pass.
    EXPECT_EQ(in->onValidateInput("", 0, 0x2702), 0x2702);
    EXPECT_EQ(in->onValidateInput("", 0, 0xD83D), 0xD83D);
    in->AddPatterns("[0-9]");
    EXPECT_EQ(in->onValidateInput("", 0, '7'), 0);
    testsupport::LogCapture log;
    in->AddPatterns("([");
    // Only "[0-9]" remains, so a broken pattern does not disturb those already in place.
    EXPECT_EQ(in->filter.patterns().size(), 1u);  // a broken pattern is dropped with a log line
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(UiScriptBindingTest, GetTextReplacesEachSurrogateUnit) {
    auto* in = rect("field", {100, 20})->sceneObject()->add<UIInputField>();
    in->setText("\xF0\x9F\x98\x80");  // one emoji of two units
    EXPECT_EQ(in->GetText(), "**");
    // The replacement may be longer than one character and is inserted whole for each unit: two
    // units give "[][]". The Chinese character is a single unit and stays.
    in->filter.repChar = "[]";
    in->setText("x\xF0\x9F\x98\x80\xE4\xB8\xADy");
    EXPECT_EQ(in->GetText(), "x[][]\xE4\xB8\xADy");
    EXPECT_EQ(in->filter.result, in->GetText());
}

TEST_F(UiScriptBindingTest, FieldsRegisterWhileEnabledAndRememberTheLastClicked) {
    auto* a = rect("a", {100, 20})->sceneObject();
    a->add<engine::Image>();
    auto* fa = a->add<UIInputField>();
    fa->group = 2;
    fa->index = 5;
    auto* b = rect("b", {100, 20})->sceneObject()->add<UITMPInputField>();
    EXPECT_EQ(UIInputField::list, std::vector<UIInputField*>{fa});
    EXPECT_EQ(UITMPInputField::list, std::vector<UITMPInputField*>{b});  // each class its own
    engine::PointerEvent e;
    fa->onPointerClick(e);
    // The click copies the field's own group and index into its class's statics; the other class
    // keeps its zero.
    EXPECT_EQ(UIInputField::currGroup, 2);
    EXPECT_EQ(UIInputField::currIndex, 5);
    EXPECT_EQ(UITMPInputField::currGroup, 0);
    a->setActive(false);
    // Deactivating the object is enough to leave the list; the destroy below shows the other way
    // out.
    EXPECT_TRUE(UIInputField::list.empty());
    frame();
    // This field was neither clicked nor activated by the test, yet its caret shows after a frame.
    EXPECT_TRUE(b->caretVisible());
    engine::destroyNow(b->sceneObject());
    EXPECT_TRUE(UITMPInputField::list.empty());
}

TEST_F(UiScriptBindingTest, ToggleExHidesTheTargetGraphicWhileOn) {
    auto* o = rect("tog", {20, 20})->sceneObject();
    auto* toggle = o->add<engine::Toggle>();
    auto* child = rect("bg", {20, 20}, o->transform())->sceneObject();
    // The graphic sits on a child object, so hiding it can switch off that whole object without
    // touching the toggle.
    toggle->setTargetGraphic(child->add<engine::Image>());
    auto* ex = o->add<UIToggleEx>();
    EXPECT_TRUE(child->activeSelf());
    toggle->setIsOn(true);
    EXPECT_FALSE(child->activeSelf());
    toggle->setIsOn(false);
    EXPECT_TRUE(child->activeSelf());
    ex->setEnabled(false);
    toggle->setIsOn(true);
    // The toggle is on, but the child keeps its last state until the component is enabled again.
    EXPECT_TRUE(child->activeSelf());  // not listening while disabled
    ex->setEnabled(true);  // refreshes from the state
    EXPECT_FALSE(child->activeSelf());
    // A graphic on the toggle's own object is switched as a component.
    auto* own = o->add<engine::Image>();
    // Switching off the object itself would take the toggle down with it.
    ex->SetTargetGraphicVisible(own, false);
    EXPECT_FALSE(own->enabled());
    // A toggle may have no target graphic, so null must be accepted quietly.
    ex->SetTargetGraphicVisible(nullptr, false);
}

}  // namespace
