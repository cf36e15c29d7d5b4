/*
 * Checks a component that maps names to scene objects and components, and a listener that forwards
 * clicks and device texts. Small helpers build the table's nested form: candidates go into lists,
 * lists into named entries, and entries into a component that turns them into lookup tables when
 * it wakes or at the first lookup. The later tests click a button on screen, or call the listener
 * from script, and watch which callbacks run. The order of filling and waking matters, because
 * built tables do not notice direct changes to the list.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "Game_Logic/Utils/PrefabProperty.h"
#include "PexaBase5/FrameHelperBindings.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using Utilities::ButtonListener;
using Utilities::PrefabProperty;
using Kind = PrefabProperty::PropertyType;

// The kind is just a label and is not checked against the object, so a test can label a text as an
// image on purpose.
std::shared_ptr<PrefabProperty::EntryV> cand(Kind k, engine::Object* o) {
    auto v = std::make_shared<PrefabProperty::EntryV>();
    v->propertyType = k;
    v->obj = o;
    return v;
}

// Keeps order and null items, since lookups depend on which candidate comes first and have to cope
// with holes.
PrefabProperty::Candidates list(std::vector<std::shared_ptr<PrefabProperty::EntryV>> items) {
    PrefabProperty::Candidates out(items.size());
    for (size_t i = 0; i < items.size(); ++i) out[i] = items[i];
    return out;
}

// Leaves bArray untouched, so the entry is read as a single one; array entries are built by hand
// where they are needed.
std::shared_ptr<PrefabProperty::EntryKV> single(std::string name, PrefabProperty::Candidates value) {
    auto kv = std::make_shared<PrefabProperty::EntryKV>();
    kv->name = std::move(name);
    kv->value = std::move(value);
    return kv;
}

class PropertyTable : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerButtonBindings();
        root = engine::SceneObject::create("panel");
        title = engine::SceneObject::create("title", root->transform());
        titleText = title->add<engine::Label>();
        icon = engine::SceneObject::create("icon", root->transform());
        iconImage = icon->add<engine::Image>();
    }
    // A table with the entries, built as the component wakes.
    PrefabProperty* table(std::vector<std::shared_ptr<PrefabProperty::EntryKV>> entries) {
        auto* holder = engine::SceneObject::create("holder", root->transform());
        // Adding the component to an active object would build the tables at once from an empty
        // list. Here it wakes only after the list is complete.
        holder->setActive(false);
        auto* p = holder->add<PrefabProperty>();
        p->lstObject = engine::Array<std::shared_ptr<PrefabProperty::EntryKV>>(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) p->lstObject[i] = entries[i];
        holder->setActive(true);
        return p;
    }

    engine::SceneObject *root = nullptr, *title = nullptr, *icon = nullptr;
    engine::Label* titleText = nullptr;
    engine::Image* iconImage = nullptr;
};

// The first candidate alone decides the object: "title" gives the text's carrier and ignores the
// icon behind it. A null first candidate is not skipped either, so "holeFirst" gives nothing
// although its second names the icon. Unnamed, null and empty entries must not disturb their
// neighbours.
TEST_F(PropertyTable, SingleEntriesPickTheirObjectFromTheFirstCandidateOnly) {
    PrefabProperty* p = table({
        single("title", list({cand(Kind::Text, titleText), cand(Kind::GameObject, icon)})),
        single("dup", list({cand(Kind::GameObject, title)})),
        single("dup", list({cand(Kind::GameObject, icon)})),
        single("", list({cand(Kind::GameObject, icon)})),
        nullptr,
        single("empty", list({})),
        single("holeFirst", list({nullptr, cand(Kind::GameObject, icon)})),
    });
    EXPECT_TRUE(p->m_bInited);
    struct Case {
        const char* name;
        engine::SceneObject* object;
    };
    for (const Case& c : std::vector<Case>{{"title", title},  // a text's carrier, whatever its kind label
                                           {"dup", icon},      // the later entry replaces the earlier
                                           {"", nullptr},
                                           {"empty", nullptr},
                                           {"holeFirst", nullptr},
                                           {"missing", nullptr}})
        EXPECT_EQ(p->GetGameObject(c.name), c.object) << c.name;
}

// Unlike the object lookup, this one searches past the first candidate and steps over the hole in
// second place. It compares labels, not real types: two candidates are labelled Image, and the
// earlier, iconImage, is returned.
TEST_F(PropertyTable, ComponentsByKindTakeTheFirstMatchingLabelAsStored) {
    PrefabProperty* p = table({single(
        "title", list({cand(Kind::Text, titleText), nullptr, cand(Kind::Image, iconImage), cand(Kind::Image, titleText)}))});
    struct Case {
        Kind kind;
        engine::Object* expected;
    };
    for (const Case& c : std::vector<Case>{{Kind::Text, titleText},
                                           {Kind::Image, iconImage},
                                           {Kind::RichText, nullptr},  // a related kind is no match
                                           {Kind::GameObject, nullptr}})
        EXPECT_EQ(p->GetComponent("title", c.kind), c.expected) << static_cast<int>(c.kind);
    EXPECT_EQ(p->GetComponent("nothere", Kind::Text), nullptr);
}

// The index is the number stored in the element, not its place in the array: 0, 2 and 5 are
// present, so asking for 1 finds nothing although the array has a second element.
TEST_F(PropertyTable, ArrayEntriesAreLookedUpByIndex) {
    auto arr = std::make_shared<PrefabProperty::EntryKV>();
    arr->name = "rows";
    arr->bArray = true;
    std::vector<std::pair<int, PrefabProperty::Candidates>> elems = {
        {0, list({cand(Kind::GameObject, title)})},
        {2, list({cand(Kind::Image, iconImage)})},
        {5, list({cand(Kind::GameObject, title)})},
        {5, list({cand(Kind::Text, titleText), cand(Kind::Image, iconImage)})},
    };
    // One slot more than there are elements; the last stays null to show that a hole in the array
    // is tolerated.
    arr->arrItem = engine::Array<std::shared_ptr<PrefabProperty::EntryArrayItem>>(elems.size() + 1);
    for (size_t i = 0; i < elems.size(); ++i) {
        auto item = std::make_shared<PrefabProperty::EntryArrayItem>();
        item->index = elems[i].first;
        item->value = elems[i].second;
        arr->arrItem[i] = item;
    }
    PrefabProperty* p = table({arr});
    EXPECT_EQ(p->GetArrayGameObject("rows", 0), title);
    EXPECT_EQ(p->GetArrayGameObject("rows", 1), nullptr);
    EXPECT_EQ(p->GetArrayGameObject("rows", 2), icon);
    EXPECT_EQ(p->GetArrayGameObject("rows", 5), title);  // the later element with index 5
    // Both elements with index 5 lead to the title object, so this lookup tells them apart: only
    // the later one has an Image candidate.
    EXPECT_EQ(p->GetArrayComponent("rows", 5, Kind::Image), iconImage);
    EXPECT_EQ(p->GetArrayComponent("rows", 2, Kind::Text), nullptr);
    EXPECT_EQ(p->GetArrayGameObject("other", 0), nullptr);
    EXPECT_EQ(p->GetArrayGameObject("", 0), nullptr);
    // Array and single names live apart.
    EXPECT_EQ(p->GetGameObject("rows"), nullptr);
}

// The panel is active, so adding the component builds empty tables straight away. Clearing the
// flag puts it back to the unbuilt state, and the next lookup then builds from the new list.
TEST_F(PropertyTable, LookupsBuildTheTablesWhenTheyWereNotBuilt) {
    auto* p = root->add<PrefabProperty>();
    EXPECT_TRUE(p->m_bInited);
    p->m_bInited = false;
    p->lstObject = engine::Array<std::shared_ptr<PrefabProperty::EntryKV>>(1);
    p->lstObject[0] = single("title", list({cand(Kind::Text, titleText)}));
    EXPECT_EQ(p->GetGameObject("title"), title);
    // Once built, a changed list is not read again.
    p->lstObject[0] = single("icon", list({cand(Kind::GameObject, icon)}));
    EXPECT_EQ(p->GetGameObject("icon"), nullptr);
}

// The table still holds the entry after its object is gone. Destroying the icon takes its Image
// along, and both lookups must answer null instead of handing out a dead pointer.
TEST_F(PropertyTable, DestroyedObjectsReadAsNothing) {
    PrefabProperty* p = table({single("icon", list({cand(Kind::Image, iconImage)}))});
    engine::destroyNow(icon);
    EXPECT_EQ(p->GetGameObject("icon"), nullptr);
    EXPECT_EQ(p->GetComponent("icon", Kind::Image), nullptr);
}

// In this form an entry is a name, an array flag and its candidates; an array entry has an empty
// third place and its elements in the fourth. A candidate is a kind number and an object, an
// element an index and its candidates.
TEST_F(PropertyTable, TemplateFormFillsTheTableAndDropsMalformedEntries) {
    testsupport::LogCapture logs;
    auto* p = root->add<PrefabProperty>();
    using engine::Value;
    using engine::ValueArray;
    auto arr = [](std::initializer_list<Value> v) { return Value(ValueArray(std::vector<Value>(v))); };
    p->setEntries(ValueArray(std::vector<Value>{
        arr({Value("title"), Value(false), arr({arr({Value(int64_t{5}), Value(titleText)})})}),
        arr({Value("rows"), Value(true), Value(), arr({arr({Value(int64_t{3}), arr({arr({Value(int64_t{0}), Value(icon)})})})})}),
        Value("not an entry"),
    }));
    // The string in place 2 is no entry, so it is dropped with one log line naming that place, and
    // the other two survive.
    EXPECT_EQ(p->lstObject.size(), 2u);
    EXPECT_EQ(logs.count("PrefabProperty: entry 2 dropped"), 1);
    EXPECT_EQ(p->GetComponent("title", Kind::Text), titleText);
    EXPECT_EQ(p->GetArrayGameObject("rows", 3), icon);
    // A second list replaces the first for the lookups that follow.
    p->setEntries(ValueArray(std::vector<Value>{arr({Value("icon"), Value(false), arr({arr({Value(int64_t{0}), Value(icon)})})})}));
    EXPECT_EQ(p->GetGameObject("icon"), icon);
    EXPECT_EQ(p->GetComponent("title", Kind::Text), nullptr);
    EXPECT_EQ(p->GetArrayGameObject("rows", 3), nullptr);
}

// A panel template whose table names its title text, its icon and two rows.
constexpr const char* kPanel = R"({ "format": "template/1",
  "root": { "name": "panel",
    "components": [ { "type": "PrefabProperty", "fields": { "lstObject": [
        ["title", false, [[5, { "ref": "title", "component": "Label" }]]],
        ["rows", true, null, [[0, [[0, { "ref": "row0" }]]], [1, [[1, { "ref": "row1", "component": "Image" }]]]]]
    ] } } ],
    "children": [
      { "name": "title", "components": [ { "type": "Label" } ] },
      { "name": "row0" },
      { "name": "row1", "components": [ { "type": "Image" } ] } ] } })";

// References name objects within the same template. One with a component yields that component,
// one without yields the object itself; row1 stores its Image and row0 the object, yet the lookup
// by index gives the row's object for both.
TEST_F(PropertyTable, TemplatesFillTheTableBeforeItWakes) {
    std::string error;
    // The length comes from strlen, so the parser sees the text without its closing zero byte.
    auto tpl = engine::Template::parse("panel", {reinterpret_cast<const uint8_t*>(kPanel), std::strlen(kPanel)}, error);
    ASSERT_TRUE(tpl) << error;
    engine::SceneObject* panel = engine::instantiateTemplate(*tpl);
    ASSERT_NE(panel, nullptr);
    auto* p = panel->get<PrefabProperty>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->m_bInited);
    // The expected objects are found by name in the new instance, which shows that the references
    // point into this panel's own children.
    engine::Transform* t = panel->transform();
    EXPECT_EQ(p->GetComponent("title", Kind::Text), t->find("title")->sceneObject()->get<engine::Label>());
    EXPECT_EQ(p->GetArrayGameObject("rows", 0), t->find("row0")->sceneObject());
    EXPECT_EQ(p->GetArrayGameObject("rows", 1), t->find("row1")->sceneObject());
    EXPECT_EQ(p->GetArrayComponent("rows", 1, Kind::Image), t->find("row1")->sceneObject()->get<engine::Image>());
}

// ---- click listener ----

class ClickListener : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerButtonBindings();
        auto* rt = rect("button", {100, 50});  // centred on the 800x600 screen
        button = rt->sceneObject();
        button->add<engine::Image>();
    }
    // Runs a frame after the move, the press and the release, so that each reaches the button as a
    // step of its own. It works with no callback set, and the button must still be centred on the
    // screen.
    void click() {
        mouseTo(400, 300);
        frame();
        press();
        frame();
        release();
        frame();
    }
    engine::SceneObject* button = nullptr;
};

TEST_F(ClickListener, GetAddsOnceAndAClickCallsBackWithTheObject) {
    ButtonListener* l = ButtonListener::Get(button);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(ButtonListener::Get(button), l);
    click();  // no callback yet: nothing happens
    std::vector<engine::SceneObject*> clicked;
    l->onClick = [&](engine::SceneObject* o) { clicked.push_back(o); };
    click();
    EXPECT_EQ(clicked, std::vector<engine::SceneObject*>{button});
}

TEST_F(ClickListener, DeviceTextsReachTheSecondCallbackAndFailuresAreLogged) {
    testsupport::LogCapture logs;
    ButtonListener* l = ButtonListener::Get(button);
    l->OnJavaCallback("ignored");  // unset: nothing
    std::vector<std::string> texts;
    l->javaCallback = [&](const std::string& t) { texts.push_back(t); };
    // Delivers the text by method name, the way a caller without the listener's type would. The
    // list then holds this text alone, as the direct call above came before any callback was set.
    engine::sendMessage(*button, "OnJavaCallback", engine::Value("1|ok"));
    EXPECT_EQ(texts, std::vector<std::string>{"1|ok"});
    l->onClick = [](engine::SceneObject*) { throw std::runtime_error("boom"); };
    // The throw has to be caught inside the listener: the click runs to its end and leaves one
    // error line with the callback's name and message.
    click();
    EXPECT_EQ(logs.count(engine::log::Level::Error, "ButtonListener.onClick exception: boom"), 1);
    EXPECT_EQ(ButtonListener::Get(nullptr), nullptr);
}

TEST_F(ClickListener, SetClickEventWiresAChildAndReplacesItsCallback) {
    auto* view = canvasObj->add<CustomBehaviour>();
    // SetClickEvent looks the name up from the view's own object, so the button has to hang below
    // the canvas object that carries the view.
    button->transform()->setParent(canvasObj->transform(), false);
    int first = 0, second = 0;
    EXPECT_EQ(view->SetClickEvent("button", [&] { ++first; }), button);
    EXPECT_EQ(view->SetClickEvent("button", [&] { ++second; }), button);
    click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(view->SetClickEvent("nothere", [&] { ++first; }), nullptr);
    // For an unknown name nothing is wired; in particular the view's own object does not get a
    // listener in the child's place.
    EXPECT_EQ(canvasObj->get<ButtonListener>(), nullptr);
}

TEST_F(ClickListener, ScriptsGetTheListenerAndReadTheTable) {
    registerFrameHelperBindings();
    testsupport::ScriptHost lua;
    auto* p = button->add<PrefabProperty>();
    // Adding the component to the active button has already built empty tables. Without this reset
    // the script's lookups would miss the entry set below.
    p->m_bInited = false;
    p->lstObject = engine::Array<std::shared_ptr<PrefabProperty::EntryKV>>(1);
    p->lstObject[0] = single("me", list({cand(Kind::Image, button->get<engine::Image>())}));
    lua.set("btn", engine::Value(button));
    lua.set("tbl", engine::Value(p));
    // The results are script globals so that the test can read them afterwards, while the listener
    // itself can stay local. The direct OnPointerClick call records the first click.
    ASSERT_TRUE(lua.run(R"(
        clicks = {}
        local l = ButtonListener.Get(btn)
        assert(ButtonListener.Get(btn) == l)
        l.onClick = function(o) clicks[#clicks + 1] = o end
        l.javaCallback = function(t) said = t end
        l:OnJavaCallback("hi")
        l:OnPointerClick()
        found = tbl:GetGameObject("me")
        img = tbl:GetComponent("me", PrefabProperty.PropertyType.Image)
    )"));
    EXPECT_EQ(lua.global("said").toString(), "hi");
    // The only candidate is the button's Image, so the object lookup returns its carrier and the
    // component lookup the Image itself.
    EXPECT_EQ(lua.global("found").asObject().get(), button);
    EXPECT_EQ(lua.global("img").asObject().get(), button->get<engine::Image>());
    click();
    // One click came from the script's own call and one from the pointer; the second must pass the
    // button object to the script function.
    ASSERT_TRUE(lua.run("assert(#clicks == 2 and clicks[2] == btn)"));
}

}  // namespace
