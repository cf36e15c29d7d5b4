/*
 * Drives UI controls with simulated mouse, touch and keyboard input and checks the events, clicks,
 * text and values that come out. Input calls only queue a change, which the UI sees at the next
 * frame(), so the tests step the host between acting and asserting. Pointer events gathered by
 * record() go into one shared log, which the tests compare in order or count by tag. The table
 * test for text input needs no pointer, so it makes its own host and calls the field directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

class PointerInput : public uitest::UiFixture {
protected:
    // Records every event kind the relay on `obj` sees, as "name:kind".
    void record(SceneObject* obj) {
        auto* relay = obj->add<EventRelay>();
        // Indexed by the numeric value of UiEventKind, so the order must follow the enum and there
        // must be a name for each kind up to and including Scroll.
        const char* names[] = {"enter", "exit", "down", "up", "click", "init", "begin", "drag", "end", "scroll"};
        for (int k = 0; k <= static_cast<int>(UiEventKind::Scroll); ++k) {
            std::string tag = obj->name() + ":" + names[k];
            // The tag is copied into the listener because the loop's string is gone by the time an
            // event arrives.
            relay->addListener(static_cast<UiEventKind>(k), [this, tag](PointerEvent* e) {
                log.push_back(tag);
                // Overwritten by every recorded event of any kind, so it is only meaningful right
                // after the frame whose last event is the one of interest.
                lastClickCount = e->clickCount;
            });
        }
    }
    std::vector<std::string> log;
    int lastClickCount = 0;
};

TEST_F(PointerInput, TopMostTargetGetsThePressAndClicksCount) {
    RectTransform* back = rect("back", {200, 200});
    back->sceneObject()->add<Image>();
    RectTransform* front = rect("front", {50, 50});
    front->sceneObject()->add<Image>();
    // A graphic that is no raycast target is looked through.
    RectTransform* glass = rect("glass", {300, 300});
    glass->sceneObject()->add<Image>()->raycastTarget = false;
    record(back->sceneObject());
    record(front->sceneObject());

    // The centre of the 800x600 screen, where rect() puts all three images on top of each other.
    mouseTo(400, 300);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"front:enter"}));
    log.clear();
    press();
    frame();
    release();
    frame(0.1);
    // The relay also handles drags, so the press prepares one.
    EXPECT_EQ(log, (std::vector<std::string>{"front:down", "front:init", "front:up", "front:click"}));
    EXPECT_EQ(lastClickCount, 1);
    // A second click within 0.3 s on the same object counts up; a late one starts over.
    press();
    frame();
    release();
    frame();
    EXPECT_EQ(lastClickCount, 2);
    // Half a second without input puts the next click outside the 0.3 s window, so the count
    // restarts at 1.
    frame(0.5);
    press();
    frame();
    release();
    frame();
    EXPECT_EQ(lastClickCount, 1);

    // Moving onto the back image only exits the front (the canvas stays entered).
    log.clear();
    // The front image spans x 375 to 425 and the back one 300 to 500, so 330 lies on the back
    // image alone.
    mouseTo(330, 300);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"front:exit", "back:enter"}));
    EXPECT_TRUE(UiInput::current().isPointerOverUi());
    // Outside even the 300x300 glass, whose lower left corner is at (250, 150).
    mouseTo(10, 10);
    frame();
    EXPECT_FALSE(UiInput::current().isPointerOverUi());

    // A canvas sorted above takes the hit even though it was made first.
    auto* topObj = SceneObject::createWith<RectTransform>("TopCanvas");
    auto* top = topObj->add<Canvas>();
    topObj->add<GraphicRaycaster>();
    top->setSortingOrder(5);
    auto* cover = SceneObject::createWith<RectTransform>("cover", topObj->transform());
    dynamic_cast<RectTransform*>(cover->transform())->setSizeDelta({20, 20});
    cover->add<Image>();
    frame();
    // Hits come back topmost first: the cover on the canvas with order 5, then front before back,
    // because the later sibling is drawn on top. The glass is absent.
    auto hits = UiInput::current().raycastAll({400, 300});
    // Stops the test on a wrong count, since the lines below index three entries.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object.get(), cover);
    EXPECT_EQ(hits[1].object.get(), front->sceneObject());
    EXPECT_EQ(hits[2].object.get(), back->sceneObject());
    // A higher sorting layer beats any order on a lower one.
    SortingLayers::add("Popups");
    canvas->setSortingLayerName("Popups");
    // The order is made lower than the other canvas's 5 on purpose, so that only the layer can
    // explain front coming first.
    canvas->setSortingOrder(-10);
    EXPECT_EQ(UiInput::current().raycastAll({400, 300})[0].object.get(), front->sceneObject());
    // The layer list is reached through static calls and not owned by the fixture, so the added
    // layer has to be taken out again for later tests.
    SortingLayers::reset();
}

TEST_F(PointerInput, DraggingCancelsTheClickAndFollowsThePointer) {
    RectTransform* pad = rect("pad", {200, 200});
    pad->sceneObject()->add<Image>();
    record(pad->sceneObject());
    mouseTo(400, 300);
    press();
    frame();
    mouseTo(405, 300);  // under the 10 px threshold
    frame();
    // 20 px from the press, past the threshold: begin and the first drag both arrive in this one
    // frame. The 5 px move before it logs nothing.
    mouseTo(420, 300);
    frame();
    mouseTo(430, 300);
    frame();
    // The pointer is still over the pad, which reaches x = 500, yet no click follows because a
    // drag has begun. The up event comes before the end of the drag.
    release();
    frame();
    const std::vector<std::string> want = {"pad:enter", "pad:down", "pad:init", "pad:begin", "pad:drag",
                                           "pad:drag",  "pad:up",   "pad:end"};
    EXPECT_EQ(log, want);
}

TEST_F(PointerInput, ButtonsTogglesAndSliders) {
    RectTransform* b = rect("button", {100, 40});
    b->sceneObject()->add<Image>();
    auto* button = b->sceneObject()->add<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    mouseTo(400, 300);
    press();
    frame();
    EXPECT_EQ(button->state(), ControlState::Pressed);
    release();
    frame();
    EXPECT_EQ(clicks, 1);
    // Not interactable (own flag or a group above): no click.
    auto* group = canvasObj->add<UiGroup>();
    group->interactable = false;
    press();
    frame();
    release();
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), ControlState::Disabled);
    // Restored because the slider further down lives under the same canvas and must react to the
    // pointer.
    group->interactable = true;

    // Toggles in a group: one on at a time, the last one stays on.
    auto* tg = rect("tg", {1, 1})->sceneObject()->add<ToggleGroup>();
    std::vector<Toggle*> ts;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* t = rect("t", {1, 1})->sceneObject()->add<Toggle>();
        t->setGroup(tg);
        // The index is captured by value, as the loop variable changes; the list is shared by
        // reference so that the order across toggles shows.
        t->onValueChanged.add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        ts.push_back(t);
    }
    ts[0]->setIsOn(true);
    // Switching on 2 first turns 0 off, hence "0-" before "2+".
    ts[2]->setIsOn(true);
    EXPECT_FALSE(ts[0]->isOn());
    // Refused while allowSwitchOff is false: the toggle stays on and no change is reported.
    ts[2]->setIsOn(false);
    EXPECT_TRUE(ts[2]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    tg->allowSwitchOff = true;
    ts[2]->setIsOn(false);
    EXPECT_FALSE(tg->anyTogglesOn());

    // Slider: value by pointer position along its rect, whole numbers, fill anchors.
    RectTransform* s = rect("slider", {100, 20});
    // Moves the slider to be centred at (400, 400), so it spans x 350 to 450 and no longer
    // overlaps the button.
    s->setAnchoredPosition({0, 100});
    s->sceneObject()->add<Image>();
    auto* slider = s->sceneObject()->add<Slider>();
    RectTransform* fill = rect("fill", {0, 0}, s);
    slider->setFillRect(fill);
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.add([&](float v) { values.push_back(v); });
    mouseTo(375, 400);  // a quarter of the way
    press();
    frame();
    // (440 - 350) / 100 is 0.9 of the range 0 to 10, which gives 9. The press alone already set
    // the first value, without a drag.
    mouseTo(440, 400);
    frame();
    release();
    frame();
    EXPECT_EQ(values, (std::vector<float>{2, 9}));  // 2.5 -> 2 (half to even), 9
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.9f);
    // Values set from code are held to the range as well, so 42 ends at the maximum of 10.
    slider->setValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST(TextInputTest, ContentTypesLimitsAndEvents) {
    struct Case {
        TextInput::ContentType type;
        const char* typed;
        // 0 means no limit.
        int limit;
        const char* want;
    };
    // Filtering happens per character against the text so far: a minus is kept only at the start,
    // and a second dot or @ is dropped. Rejected characters don't use up the limit, so "12ab34"
    // with limit 3 gives "123". The limit counts characters and not UTF-8 bytes, as the last row
    // shows with characters of three bytes each.
    const Case cases[] = {
        {TextInput::ContentType::Standard, "Hi there", 0, "Hi there"},
        {TextInput::ContentType::Standard, "abcdef", 4, "abcd"},
        {TextInput::ContentType::IntegerNumber, "-12-3a4", 0, "-1234"},
        {TextInput::ContentType::DecimalNumber, "1.2.3", 0, "1.23"},
        {TextInput::ContentType::Alphanumeric, "a b-c9", 0, "abc9"},
        {TextInput::ContentType::Name, "jOHN  smith", 0, "John Smith"},
        {TextInput::ContentType::EmailAddress, "a@b@c..d", 0, "a@bc.d"},
        {TextInput::ContentType::Pin, "12ab34", 3, "123"},
        {TextInput::ContentType::Standard, "中文字", 2, "中文"},
    };
    EngineHost host;
    registerUiBindings();
    for (const Case& c : cases) {
        auto* obj = SceneObject::createWith<RectTransform>("input");
        auto* in = obj->add<TextInput>();
        in->setContentType(c.type);
        in->setCharacterLimit(c.limit);
        in->activateInputField();
        in->appendText(c.typed);
        EXPECT_EQ(in->text(), c.want) << c.typed;
        // Removes the field before the next row, so that a focused one is not left behind.
        destroyNow(obj);
    }

    auto* obj = SceneObject::createWith<RectTransform>("input");
    auto* in = obj->add<TextInput>();
    auto* labelObj = SceneObject::createWith<RectTransform>("text", obj->transform());
    Label* label = labelObj->add<Label>();
    in->setTextComponent(label);
    std::vector<std::string> changed, ended;
    in->onValueChanged.add([&](std::string t) { changed.push_back(t); });
    in->onEndEdit.add([&](std::string t) { ended.push_back(t); });
    // Returning 0 drops the character; another value is what gets inserted. "axb" becomes "ab" and
    // is reported as one change, not one per character.
    in->onValidateInput = [](std::string, int, int ch) { return ch == 'x' ? 0 : ch; };
    in->activateInputField();
    in->appendText("axb");
    in->backspace();
    // In this field a newline is not inserted: it ends the edit with the text "a" and takes the
    // focus away.
    in->appendText("\n");
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "a"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(in->isFocused());
    in->setContentType(TextInput::ContentType::Password);
    // The label shows one asterisk per character, while the change event still fires.
    in->setText("pw12");
    EXPECT_EQ(label->text(), "****");
    in->setTextWithoutNotify("zz");
    // The three changes are "ab", "a" and the password; the silent setter added none.
    EXPECT_EQ(changed.size(), 3u);
}

}  // namespace

namespace {

TEST_F(PointerInput, MeshTextInputSelectsAndPlacesTheCaretUnderAClick) {
    RectTransform* field = rect("field", {200, 30});
    field->sceneObject()->add<Image>();
    auto* in = field->sceneObject()->add<MeshTextInput>();
    RectTransform* textRect = rect("text", {200, 30}, field);
    auto* label = textRect->sceneObject()->add<MeshLabel>();
    label->setFontSize(20);  // ASCII advance 10
    in->setTextComponent(label);
    in->setText("<b>hello</b> you");
    frame();
    // Tags are not characters; the space is laid out but draws nothing.
    EXPECT_EQ(in->characterCount(), 9);
    EXPECT_EQ(label->visibleCharacterCount(), 8);
    EXPECT_EQ(label->lineCount(), 1);
    label->setMaxVisibleCharacters(3);
    frame();
    EXPECT_EQ(label->visibleCharacterCount(), 3);
    // A drawn character takes six vertices, so the three let through by the limit give 18.
    EXPECT_EQ(label->renderState()->vertexCount(), 3 * 6);

    // The field's left edge is at x = 300: a click at 334 is nearest the gap after 3 characters.
    mouseTo(334, 300);
    press();
    frame();
    release();
    frame();
    EXPECT_TRUE(in->isFocused());
    EXPECT_EQ(in->caretPosition(), 3);

    in->setTextWithoutNotify("hello you");
    // Positions are gaps between characters, counted from 0, so 1 to 4 covers "ell" in "hello
    // you".
    in->setSelection(1, 4);
    EXPECT_EQ(in->selectedText(), "ell");
    // Typing replaces the selection and leaves the caret behind the inserted character: "h" + "a"
    // + "o you", caret at 2.
    in->appendText("a");
    EXPECT_EQ(in->text(), "hao you");
    EXPECT_EQ(in->caretPosition(), 2);
    in->selectAll();
    // With a selection, backspace removes all of it and not just one character.
    in->backspace();
    EXPECT_EQ(in->text(), "");
    // Both ends are clamped to the text, which is empty here, so both become 0.
    in->setSelection(-5, 99);
    EXPECT_EQ(in->selectionAnchorPosition(), 0);
    EXPECT_EQ(in->selectionFocusPosition(), 0);
}


// The keyboard types into the field the player tapped, and only while it is
// focused: the frame's typing goes in as one, a backspace takes one
// character back, return ends the edit (and later typing goes nowhere).
TEST_F(PointerInput, TheKeyboardTypesIntoTheFocusedField) {
    RectTransform* field = rect("field", {200, 30});
    field->sceneObject()->add<Image>();
    auto* in = field->sceneObject()->add<TextInput>();
    std::vector<std::string> ended;
    in->onEndEdit.add([&ended](std::string t) { ended.push_back(t); });
    Input& keys = Platform::current().input;
    // No field has the focus yet. The typing is dropped and not kept for later, which the exact
    // "abc" below confirms.
    keys.typeText("lost");
    frame();
    EXPECT_EQ(in->text(), "");

    mouseTo(400, 300);
    press();
    frame();
    release();
    frame();
    ASSERT_TRUE(in->isFocused());
    keys.typeText("ab");
    keys.typeText("c");
    frame();
    EXPECT_EQ(in->text(), "abc");
    // Backspace arrives as a key and not as typed text. It removes one character over the two
    // frames of press and release.
    keys.pressKey("Backspace");
    frame();
    keys.releaseKey("Backspace");
    frame();
    EXPECT_EQ(in->text(), "ab");
    // One frame's typing is handled in order: "d" goes in, the newline ends the edit, and "x"
    // comes too late.
    keys.typeText("d\nx");
    frame();
    EXPECT_EQ(in->text(), "abd");
    EXPECT_FALSE(in->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abd"});
    keys.typeText("y");
    frame();
    EXPECT_EQ(in->text(), "abd");
}

}  // namespace

namespace {

TEST_F(PointerInput, TouchesArePointersOfTheirOwn) {
    RectTransform* left = rect("left", {100, 100});
    left->setAnchoredPosition({-200, 0});
    left->sceneObject()->add<Image>();
    RectTransform* right = rect("right", {100, 100});
    right->setAnchoredPosition({200, 0});
    right->sceneObject()->add<Image>();
    record(left->sceneObject());
    record(right->sceneObject());
    Input& in = Platform::current().input;
    // The images are centred at x = 200 and x = 600, so each finger lands in the middle of its
    // own.
    in.beginTouch(1, 200, 300);
    in.beginTouch(2, 600, 300);
    frame();
    // 40 px is past the drag threshold but still inside the right image, which ends at 650, so
    // only the drag can suppress the click.
    in.moveTouch(2, 640, 300);  // finger 2 drags; finger 1 holds
    frame();
    in.endTouch(1);
    in.endTouch(2);
    frame();
    frame();
    // Counts tags instead of comparing the whole log, so the order of events between the two
    // fingers is left open.
    auto count = [&](const std::string& tag) { return std::count(log.begin(), log.end(), tag); };
    EXPECT_EQ(count("left:down"), 1);
    EXPECT_EQ(count("left:click"), 1);
    EXPECT_EQ(count("right:down"), 1);
    EXPECT_EQ(count("right:begin"), 1);
    EXPECT_EQ(count("right:end"), 1);
    EXPECT_EQ(count("right:click"), 0);  // the drag took it
    // A touch leaves what it entered when it lifts.
    EXPECT_EQ(count("left:exit"), 1);
    EXPECT_EQ(count("right:exit"), 1);
    // The pointer of a lifted finger is dropped, and asking for its id gives null.
    EXPECT_EQ(UiInput::current().pointer(1), nullptr);
}

}  // namespace
