/*
 * Runs Lua snippets against live UI components to check what scripts can do with clicks, user
 * data, component tables and input fields. Each test builds scene objects in C++, exposes them as
 * Lua globals, and then alternates between script calls and simulated input. Results are mostly
 * asserted inside the Lua text, where a failed assert makes run return false. Script listeners are
 * attached through UIData, which passes on events of the button or field on the same object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game_Logic/Base/UICompTable.h"
#include "Game_Logic/Base/UIData.h"
#include "Game_Logic/Base/UIInputField.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/MyIconButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

// The script UI surface driven from a real Lua state, as the lobby scripts use it.
class InputLuaTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerUtilsBindings();
        // Created after the bindings are registered, so that the new Lua state can see them.
        script = std::make_unique<testsupport::ScriptHost>();
    }
    void TearDown() override {
        // The Lua state goes first because it still refers to scene objects that the base fixture
        // is about to tear down.
        script.reset();
        // These are static and outlive the test; without the reset, the group 3 and index 4 set
        // below would leak into the next one.
        UIInputField::currGroup = UIInputField::currIndex = 0;
        UiFixture::TearDown();
    }
    void expose(const char* name, engine::Object* o) { script->set(name, engine::Value(o)); }
    std::unique_ptr<testsupport::ScriptHost> script;
};

TEST_F(InputLuaTest, ScriptsRegisterClicksReadUserDataAndFindComponentsByName) {
    auto* ok = rect("ok", {100, 50})->sceneObject();
    auto* icon = ok->add<MyIconButton>();
    auto* data = ok->add<UIData>();
    auto* title = rect("title", {100, 20})->sceneObject();
    title->add<engine::Label>()->setText("Title");
    auto* table = rect("view", {10, 10})->sceneObject()->add<UICompTable>();
    // Indexes count from 0 in the order added, ok then title, so index 2 in the script is just
    // past the end and gives nil.
    for (auto* o : {ok, title}) table->aryComps.push_back(engine::Ref<engine::Transform>(o->transform()));
    expose("data", data);
    expose("tbl", table);
    // GetIconInteractable reads the state when called without an argument and sets it when given
    // one.
    ASSERT_TRUE(script->run(R"(
        clicks = {}
        data:SetUserDataNumber(7.5)
        data:RegListener(EventTriggerType.ButtonClick, function(d) clicks[#clicks + 1] = d:GetUserDataNumber() end)
        assert(tbl:GetCompByName('title').text == 'Title')
        assert(tbl:GetCompByIndex(2) == nil)
        assert(data:GetIconInteractable() == true)
        data:GetIconInteractable(false)
        assert(data:GetIconInteractable() == false)
    )"));
    EXPECT_FALSE(icon->interactable());
    icon->setInteractable(true);
    frame(1);
    // The three presses come at 0, 0.2 and 0.4 s. The second is refused, and the third passes
    // because the guard runs from the last accepted press; counted from the refused one it would
    // be only 0.2 s old.
    icon->press();
    frame(0.2);
    icon->press();  // inside the 0.3 s guard
    frame(0.2);
    icon->press();
    ASSERT_TRUE(script->run("assert(#clicks == 2 and clicks[1] == 7.5, #clicks)"));
    // A second function replaces the first.
    ASSERT_TRUE(script->run("data:RegListener(EventTriggerType.ButtonClick, function() clicks = 'replaced' end)"));
    // Waits longer than the 0.3 s guard, so that a missing call could not be blamed on it.
    frame(0.4);
    icon->press();
    ASSERT_TRUE(script->run("assert(clicks == 'replaced')"));
    // A failing script function is reported to the host, not thrown through the click.
    ASSERT_TRUE(script->run("data:RegListener(EventTriggerType.ButtonClick, function() error('boom') end)"));
    frame(0.4);
    // Capture starts only now, so the count covers this one press.
    testsupport::LogCapture log;
    icon->press();
    EXPECT_NE(script->errors.find("boom"), std::string::npos);
    EXPECT_EQ(log.count("boom"), 1);
}

TEST_F(InputLuaTest, ScriptsSetFieldPatternsReplacementAndReadTheRegistry) {
    auto* o = rect("field", {100, 20})->sceneObject();
    o->add<engine::Image>();
    auto* in = o->add<UIInputField>();
    auto* data = o->add<UIData>();
    expose("field", in);
    expose("data", data);
    ASSERT_TRUE(script->run(R"(
        ended = nil
        data:RegListener(EventTriggerType.InputValueChanged, function(d) ended = d:GetText() end)
        field:AddPatterns('[0-9]')
        field.replace = string.byte('#')
        field.group, field.index = 3, 4
        assert(UIInputField.list.Length == 1)
    )"));
    in->activateInputField();
    // The digit matches the pattern and is replaced by '#', so the listener receives "a#b".
    in->appendText("a1b");
    in->deactivateInputField();
    ASSERT_TRUE(script->run("assert(ended == 'a#b', ended)"));
    engine::PointerEvent e;
    // Clicking the field copies its group and index into the static currGroup and currIndex, which
    // the script reads next.
    in->onPointerClick(e);
    // The emoji is a single code point of four UTF-8 bytes and two UTF-16 units. It reads back as
    // two asterisks, not as the '#' set for pattern matches.
    in->setText("\xF0\x9F\x98\x80!");
    ASSERT_TRUE(script->run(R"(
        assert(UIInputField.currGroup == 3 and UIInputField.currIndex == 4)
        assert(field:GetText() == '**!')
        field:ClearPatterns('')
        field.replace = 0
    )"));
    in->activateInputField();
    // Empties the field so that the appended text is all it holds when compared.
    in->setText("");
    in->appendText("7\xE2\x9C\x82");  // neither digit nor dingbat is refused now
    EXPECT_EQ(in->text(), "7\xE2\x9C\x82");
}

}  // namespace
