/*
 * Checks how PrefabInfo turns its list of named entries into a lookup, and how a marker component
 * gets its name. The tests fill the list, call OnValidate to build the lookup, then read it
 * through Get, GetSceneObject or GetComponent. Set changes the lookup but not the list, so a later
 * OnValidate discards what it did.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/PrefabInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace {

using Entry = PrefabInfo::Entry;

class PrefabInfoTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the host must stay above x and y for it to
    // exist when they are created.
    engine::EngineHost host;
    engine::SceneObject* x = engine::SceneObject::create("X");
    engine::SceneObject* y = engine::SceneObject::create("Y");
};

TEST_F(PrefabInfoTest, LastEntryWithAnObjectWins) {
    struct Case {
        const char* what;
        std::vector<Entry> list;
        engine::Object* expected;
    };
    // The first two cases pin that an entry without an object neither hides nor clears one of the
    // same name: both orders give x. Only a later entry with an object replaces an earlier one.
    const Case cases[] = {
        {"none then X", {{"a", {}, nullptr}, {"a", {}, x}}, x},
        {"X then none", {{"a", {}, x}, {"a", {}, nullptr}}, x},
        {"X then Y", {{"a", {}, x}, {"a", {}, y}}, y},
        {"only none", {{"a", {}, nullptr}}, nullptr},
        {"other case", {{"A", {}, x}}, nullptr},
        {"empty name skipped", {{"", {}, x}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* info = engine::SceneObject::create("T")->add<PrefabInfo>();
        info->list = c.list;
        info->OnValidate();
        EXPECT_EQ(info->Get("a"), c.expected);
        EXPECT_EQ(info->Get(""), nullptr);
    }
}

TEST_F(PrefabInfoTest, SetAddsUntilTheLookupIsBuiltAgain) {
    auto* info = engine::SceneObject::create("T")->add<PrefabInfo>();
    info->list = {{"a", {}, x}};
    info->OnValidate();
    info->Set("b", y);
    info->Set("a", y);
    info->Set("", x);
    EXPECT_EQ(info->Get("b"), y);
    EXPECT_EQ(info->Get("a"), y);
    EXPECT_EQ(info->list.size(), 1u);  // Set leaves the list alone
    // The rebuild starts from the list alone: "b" disappears and "a" goes back from y to x.
    info->OnValidate();
    EXPECT_EQ(info->Get("b"), nullptr);
    EXPECT_EQ(info->Get("a"), x);

    PrefabInfo unattached;  // built on first use when never created
    unattached.list = {{"k", {}, x}};
    EXPECT_EQ(unattached.Get("k"), x);
}

TEST_F(PrefabInfoTest, SceneObjectsAndComponentsByName) {
    auto* root = engine::SceneObject::create("Panel");
    auto* child = engine::SceneObject::create("Speaker", root->transform());
    auto* source = child->add<engine::AudioSource>();
    auto material = std::make_shared<engine::Material>("m");
    auto* info = root->add<PrefabInfo>();
    // The last entry is tagged GameObject but holds a material, so GetSceneObject must give null
    // for it despite the tag. "sound" holds a component and resolves to the object that carries
    // it.
    info->list = {{"speaker", PrefabInfo::PropertyType::GameObject, child},
                  {"sound", PrefabInfo::PropertyType::AudioListener, source},
                  {"material", PrefabInfo::PropertyType::GameObject, material.get()}};
    info->OnValidate();
    EXPECT_EQ(info->GetSceneObject("speaker"), child);
    EXPECT_EQ(info->GetSceneObject("sound"), child);
    EXPECT_EQ(info->GetSceneObject("material"), nullptr);
    EXPECT_EQ(info->GetSceneObject("missing"), nullptr);
    EXPECT_EQ(info->GetComponent<engine::AudioSource>("sound"), source);
    // Null although child does carry an AudioSource: the entry names the object itself, and its
    // components are not searched.
    EXPECT_EQ(info->GetComponent<engine::AudioSource>("speaker"), nullptr);

    // An instance finds its own parts, not the template's.
    engine::SceneObject* copy = engine::instantiate(*root, nullptr, false);
    auto* copied = copy->get<PrefabInfo>();
    ASSERT_NE(copied, nullptr);
    engine::SceneObject* copiedChild = copy->transform()->find("Speaker")->sceneObject();
    EXPECT_EQ(copied->GetSceneObject("speaker"), copiedChild);
    EXPECT_EQ(copied->GetComponent<engine::AudioSource>("sound"), copiedChild->get<engine::AudioSource>());
    // The material lies outside the copied hierarchy, so template and copy share it.
    EXPECT_EQ(copied->Get("material"), material.get());
}

TEST_F(PrefabInfoTest, MarkerTakesItsObjectsNameWhenUnnamed) {
    auto* marker = engine::SceneObject::create("Title")->add<AddPrefabInfo>();
    EXPECT_EQ(marker->propertyType, PrefabInfo::PropertyType::GameObject);
    marker->Reset();
    EXPECT_EQ(marker->entryName, "Title");
    marker->entryName = "heading";
    marker->Reset();
    EXPECT_EQ(marker->entryName, "heading");
}

}  // namespace
